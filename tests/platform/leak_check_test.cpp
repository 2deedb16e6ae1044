// A block our own code allocates and drops is still reported as a leak under the suppressions of
// system libraries (tests/lsan_suppressions.txt). Only the leak check of the sanitizer build runs
// it (KIT_DELIBERATE_LEAK set) and expects the leak report; anywhere else it is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Not inlined, so no pointer to the block is left in the test's own frame.
[[gnu::noinline]] void DropABlock() {
    void* block = std::malloc(4096);
    std::memset(block, 0x5A, 4096);
    block = nullptr;
}

TEST(LeakCheck, ABlockOurCodeDropsIsReported) {
    if (std::getenv("KIT_DELIBERATE_LEAK") == nullptr) GTEST_SKIP() << "run by the sanitizer build's leak check";
    DropABlock();
}

}  // namespace
