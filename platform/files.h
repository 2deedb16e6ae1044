#pragma once
// Whole-file reading and writing on real paths (resolve game paths through DataPath first).
// Every failure throws FileError naming the file. Writes go to a temporary file in the same
// folder that is renamed over the target, so a failed write never leaves half a file.
//
// Readers take regular files only: anything else (a FIFO, a device, a folder) is refused as
// "not a regular file" without waiting for it. Every reader is given the largest size its caller
// takes and refuses a larger file from its size alone, before a byte is read or a buffer made.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_error.h"

namespace kit {

// The largest file a reader takes when its caller names no limit of its own.
inline constexpr std::uint64_t DefaultReadLimit = std::uint64_t(64) << 20;

std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::uint64_t maxBytes = DefaultReadLimit);

// The first maxBytes of a file (all of it when it is shorter) and its whole size, for a reader
// that keeps what it can of a file longer than its layout.
struct FileHead {
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
};
FileHead ReadFileHead(const std::string& path, std::uint64_t maxBytes);

// A temporary file of an atomic write is the target's name, ".tmp-" and six characters. A write
// killed before its rename leaves one behind; the next write of the same target removes it.

void WriteFileAtomic(const std::string& path, const void* data, std::size_t n);
void WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Text files: lines as stored (Windows-1252 bytes untouched), split on CR LF, LF or a lone CR,
// without the line ends. A final line end adds no empty line. Written back with CR LF.
std::vector<std::string> ReadTextLines(const std::string& path, std::uint64_t maxBytes = DefaultReadLimit);
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// Files of fixed-size records. A size that is not a whole number of records throws
// "truncated record"; half a record is never returned.
std::vector<std::vector<std::uint8_t>> ReadRecords(const std::string& path, std::size_t recordSize,
                                                   std::uint64_t maxBytes = DefaultReadLimit);
std::vector<std::uint8_t> ReadRecord(const std::string& path, std::size_t recordSize, std::size_t index0);
std::size_t RecordCount(const std::string& path, std::size_t recordSize);
// All records must have the same size.
void WriteRecords(const std::string& path, const std::vector<std::vector<std::uint8_t>>& records);

namespace testing {
// The next WriteFileAtomic fails halfway through writing its temporary file, as a full disk
// or a crash would; for tests of the failure path.
void FailNextAtomicWrite();
}  // namespace testing

}  // namespace kit
