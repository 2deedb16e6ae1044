#pragma once
// What a cache of pictures cut from a file keys on: the file's path, size and modification time.
// Two equal stamps are taken as the same bytes; a file rewritten, replaced or touched gets a new
// stamp. A file that cannot be looked at (missing, not a regular file) has no stamp, so nothing
// cached for it is ever taken.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct FileStamp {
    std::string Path;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type Modified{};

    bool operator==(const FileStamp&) const = default;
};

inline std::optional<FileStamp> StampOf(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || ec) return std::nullopt;
    FileStamp s{path, std::filesystem::file_size(path, ec), {}};
    if (ec) return std::nullopt;
    s.Modified = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return s;
}
