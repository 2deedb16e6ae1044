#pragma once
// The error every file operation of the kit raises: it names the file and says what went wrong.
// Its text is the game's 8-bit text, as every message the kit shows: the path and the reason come
// from the file system in UTF-8 and are converted (FileSystemText), so a folder named "Übersee"
// shows as it is in a message box. `path` keeps the real path, for the file system.
#include <stdexcept>
#include <string>

#include "platform/text_encoding.h"

namespace kit {

struct FileError : std::runtime_error {
    FileError(const std::string& path, const std::string& why)
        : std::runtime_error(FileSystemText(path) + ": " + FileSystemText(why)), path(path) {}
    std::string path;
};

}  // namespace kit
