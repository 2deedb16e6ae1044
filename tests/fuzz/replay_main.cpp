// Runs every file of the kept corpus through every harness, with the project's own compiler:
// each file once made a reader fail, and must now be refused clearly or read.
//
//   tests_fuzz_replay CORPUS_FOLDER_OR_FILE [HARNESS]
//
// A sanitizer report ends the program at the file that caused it; an exception that is not a
// clear error is reported with the harness and the file, and the program goes on.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/harness.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER_OR_FILE [HARNESS]\n", argv[0]);
        return 2;
    }
    const std::string only = argc > 2 ? argv[2] : "";
    std::vector<fs::path> files;
    if (fs::is_regular_file(argv[1]))
        files.push_back(argv[1]);
    else if (fs::is_directory(argv[1]))
        for (const auto& e : fs::recursive_directory_iterator(argv[1]))
            if (e.is_regular_file() && e.path().filename().string().front() != '.') files.push_back(e.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no corpus files under %s\n", argv[1]);
        return 2;
    }
    int passed = 0, failed = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const FuzzHarness& h : FuzzHarnesses()) {
            if (!only.empty() && only != h.name) continue;
            std::fprintf(stderr, "%s < %s\n", h.name, file.string().c_str());
            try {
                h.run(bytes.data(), bytes.size());
                ++passed;
            } catch (const std::exception& e) {
                std::printf("FAILED %s < %s: %s\n", h.name, file.string().c_str(), e.what());
                ++failed;
            } catch (...) {
                std::printf("FAILED %s < %s: an exception that is not a std::exception\n", h.name,
                            file.string().c_str());
                ++failed;
            }
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
