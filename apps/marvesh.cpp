// The naval program: its compiled-in start-up, every form once in its order, then the loop. A
// start that cannot go on (no display, no readable current folder) says why and exits with 1.
#include <cstdio>
#include <exception>

#include "apps/form_lists.h"
#include "platform/app.h"
#include "screens/startup.h"

int main() {
    try {
        kit::App::SetTitle("marvesh");
        StartUpMarvesh();
        CreateNavalForms();
        kit::App::Run();
        kit::App::Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marvesh: %s\n", e.what());
        return 1;
    }
    return 0;
}
