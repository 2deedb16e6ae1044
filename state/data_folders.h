#pragma once
// Where the naval program writes saved games and score tables: below the data folder, or in the
// user's own data folder when the edition's option asks for it.
#include <cstdint>
#include <string>

enum DataFolderKind : std::uint8_t { DataFolderSaves = 1, DataFolderScores = 2 };

// AppFolder + "/locData/save" (kind 1) or AppFolder + "/locData/skor/" (kind 2, with the final
// separator). The edition is not used.
void LocalDataPath(std::uint8_t edition, std::uint8_t kind, std::string& path);
// The user's data folder + "/corvaneData<edition>/save" or ".../skor/" when the option is set
// (and force is set, or the system class is not 1); else the local folder.
void DataFolderPath(std::uint8_t edition, std::uint8_t kind, std::uint8_t perUserOption, std::string& path,
                    std::uint8_t force);
// The operating-system class the folder choice may consult; 0 here, as the system is none of
// the classes the choice knows.
std::int16_t WindowsVersionClass();
bool DataFolderExists(const std::string& path);
// The user's application-data folder: XDG_DATA_HOME, else HOME + "/.local/share"; "" without either.
std::string UserAppDataFolder();

// The start-up choice: both folders into GlobalConfig; a per-user folder that does not exist
// turns the option off for the run and both folders fall back to the local ones.
void SetUpDataFolders();

// The real path of a file in one of these folders. With forWrite the folder is created when it
// is missing, so the first save or score table of a fresh install does not fail.
std::string DataFolderFile(const std::string& folder, const std::string& fileName, bool forWrite);
