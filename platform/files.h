#pragma once
// Whole-file reading and writing on real paths (resolve game paths through DataPath first).
// Every failure throws FileError naming the file. Writes go to a temporary file in the same
// folder that is renamed over the target, so a failed write never leaves half a file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_error.h"

namespace kit {

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

void WriteFileAtomic(const std::string& path, const void* data, std::size_t n);
void WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Text files: lines as stored (Windows-1252 bytes untouched), split on CR LF, LF or a lone CR,
// without the line ends. A final line end adds no empty line. Written back with CR LF.
std::vector<std::string> ReadTextLines(const std::string& path);
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// Files of fixed-size records. A size that is not a whole number of records throws
// "truncated record"; half a record is never returned.
std::vector<std::vector<std::uint8_t>> ReadRecords(const std::string& path, std::size_t recordSize);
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
