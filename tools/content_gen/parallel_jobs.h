#pragma once
// Runs a generator's independent jobs at once; each failure is printed under the tool's name.
// Returns the number of jobs that failed.
#include <cstdio>
#include <exception>
#include <functional>
#include <future>
#include <vector>

namespace gen {

inline int RunJobs(const std::vector<std::function<void()>>& jobs, const char* tool) {
    std::vector<std::future<void>> running;
    for (auto& j : jobs) running.push_back(std::async(std::launch::async, j));
    int failures = 0;
    for (auto& r : running) {
        try {
            r.get();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", tool, e.what());
            ++failures;
        }
    }
    return failures;
}

}  // namespace gen
