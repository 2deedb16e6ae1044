#include "platform/files.h"

#include <cerrno>
#include <cstring>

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

int OpenForReading(const std::string& path, off_t& size) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError(path, "cannot open: " + ErrnoText());
    struct stat st;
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

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    off_t size = 0;
    Fd f{OpenForReading(path, size)};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    ReadExactly(f.fd, path, bytes.data(), bytes.size(), 0);
    return bytes;
}

void WriteFileAtomic(const std::string& path, const void* data, std::size_t n) {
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

std::vector<std::string> ReadTextLines(const std::string& path) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(path);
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

std::vector<std::vector<std::uint8_t>> ReadRecords(const std::string& path, std::size_t recordSize) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(path);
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
