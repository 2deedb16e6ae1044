// The space program: the same engine with the space switch on.
#include "apps/form_lists.h"
#include "platform/app.h"
#include "screens/startup.h"

int main() {
    StartUpQuorvex();
    CreateSpaceForms();
    kit::App::Run();
    kit::App::Shutdown();
    return 0;
}
