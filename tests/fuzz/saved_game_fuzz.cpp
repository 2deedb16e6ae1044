// Saved games read back into a game in progress, in both layouts: the naval program's 64-byte
// records over the shipped naval data tree (the loader rebuilds the saved mission from its
// scenario list and map object file), and the space program's 62-byte records over a small space
// scenario list and map written into the harnesses' own data folder.
//
// Every input must end one of two ways. Loaded: the game passes the map checker and saves again
// to the very bytes it was read from. Refused: the message names the file and the game in progress
// is exactly as it was. Anything else throws, and is a finding.
//
// The naval data tree is $FUZZ_NAVAL_DATA, else the folder this program was built to use.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data_path.h"
#include "platform/files.h"
#include "state/game_globals.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_invariants.h"
#include "state/map_object_file.h"
#include "state/mission_setup.h"
#include "state/saved_game_file.h"
#include "state/scenario_records.h"
#include "state/unit_types.h"
#include "tests/fuzz/harness.h"

#ifndef FUZZ_NAVAL_DATA_DIR
#error "FUZZ_NAVAL_DATA_DIR names the naval data tree the saved-game harness loads missions from"
#endif

namespace {

// What the harness found wrong with the loader; never caught by the harnesses' clear errors.
struct SavedGameFinding : std::logic_error {
    explicit SavedGameFinding(const std::string& what) : std::logic_error("saved game: " + what) {}
};

constexpr std::uint16_t NavalScenarioCode = 37;  // a shipped mission, the game in progress
constexpr std::uint16_t SpaceMapNumber = 3;
const char* const SaveName = "fuzz.sav";

std::string NavalDataTree() {
    if (const char* env = std::getenv("FUZZ_NAVAL_DATA")) return env;
    return FUZZ_NAVAL_DATA_DIR;
}

// The grid's codes in memory order, each column copied whole: the fingerprint is only compared
// with another taken in the same process, and a cell by cell copy cost more than the load.
template <typename Grid>
void AppendGrid(std::vector<std::uint8_t>& out, const Grid& grid) {
    for (const auto& column : grid) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(column.begin());
        out.insert(out.end(), first, reinterpret_cast<const std::uint8_t*>(column.end()));
    }
}

// The game in progress as bytes: what a save holds, every unit slot, the map layers and the
// mission record; a refused load must leave every one of them as it found it.
std::vector<std::uint8_t> GameFingerprint() {
    std::vector<std::uint8_t> out = EncodeSaveGame(TurnNumber);
    out.reserve(out.size() + (LastUnitId - FirstUnitId + 1) * UnitRecordSize + 8 * sizeof(MapCells));
    for (long id = FirstUnitId; id <= LastUnitId; ++id) {
        const std::vector<std::uint8_t> u = EncodeUnitObject(UnitObjects[id], SpaceMode != 0);
        out.insert(out.end(), u.begin(), u.end());
    }
    AppendGrid(out, MapCells);
    AppendGrid(out, OverlayMap);
    for (const auto& layer : MapLayers) AppendGrid(out, layer);
    const std::vector<std::uint8_t> mission =
        SpaceMode ? EncodeSpaceScenarioRecord(CurrentMission) : EncodeScenarioRecord(CurrentMission);
    out.insert(out.end(), mission.begin(), mission.end());
    for (const long v : {long(MapCols), long(MapRows), long(ScenarioRecordNumber), long(TurnNumber)})
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
    return out;
}

// Where the bytes written again first differ from those read: record, offset and both values.
std::string FirstDifference(const std::vector<std::uint8_t>& read, const std::vector<std::uint8_t>& written) {
    std::size_t i = 0;
    while (i < read.size() && i < written.size() && read[i] == written[i]) ++i;
    const std::size_t size = UnitRecordSizeFor(SpaceMode != 0);
    auto at = [i](const std::vector<std::uint8_t>& b) { return i < b.size() ? std::to_string(b[i]) : "none"; };
    return "record " + std::to_string(i / size) + " offset " + std::to_string(i % size) + " was " + at(read) + ", is " +
           at(written) + " (" + std::to_string(read.size()) + " bytes read, " + std::to_string(written.size()) +
           " written)";
}

// The game each input is loaded over, set up once per layout and put back before every input.
struct Baseline {
    std::string root;
    GameStateSnapshot game;
    // GameFingerprint of that game, taken once: every input starts from the same snapshot.
    std::vector<std::uint8_t> fingerprint;
};

