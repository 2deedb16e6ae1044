#pragma once
// The error every file operation of the kit raises: it names the file and says what went wrong.
#include <stdexcept>
#include <string>

namespace kit {

struct FileError : std::runtime_error {
    FileError(const std::string& path, const std::string& why)
        : std::runtime_error(path + ": " + why), path(path) {}
    std::string path;
};

}  // namespace kit
