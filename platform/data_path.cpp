#include "platform/data_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "platform/file_error.h"

namespace fs = std::filesystem;

namespace kit {
namespace {

std::string& RootStorage() {
    static std::string root;
    return root;
}

std::string Normalize(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec) p = fs::path(path);
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string Join(const std::string& dir, const std::string& name) {
    if (!dir.empty() && dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

bool EntryExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The on-disk name in `dir` that matches `name` ignoring case, or "" if there is none.
std::string FindIgnoringCase(const std::string& dir, const std::string& name) {
    std::vector<std::string> matches;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name)) matches.push_back(std::move(entry));
    }
    if (matches.empty()) return {};
    return *std::min_element(matches.begin(), matches.end());
}

std::vector<std::string> SplitUnderRoot(std::string_view gamePath, const std::string& root) {
    std::string s(gamePath);
    std::replace(s.begin(), s.end(), '\\', '/');
    // A path the code already built from the root keeps only its part below the root.
    if (root != "/" && s.size() >= root.size() && s.compare(0, root.size(), root) == 0 &&
        (s.size() == root.size() || s[root.size()] == '/'))
        s.erase(0, root.size());

    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos <= s.size()) {
        std::size_t next = s.find('/', pos);
        if (next == std::string::npos) next = s.size();
        std::string part = s.substr(pos, next - pos);
        if (part == "..") throw FileError(std::string(gamePath), "path leaves the data folder");
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        pos = next + 1;
    }
    return parts;
}

}  // namespace

void DataPath::SetRoot(const std::string& root) { RootStorage() = Normalize(root); }

std::string DataPath::CurrentFolder() {
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    if (ec)
        throw FileError(
            ".", "the current folder cannot be read (" + ec.message() + "); start the program in its data folder");
    return cwd.string();
}

const std::string& DataPath::Root() {
    std::string& root = RootStorage();
    if (root.empty()) {
        std::error_code ec;
        fs::path cwd = fs::current_path(ec);
        root = ec ? std::string(".") : Normalize(cwd.string());
    }
    return root;
}

std::string DataPath::Resolve(std::string_view gamePath) {
    const std::string& root = Root();
    std::string result = root;
    bool onDisk = true;  // once a part is missing, nothing below it can exist
    for (const std::string& part : SplitUnderRoot(gamePath, root)) {
        if (onDisk) {
            std::string exact = Join(result, part);
            if (EntryExists(exact)) {
                result = std::move(exact);
                continue;
            }
            std::string found = FindIgnoringCase(result, part);
            if (!found.empty()) {
                result = Join(result, found);
                continue;
            }
            onDisk = false;
        }
        result = Join(result, part);
    }
    return result;
}

std::string DataPath::ResolveForWrite(std::string_view gamePath) {
    std::string path = Resolve(gamePath);
    fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) throw FileError(path, "cannot create folder " + parent.string() + ": " + ec.message());
    }
    return path;
}

bool DataPath::Exists(std::string_view gamePath) {
    try {
        struct stat st;
        return ::stat(Resolve(gamePath).c_str(), &st) == 0;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace kit
