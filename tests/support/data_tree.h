#pragma once
// The generated naval data tree that tests read, and the one way a test asks whether the files it
// reads have been built. Every build of the project makes the tree; a test run without it skips
// the tests that need it, naming the first file missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace data_tree {

// The naval program's data tree, its current folder when it runs.
inline const std::string Naval = std::string(ENGINE_DATA_DIR) + "/marvesh";

// The first of these files (relative to the naval tree) that is not there; empty when all are.
inline std::string FirstMissing(std::initializer_list<const char*> files) {
    for (const char* f : files)
        if (!std::filesystem::exists(Naval + "/" + f)) return f;
    return {};
}

}  // namespace data_tree

// In a test body or a fixture's SetUp: skips the test unless every file named, relative to the
// naval tree, is there: SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS", "BMP/MR_MED.BMP"}).
#define SKIP_UNLESS_BUILT(...)                                                                                  \
    if (const std::string missing_tree_file = data_tree::FirstMissing(__VA_ARGS__); !missing_tree_file.empty()) \
    GTEST_SKIP() << "build the naval data tree first: " << data_tree::Naval << "/" << missing_tree_file << " is missing"
