#pragma once
// A fresh data folder under the system's temporary folder for one test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/data_path.h"

class TempDataRoot {
public:
    TempDataRoot() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("rules_data_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        previous_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(path_.string());
    }
    ~TempDataRoot() {
        kit::DataPath::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }
    // Writes a file at a path relative to the root, creating its folders.
    void Write(const std::string& relative, const std::string& content) const {
        const auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    void WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        const auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path path_;
    std::string previous_;
};
