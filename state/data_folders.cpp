#include "state/data_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/data_path.h"
#include "platform/file_error.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/rule_messages.h"

namespace fs = std::filesystem;

namespace {

const char* KindSuffix(std::uint8_t kind) { return kind == DataFolderScores ? "/skor/" : "/save"; }

// Whether path lies in folder (whole path parts, not a longer name that begins the same).
bool StartsWith(const std::string& path, const std::string& folder) {
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
    return path.size() == folder.size() || path[folder.size()] == '/' || folder.back() == '/';
}

}  // namespace

void LocalDataPath(std::uint8_t /*edition*/, std::uint8_t kind, std::string& path) {
    path = AppFolder + "/locData" + KindSuffix(kind);
}

std::string UserAppDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share";
    return {};
}

void DataFolderPath(std::uint8_t edition, std::uint8_t kind, std::uint8_t perUserOption, std::string& path,
                    std::uint8_t force) {
    const std::string user = UserAppDataFolder();
    if (perUserOption == 0 || user.empty() || (force == 0 && WindowsVersionClass() == 1)) {
        LocalDataPath(edition, kind, path);
        return;
    }
    path = user + "/corvaneData" + std::to_string(edition) + KindSuffix(kind);
}

std::int16_t WindowsVersionClass() { return 0; }

bool DataFolderExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

void SetUpDataFolders() {
    std::uint8_t& option = ForEdition(GlobalConfig.UseUserDataFolder);
    DataFolderPath(EditionIndex, DataFolderSaves, option, GlobalConfig.SaveFolder, 1);
    DataFolderPath(EditionIndex, DataFolderScores, option, GlobalConfig.ScoreFolder, 1);
    if (option != 0 && (!DataFolderExists(GlobalConfig.SaveFolder) || !DataFolderExists(GlobalConfig.ScoreFolder))) {
        if (GFINALE == 0) ShowRuleMessage("Save files in local folder");
        option = 0;
        DataFolderPath(EditionIndex, DataFolderSaves, option, GlobalConfig.SaveFolder, 1);
        DataFolderPath(EditionIndex, DataFolderScores, option, GlobalConfig.ScoreFolder, 1);
    }
}

std::string DataFolderFile(const std::string& folder, const std::string& fileName, bool forWrite) {
    const std::string user = UserAppDataFolder();
    if (StartsWith(folder, user) && !StartsWith(folder, kit::DataPath::Root())) {
        // A per-user folder lies outside the data folder: its spelling is our own.
        const fs::path dir(folder);
        if (forWrite && !DataFolderExists(folder)) {
            std::error_code ec;
            fs::create_directories(dir, ec);
            if (ec) throw kit::FileError(folder, "cannot create folder: " + ec.message());
        }
        return (dir / fileName).string();
    }
    std::string gamePath = folder;
    if (!gamePath.empty() && gamePath.back() != '/' && gamePath.back() != '\\') gamePath += '/';
    gamePath += fileName;
    return forWrite ? kit::DataPath::ResolveForWrite(gamePath) : kit::DataPath::Resolve(gamePath);
}
