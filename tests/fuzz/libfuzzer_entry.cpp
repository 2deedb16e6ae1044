// The libFuzzer entry of one harness, chosen by name when the program is built.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/fuzz/harness.h"

#ifndef FUZZ_HARNESS_NAME
#error "FUZZ_HARNESS_NAME names the harness this program fuzzes"
#endif

namespace {

FuzzHarnessFn Chosen() {
    static const FuzzHarnessFn chosen = [] {
        for (const FuzzHarness& h : FuzzHarnesses())
            if (std::strcmp(h.name, FUZZ_HARNESS_NAME) == 0) return h.run;
        std::fprintf(stderr, "no harness named %s\n", FUZZ_HARNESS_NAME);
        std::abort();
    }();
    return chosen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Chosen()(data, size);
    return 0;
}