void StartNavalGame() {
    const std::string root = NavalDataTree();
    if (!std::filesystem::exists(root + "/BAZE/SCEN/SCENARIO2.FLS"))
        throw std::runtime_error("no naval data tree at " + root + " (set FUZZ_NAVAL_DATA)");
    kit::DataPath::SetRoot(root);
    AppFolder = kit::DataPath::Root();
    GlobalConfig.DataFileSuffix.clear();
    FillUnitTypeTable();
    ClearMissionState();
    GameType = 2;
    ScenarioId = NavalScenarioCode;
    ScenarioRecordNumber = FindScenarioByCode(NavalScenarioCode);
    if (ScenarioRecordNumber == 0 || !LoadScenarioRecord(ScenarioRecordNumber))
        throw std::runtime_error("scenario " + std::to_string(NavalScenarioCode) + " is not in " + root);
    MapNumber = CurrentMission.MapNumber;
    PlayerNation = CurrentMission.PlayerNation;
    EnemyNation = CurrentMission.EnemyNation;
    if (!StartMissionSetUp()) throw std::runtime_error("the set-up of scenario 37 failed under " + root);
    TurnNumber = 2;
}

// A space scenario list of one record and its map, in a folder of their own inside the harnesses'
// data folder (the other harnesses write their inputs over the files of its root); the game in
// progress is that mission's map with no units on it.
void StartSpaceGame() {
    kit::DataPath::SetRoot(FuzzDataPath("saved_game_space"));
    AppFolder = kit::DataPath::Root();
    FillUnitTypeTable();
    ScenarioRecord r;
    r.RecordNumber = 1;
    r.ScenarioId = 1;
    r.GameType = 2;
    r.Title = "FUZZ";
    r.PlayerNation = 1;
    r.EnemyNation = 2;
    r.MapNumber = SpaceMapNumber;
    kit::WriteRecords(kit::DataPath::ResolveForWrite(ScenarioFileName()), {EncodeSpaceScenarioRecord(r)});
    const std::string map = "30 30 4\n1 58 1 1 ABCDEFGHIJ\n0 0 0 0\nskip\nskip\nskip\n5 12 1 1 0 0 0 0 0 2 0\n0\n";
    kit::WriteFileAtomic(kit::DataPath::ResolveForWrite(MapObjectFileName(SpaceMapNumber)), map.data(), map.size());
    GameType = 2;
    ScenarioRecordNumber = 1;
    ScenarioId = 1;
    MapNumber = SpaceMapNumber;
    PlayerNation = 1;
    EnemyNation = 2;
    if (!LoadScenarioRecord(1) || !IN80_INIC_OSTRVA_ZONA_LUKA(SpaceMapNumber))
        throw std::runtime_error("the space mission of the saved-game harness cannot be set up");
    TurnNumber = 2;
}

Baseline& BaselineOf(bool space) {
    static Baseline* made[2] = {nullptr, nullptr};
    Baseline*& b = made[space ? 1 : 0];
    if (b == nullptr) {
        BeginFuzzRun(space);
        space ? StartSpaceGame() : StartNavalGame();
        b = new Baseline{kit::DataPath::Root(), GameStateSnapshot(), {}};
    }
    return *b;
}

void LoadOverGameInProgress(bool space, const std::uint8_t* data, std::size_t size) {
    Baseline& baseline = BaselineOf(space);
    BeginFuzzRun(space, false);
    baseline.game.Restore();
    kit::DataPath::SetRoot(baseline.root);
    const std::vector<std::uint8_t> input(data, data + size);
    WriteGameFile(SaveName, data, size);
    const std::string path = FuzzDataPath(SaveName);
    if (baseline.fingerprint.empty()) baseline.fingerprint = GameFingerprint();
    const std::vector<std::uint8_t>& before = baseline.fingerprint;

    const std::string problem = ReadSaveGameFile(path);
    const std::string layout = space ? "space layout: " : "naval layout: ";
    if (!problem.empty()) {
        if (problem.find(SaveName) == std::string::npos)
            throw SavedGameFinding(layout + "refused without naming the file: " + problem);
        if (GameFingerprint() != before) throw SavedGameFinding(layout + "refused but changed the game: " + problem);
        return;
    }
    std::string broken;
    try {
        broken = MapInvariantViolation();
    } catch (const std::exception& e) {
        broken = std::string("the map checker failed: ") + e.what();
    }
    if (!broken.empty()) throw SavedGameFinding(layout + "loaded a game whose map is broken: " + broken);
    std::vector<std::uint8_t> again;
    try {
        again = EncodeSaveGame(TurnNumber);
    } catch (const std::exception& e) {
        throw SavedGameFinding(layout + "loaded a game that cannot be saved again: " + e.what());
    }
    if (again != input) throw SavedGameFinding(layout + "saved again differs: " + FirstDifference(input, again));
}

}  // namespace

FUZZ_HARNESS(saved_game) {
    LoadOverGameInProgress(false, data, size);
    LoadOverGameInProgress(true, data, size);
}
