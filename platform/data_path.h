#pragma once
// The data folder and the game's own spelling of paths in it. The game names files like
// "\BAZE\TAKT.TXT" in whatever letter case its authors typed; on disk the case may differ, so
// each folder is matched one step at a time without regard to case.
#include <string>
#include <string_view>

namespace kit {

class DataPath {
public:
    // The current folder, absolute. Throws FileError saying so when it cannot be read (the
    // folder was removed while the program was started in it).
    static std::string CurrentFolder();
    // The data folder; by default the current folder when first asked. Stored absolute.
    static void SetRoot(const std::string& root);
    static const std::string& Root();

    // Turns a game path into a real path under the root. Accepts '\' or '/' separators, a
    // leading separator, or a path that already starts with the root. Existing entries are
    // found case-insensitively (an exact match wins; among several others the first in sorted
    // order); parts that do not exist keep the spelling given. A ".." part throws FileError.
    static std::string Resolve(std::string_view gamePath);
    // As Resolve, and creates the missing folders (with the spelling given) before returning.
    static std::string ResolveForWrite(std::string_view gamePath);
    // Whether the resolved path exists; a path that would leave the root does not.
    static bool Exists(std::string_view gamePath);
};

}  // namespace kit
