// The naval program. Its start-up and forms come with the forms half of the kit; until then it
// only says so.
#include <cstdio>

int main() {
    std::puts("marvesh: the game screens are not built yet; see README.md.");
    return 0;
}
