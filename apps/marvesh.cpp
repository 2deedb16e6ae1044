// The naval program: its compiled-in start-up, every form once in its order, then the loop.
#include "apps/form_lists.h"
#include "platform/app.h"
#include "screens/startup.h"

int main() {
    StartUpMarvesh();
    CreateNavalForms();
    kit::App::Run();
    kit::App::Shutdown();
    return 0;
}
