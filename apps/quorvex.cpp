// The space program: the same engine with the space switch on. A start that cannot go on (no
// display, no readable current folder) says why and exits with 1.
#include <cstdio>
#include <exception>

#include "apps/form_lists.h"
#include "platform/app.h"
#include "screens/startup.h"

int main() {
    try {
        kit::App::SetTitle("Quorvex");
        StartUpQuorvex();
        CreateSpaceForms();
        kit::App::Run();
        kit::App::Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Quorvex: %s\n", e.what());
        return 1;
    }
    return 0;
}
