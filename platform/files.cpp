#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {
namespace {

bool g_failNextWrite = false;

std::string ErrnoText() { return std::strerror(errno); }

// Closes the descriptor on every way out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens a regular file for reading. The path is looked at first and opened without waiting, so
// a FIFO in a file's place can never block; the opened descriptor is looked at again, as the
// name may have been replaced in between.
int OpenForReading(const std::string& path, off_t& size) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw FileError(path, "cannot open: " + ErrnoText());
    if (!S_ISREG(st.st_mode)) throw FileError(path, "not a regular file");
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw FileError(path, "cannot open: " + ErrnoText());
    if (::fstat(fd, &st) != 0) {
        std::string why = ErrnoText();
        ::close(fd);
        throw FileError(path, "cannot read: " + why);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(path, "not a regular file");
    }
    size = st.st_size;
    return fd;
}

void CheckLimit(const std::string& path, off_t size, std::uint64_t maxBytes) {
    if (static_cast<std::uint64_t>(size) > maxBytes)
        throw FileError(path, std::to_string(size) + " bytes, larger than the " + std::to_string(maxBytes) +
                                  " bytes this file may hold");
}

// Whether name is target's temporary: the target's name, ".tmp-" and the six characters mkstemp
// puts in place of its pattern.
bool IsTemporaryOf(const std::string& name, const std::string& target) {
    const std::string prefix = target + ".tmp-";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// Removes the temporaries an earlier write of path left when it was killed before its rename.
// Only regular files of exactly that form go; anything else in the folder stays.
void RemoveStaleTemporaries(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string target = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;  // the write itself reports a folder it cannot use
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!IsTemporaryOf(name, target)) continue;
        struct stat st;
        const std::string full = dir + "/" + name;
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) stale.push_back(full);
    }
    ::closedir(d);
    for (const std::string& f : stale) ::unlink(f.c_str());
}

void ReadExactly(int fd, const std::string& path, std::uint8_t* out, std::size_t n, off_t offset) {
    std::size_t done = 0;
    while (done < n) {
        ssize_t got = ::pread(fd, out + done, n - done, offset + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileError(path, "cannot read: " + ErrnoText());
        }
        if (got == 0) throw FileError(path, "file ended early");
        done += static_cast<std::size_t>(got);
    }
}

std::size_t CheckedCount(const std::string& path, off_t size, std::size_t recordSize) {
    if (recordSize == 0) throw FileError(path, "record size of zero");
    if (static_cast<std::uint64_t>(size) % recordSize != 0) throw FileError(path, "truncated record");
    return static_cast<std::size_t>(size) / recordSize;
}

bool WriteAll(int fd, const std::uint8_t* p, std::size_t n) {
    while (n > 0) {
        ssize_t put = ::write(fd, p, n);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += put;
        n -= static_cast<std::size_t>(put);
    }
    return true;
}

mode_t NewFileMode(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename already happened; durability of the folder is best effort
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace testing {
void FailNextAtomicWrite() { g_failNextWrite = true; }
}  // namespace testing

std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::uint64_t maxBytes) {
    off_t size = 0;
    Fd f{OpenForReading(path, size)};
    CheckLimit(path, size, maxBytes);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    ReadExactly(f.fd, path, bytes.data(), bytes.size(), 0);
    return bytes;
}

FileHead ReadFileHead(const std::string& path, std::uint64_t maxBytes) {
    off_t size = 0;
    Fd f{OpenForReading(path, size)};
    FileHead head;
    head.size = static_cast<std::uint64_t>(size);
    head.bytes.resize(static_cast<std::size_t>(std::min(head.size, maxBytes)));
    ReadExactly(f.fd, path, head.bytes.data(), head.bytes.size(), 0);
    return head;
}

void WriteFileAtomic(const std::string& path, const void* data, std::size_t n) {
    RemoveStaleTemporaries(path);
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) throw FileError(path, "cannot create temporary file: " + ErrnoText());

    auto fail = [&](const std::string& why) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        throw FileError(path, why);
    };

    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (g_failNextWrite) {
        g_failNextWrite = false;
        WriteAll(fd, bytes, n / 2);
        fail("cannot write: simulated failure");
    }
    if (!WriteAll(fd, bytes, n)) fail("cannot write: " + ErrnoText());
    if (::fchmod(fd, NewFileMode(path)) != 0) fail("cannot set permissions: " + ErrnoText());
    if (::fsync(fd) != 0) fail("cannot flush: " + ErrnoText());
    int closing = fd;
    fd = -1;
    if (::close(closing) != 0) fail("cannot write: " + ErrnoText());
    if (::rename(tmp.c_str(), path.c_str()) != 0) fail("cannot replace: " + ErrnoText());
    SyncFolderOf(path);
}

void WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    WriteFileAtomic(path, bytes.data(), bytes.size());
}

std::vector<std::string> ReadTextLines(const std::string& path, std::uint64_t maxBytes) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(path, maxBytes);
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // a line has begun that no line end has closed yet
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = static_cast<char>(bytes[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            line.clear();
            open = false;
        } else {
            line.push_back(c);
            open = true;
        }
    }
    if (open) lines.push_back(std::move(line));
    return lines;
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    WriteFileAtomic(path, text.data(), text.size());
}

std::vector<std::vector<std::uint8_t>> ReadRecords(const std::string& path, std::size_t recordSize,
                                                   std::uint64_t maxBytes) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(path, maxBytes);
    std::size_t count = CheckedCount(path, static_cast<off_t>(bytes.size()), recordSize);
    std::vector<std::vector<std::uint8_t>> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        records.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(i * recordSize),
                             bytes.begin() + static_cast<std::ptrdiff_t>((i + 1) * recordSize));
    return records;
}

std::vector<std::uint8_t> ReadRecord(const std::string& path, std::size_t recordSize, std::size_t index0) {
    off_t size = 0;
    Fd f{OpenForReading(path, size)};
    std::size_t count = CheckedCount(path, size, recordSize);
    if (index0 >= count)
        throw FileError(path, "no record " + std::to_string(index0) + " (file holds " + std::to_string(count) + ")");
    std::vector<std::uint8_t> record(recordSize);
    ReadExactly(f.fd, path, record.data(), recordSize, static_cast<off_t>(index0 * recordSize));
    return record;
}

std::size_t RecordCount(const std::string& path, std::size_t recordSize) {
    off_t size = 0;
    Fd f{OpenForReading(path, size)};
    return CheckedCount(path, size, recordSize);
}

void WriteRecords(const std::string& path, const std::vector<std::vector<std::uint8_t>>& records) {
    std::vector<std::uint8_t> bytes;
    if (!records.empty()) {
        std::size_t size = records.front().size();
        bytes.reserve(size * records.size());
        for (const auto& r : records) {
            if (r.size() != size) throw FileError(path, "records of different sizes");
            bytes.insert(bytes.end(), r.begin(), r.end());
        }
    }
    WriteFileAtomic(path, bytes);
}

}  // namespace kit
