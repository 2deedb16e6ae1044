#pragma once
// The generated data trees that tests read (the naval one and the space one), and the one way a
// test asks whether the files it reads have been built. Every build of the project makes the
// trees; a test run without them skips the tests that need them, naming the first file missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace data_tree {

// The naval program's data tree, its current folder when it runs.
inline const std::string Naval = std::string(ENGINE_DATA_DIR) + "/marvesh";

// The space program's data tree, its current folder when it runs.
inline const std::string Space = std::string(ENGINE_DATA_DIR) + "/quorvex";

// The first of these files (relative to the tree) that is not there; empty when all are.
inline std::string FirstMissing(std::initializer_list<const char*> files, const std::string& tree = Naval) {
    for (const char* f : files)
        if (!std::filesystem::exists(tree + "/" + f)) return f;
    return {};
}

}  // namespace data_tree

// In a test body or a fixture's SetUp: skips the test unless every file named, relative to the
// naval tree, is there: SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS", "BMP/MR_MED.BMP"}).
#define SKIP_UNLESS_BUILT(...)                                                                                  \
    if (const std::string missing_tree_file = data_tree::FirstMissing(__VA_ARGS__); !missing_tree_file.empty()) \
    GTEST_SKIP() << "build the naval data tree first: " << data_tree::Naval << "/" << missing_tree_file << " is missing"

// The same for files of the space tree: SKIP_UNLESS_SPACE_BUILT({"BAZE/SCEN/SCENARIO.FLS"}).
#define SKIP_UNLESS_SPACE_BUILT(...)                                                                  \
    if (const std::string missing_tree_file = data_tree::FirstMissing(__VA_ARGS__, data_tree::Space); \
        !missing_tree_file.empty())                                                                   \
    GTEST_SKIP() << "build the space data tree first: " << data_tree::Space << "/" << missing_tree_file << " is missing"
