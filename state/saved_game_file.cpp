#include "state/saved_game_file.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>

#include "platform/data_path.h"
#include "platform/files.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/cell_chain.h"
#include "state/game_globals.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/losses.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_object_file.h"
#include "state/map_objects.h"
#include "state/mission_setup.h"
#include "state/objectives.h"
#include "state/range_masks.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/tech_bonus.h"
#include "state/unit_types.h"

namespace {

constexpr std::size_t LossRecords = 17;
constexpr std::size_t CampaignMissionRecords = 16;
constexpr std::size_t PortRecords = 13;
constexpr std::size_t MarkerRecords = 30;
constexpr std::size_t LossBytes = 2 + 2 * 101;  // count, reserved byte, 101 (type, side) pairs
constexpr std::uint16_t NoMarkerBackground = 65000;

// Where each of the twelve bytes of a slice of the loss list lies in its record (the fourth to
// seventh in word fields).
constexpr int LossOffsets[12] = {2, 3, 23, 30, 42, 44, 52, 38, 39, 55, 56, 22};
constexpr bool LossWord[12] = {false, false, false, true, true, true, true, false, false, false, false, false};
// Where a side's five technology bytes lie in a category's record, and which are word fields.
constexpr int PlayerTechOffsets[5] = {2, 3, 23, 28, 30};
constexpr bool PlayerTechWord[5] = {false, false, false, false, true};
constexpr int EnemyTechOffsets[5] = {42, 24, 44, 52, 38};
constexpr bool EnemyTechWord[5] = {true, false, true, true, false};

std::size_t RecordSize() { return UnitRecordSizeFor(SpaceMode != 0); }

// One record, addressed by the naval offsets. The space layout stores the word at 30 as one byte
// at 29 and every field from 32 on two bytes lower.
class SaveRecord {
public:
    SaveRecord() : bytes_(RecordSize(), 0) {}
    explicit SaveRecord(const std::uint8_t* data) : bytes_(data, data + RecordSize()) {}

    void Put8(int offset, std::uint8_t v) { bytes_.at(Place(offset)) = v; }
    void Put16(int offset, std::uint16_t v) {
        if (SpaceMode && offset == 30) {
            Put8(offset, static_cast<std::uint8_t>(v));
            return;
        }
        bytes_.at(Place(offset)) = static_cast<std::uint8_t>(v & 0xFF);
        bytes_.at(Place(offset) + 1) = static_cast<std::uint8_t>(v >> 8);
    }
    std::uint8_t Get8(int offset) const { return bytes_.at(Place(offset)); }
    std::uint16_t Get16(int offset) const {
        if (SpaceMode && offset == 30) return Get8(offset);
        return static_cast<std::uint16_t>(bytes_.at(Place(offset)) | (bytes_.at(Place(offset) + 1) << 8));
    }
    void PutField(int offset, bool word, std::uint8_t v) { word ? Put16(offset, v) : Put8(offset, v); }
    std::uint8_t GetField(int offset, bool word) const {
        return word ? static_cast<std::uint8_t>(Get16(offset)) : Get8(offset);
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    static std::size_t Place(int offset) {
        if (!SpaceMode || offset < 30) return static_cast<std::size_t>(offset);
        return static_cast<std::size_t>(offset == 30 ? 29 : offset - 2);
    }
    std::vector<std::uint8_t> bytes_;
};

// The loss list as the 204 bytes it is saved as.
std::vector<std::uint8_t> LossListBytes() {
    std::vector<std::uint8_t> b(LossBytes, 0);
    b[0] = LossList.LossCount;
    b[1] = LossList.Reserved;
    for (int i = 1; i <= 101; ++i) {
        b[size_t(2 * i)] = LossList.Entries[i].LossType;
        b[size_t(2 * i + 1)] = LossList.Entries[i].LossSide;
    }
    return b;
}

void SetLossListBytes(const std::vector<std::uint8_t>& b) {
    LossList.LossCount = b[0];
    LossList.Reserved = b[1];
    for (int i = 1; i <= 101; ++i) {
        LossList.Entries[i].LossType = b[size_t(2 * i)];
        LossList.Entries[i].LossSide = b[size_t(2 * i + 1)];
    }
}

// The terrain under whatever stands on a cell; 0 for a cell off the grid.
std::uint16_t TerrainAt(int x, int y) {
    if (x == 0 || y == 0 || !IsOnGrid(x, y)) return 0;
    return BottomTerrainCode(x, y);
}

void AppendUnit(std::vector<std::uint8_t>& out, UnitId id) {
    UnitObject u = UnitObjects[id];
    u.RecordId = id;
    const std::uint16_t marker = WreckBackground(id);
    if (marker != NoMarkerBackground) u.Background = marker;
    const std::vector<std::uint8_t> bytes = EncodeUnitObject(u, SpaceMode != 0);
    out.insert(out.end(), bytes.begin(), bytes.end());
    if (!IsTwoCellType(u.TypeId)) return;
    // The companion record carries only the fields of the second cell.
    const UnitId cid = CompanionIdOf(id);
    const UnitObject& c = UnitObjects[cid];
    UnitObject part;
    part.RecordId = cid;
    part.X = c.X;
    part.Y = c.Y;
    part.Heading = c.Heading;
    part.Visible = c.Visible;
    part.TypeId = c.TypeId;
    part.Background = c.Background;
    const std::uint16_t cmarker = WreckBackground(cid);
    if (cmarker != NoMarkerBackground) part.Background = cmarker;
    part.PictureRow = c.PictureRow;
    part.Beneath = c.Beneath;
    const std::vector<std::uint8_t> cbytes = EncodeUnitObject(part, SpaceMode != 0);
    out.insert(out.end(), cbytes.begin(), cbytes.end());
}

// The file's records split, for the reader and the checks alike.
struct SaveLayout {
    std::vector<SaveRecord> fixed;
    std::vector<UnitObject> units;  // in file order, companions after their ship
};

std::string Problem(const std::string& path, const std::string& what) { return path + ": " + what; }

// Splits and checks the bytes; what is wrong, or empty.
std::string SplitSaveGame(const std::vector<std::uint8_t>& bytes, SaveLayout& layout) {
    const std::size_t rs = RecordSize();
    if (bytes.size() % rs != 0)
        return "the file is " + std::to_string(bytes.size()) + " bytes, not a whole number of " + std::to_string(rs) +
               "-byte records";
    const std::size_t records = bytes.size() / rs;
    if (records < FixedSaveRecords) return "the file holds " + std::to_string(records) + " records, too few for a game";
    for (std::size_t i = 0; i < FixedSaveRecords; ++i) layout.fixed.emplace_back(bytes.data() + i * rs);
    const SaveRecord& game = layout.fixed[0];
    const int gameType = game.Get8(2);
    if (gameType < 1 || gameType > 3) return "the game type " + std::to_string(gameType) + " is unknown";
    for (int offset : {38, 39}) {
        const int nation = game.Get8(offset);
        if (nation < 1 || nation > NationCount()) return "the nation " + std::to_string(nation) + " is unknown";
    }
    const int recordNumber = game.Get8(23) | (game.Get8(5) << 8);
    ScenarioRecord scenario;
    if (recordNumber == 0 || !ReadScenarioRecord(static_cast<std::size_t>(recordNumber), scenario))
        return "the scenario record " + std::to_string(recordNumber) + " is not in the scenario list";
    if (scenario.ScenarioId != game.Get16(30))
        return "the scenario record " + std::to_string(recordNumber) + " is not the saved scenario";
    const int mapNumber = game.Get16(52);
    if (mapNumber == 0 || !kit::DataPath::Exists(MapObjectFileName(static_cast<std::uint16_t>(mapNumber))))
        return "the map " + std::to_string(mapNumber) + " does not exist";
    if (game.Get8(22) > MaxAiGroups) return "the group count " + std::to_string(game.Get8(22)) + " is too large";
    const int counts[2] = {game.Get8(55), game.Get8(56)};
    if (counts[0] > SideSlots || counts[1] > SideSlots) return "a side has more than 100 units";
    // The loss list's count, the campaign's mission number and the marker count index tables.
    if (layout.fixed[2].Get8(2) > 101) return "the loss count is too large";
    if (layout.fixed[19].Get8(3) > CampaignMissionRecords) return "the campaign mission number is too large";
    if (layout.fixed[20 + CampaignMissionRecords + PortRecords].Get8(2) > MarkerRecords - 1)
        return "the marker count is too large";
    // The last port record's second half would be port 26, beyond the port list.
    const SaveRecord& lastPort = layout.fixed[19 + CampaignMissionRecords + PortRecords];
    if (lastPort.Get16(44) != 0 || lastPort.Get8(3) != 0 || lastPort.Get8(46) != 0)
        return "a port index lies beyond 25";
    // The unit records: each side's slots in order, a two-cell ship followed by its companion.
    std::size_t next = FixedSaveRecords;
    const UnitId bases[2] = {PlayerIdBase, EnemyIdBase};
    for (int side = 0; side < 2; ++side) {
        for (int slot = 1; slot <= counts[side]; ++slot) {
            if (next >= records) return "the file ends before its last unit";
            UnitObject u = DecodeUnitObject(bytes.data() + next * rs, rs, SpaceMode != 0);
            ++next;
            const UnitId id = static_cast<UnitId>(bases[side] + slot);
            if (u.RecordId != id) return "the unit record " + std::to_string(u.RecordId) + " is out of place";
            if (u.TypeId > MaxUnitTypeId) return "the unit type " + std::to_string(u.TypeId) + " is unknown";
            layout.units.push_back(u);
            if (!IsTwoCellType(u.TypeId)) continue;
            if (next >= records) return "the file ends before a ship's second cell";
            UnitObject c = DecodeUnitObject(bytes.data() + next * rs, rs, SpaceMode != 0);
            ++next;
            if (c.RecordId != CompanionIdOf(id))
                return "the unit record " + std::to_string(c.RecordId) + " is out of place";
            layout.units.push_back(c);
        }
    }
    if (next != records) return "the file holds " + std::to_string(records - next) + " records past its last unit";
    return {};
}

// The checks that need the map read again: units, ports and markers on it.
std::string CheckOnMap(const SaveLayout& layout) {
    auto onMap = [](int x, int y) { return x >= 1 && x <= MapCols && y >= 1 && y <= MapRows; };
    for (const UnitObject& u : layout.units)
        if (u.X != 0 && !onMap(u.X, u.Y)) return "a unit lies off the map";
    const std::size_t markers = 20 + CampaignMissionRecords + PortRecords;
    const int count = layout.fixed[markers].Get8(2);
    for (int i = 1; i <= count; ++i) {
        const SaveRecord& r = layout.fixed[markers + size_t(i)];
        const int x = r.Get8(2), y = r.Get8(3);
        if (x * y == 0) continue;
        if (!onMap(x, y)) return "a last-seen marker lies off the map";
        if (!IsTerrainCode(r.Get16(44))) return "a last-seen marker's cell holds no terrain";
    }
    return {};
}

void RestoreFixedRecords(const SaveLayout& layout) {
    const SaveRecord& score = layout.fixed[1];
    ObjectiveBlocks[1].ObjectiveProgress = score.Get8(3);
    MissionScore = score.Get16(42);
    EnemySpentPoints = score.Get16(44);

    std::vector<std::uint8_t> loss(LossBytes, 0);
    for (std::size_t i = 0; i < LossRecords; ++i)
        for (int k = 0; k < 12; ++k)
            if (12 * i + size_t(k) < LossBytes)
                loss[12 * i + size_t(k)] = layout.fixed[2 + i].GetField(LossOffsets[k], LossWord[k]);
    SetLossListBytes(loss);

    const SaveRecord& camp = layout.fixed[2 + LossRecords];
    CampaignState.CampaignId = camp.Get16(0);
    CampaignState.CampaignNumber = camp.Get8(2);
    CampaignState.MissionNumber = camp.Get8(3);
    std::string name;
    const int length = std::min<int>(camp.Get8(6), 15);
    for (int i = 1; i <= length; ++i) name.push_back(static_cast<char>(camp.Get8(6 + i)));
    CampaignState.CampaignName = name;
    CampaignState.CarriedPoints = camp.Get16(42);
    CampaignState.CampaignScore = camp.Get16(44);
    CampaignState.CampaignFinished = camp.Get8(49);
    CampaignState.CampaignSpare = camp.Get16(52);
    for (int k = 1; k <= int(CampaignMissionRecords); ++k) {
        const SaveRecord& r = layout.fixed[2 + LossRecords + size_t(k)];
        CampaignState.CampaignMissions[k] = {r.Get8(2), r.Get16(42), r.Get16(52)};
    }

    // Ports, two to a record; each restored port's cell shows its owner again.
    const std::size_t ports = 3 + LossRecords + CampaignMissionRecords;
    auto restorePort = [](int p, std::uint8_t owner, std::uint8_t start, std::uint8_t cls, std::uint8_t held) {
        PortRecord& port = PortList[p];
        port.Owner = owner;
        port.StartOwner = start;
        port.PortClass = cls;
        port.PlayerHeld = held;
        if (port.X == 0 || !IsOnGrid(port.X, port.Y)) return;
        const bool major = cls == MajorPortClass, player = owner == PlayerOwner;
        MapCells[port.X][port.Y] = static_cast<MapCellCode>(major ? (player ? 3700 : 3800) : (player ? 3900 : 4000));
    };
    for (std::size_t i = 0; i < PortRecords; ++i) {
        const SaveRecord& r = layout.fixed[ports + i];
        const int a = int(2 * i + 1), b = int(2 * i + 2);
        if (r.Get8(40) != 0) restorePort(a, r.Get8(40), static_cast<std::uint8_t>(r.Get16(42)), r.Get8(2), r.Get8(49));
        if (b <= MaxPorts && r.Get16(44) != 0)
            restorePort(b, static_cast<std::uint8_t>(r.Get16(44)), r.Get8(46), r.Get8(3), r.Get8(54));
    }

    const std::size_t markers = ports + PortRecords;
    for (int i = 0; i < int(MarkerRecords); ++i) {
        const SaveRecord& r = layout.fixed[markers + size_t(i)];
        WreckList[i] = {r.Get8(2), r.Get8(3), r.Get16(42)};
        if (i >= 1 && i <= WreckList[0].X && r.Get8(2) * r.Get8(3) != 0) MapCells[r.Get8(2)][r.Get8(3)] = r.Get16(44);
    }

    const std::size_t tech = markers + MarkerRecords;
    for (int c = 1; c <= TechCategoryMax; ++c) {
        const SaveRecord& r = layout.fixed[tech + size_t(c - 1)];
        for (int k = 0; k < 5; ++k) {
            TechBonusTable[1][c][k] = r.GetField(PlayerTechOffsets[k], PlayerTechWord[k]);
            TechBonusTable[2][c][k] = r.GetField(EnemyTechOffsets[k], EnemyTechWord[k]);
        }
    }
}

void RestoreUnits(const SaveLayout& layout) {
    for (std::size_t i = 0; i < layout.units.size(); ++i) {
        const UnitObject& u = layout.units[i];
        UnitObjects[u.RecordId] = u;
        // A unit not yet placed (an aircraft waiting for its cell) stands on no cell.
        if (u.InUse && u.X != 0) MapCells[u.X][u.Y] = u.RecordId;
        if (!IsTwoCellType(u.TypeId)) continue;
        const UnitObject& stored = layout.units[++i];
        UnitObject& c = UnitObjects[stored.RecordId];
        if (u.InUse) {
            c.X = stored.X;
            c.Y = stored.Y;
            if (c.X != 0) MapCells[c.X][c.Y] = stored.RecordId;
        } else {
            c.X = 0;
            c.Y = 0;
        }
        c.Heading = stored.Heading;
        c.Visible = stored.Visible;
        c.TypeId = stored.TypeId;
        c.Background = stored.Background;
        c.PictureRow = stored.PictureRow;
        c.Beneath = stored.Beneath;
    }
}

// A saved game keeps no overlay: the corner pieces of diagonal two-cell ships are drawn again
// when the game screen first shows the loaded game. The counts the saved codes still carry go,
// so every cell's count matches its (empty) overlay until then.
void DropSavedCornerCounts() {
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) {
            MapCellCode& terrain = BottomTerrainWord(x, y);
            if (!IsTerrainCode(terrain)) continue;
            const unsigned overlay = OverlayMap[x][y];
            const int pieces = (overlay / 100 != 0) + (overlay % 100 != 0);
            terrain = static_cast<MapCellCode>(terrain - SplitCellCode(terrain).Ones + pieces);
        }
}

std::string LowerCase(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

std::uint16_t WreckBackground(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    int last = 0;
    for (int i = 1; i <= 29; ++i)
        if (WreckList[i].X == u.X && WreckList[i].Y == u.Y && u.X != 0) last = i;
    if (last == 0) return NoMarkerBackground;
    DecodeTerrainCell(u.X, u.Y);
    const long rest = long(u.Background) - long(DecodedCell.TileClass) * 100;
    return static_cast<std::uint16_t>(long(WreckList[last].SavedClass) * 100 + rest);
}

std::vector<std::uint8_t> EncodeSaveGame(std::uint16_t turn) {
    std::vector<std::uint8_t> out;
    auto add = [&](const SaveRecord& r) { out.insert(out.end(), r.Bytes().begin(), r.Bytes().end()); };

    SaveRecord game;
    const long pp = PlayerProductionPoints;
    const unsigned long magnitude = static_cast<unsigned long>(std::labs(pp));
    game.Put8(2, GameType);
    game.Put8(3, static_cast<std::uint8_t>(turn & 0xFF));
    // Turns above 255, record numbers above 255 and points above 65535 keep their high parts in
    // bytes the layout leaves zero, so files written before read the same.
    game.Put8(4, static_cast<std::uint8_t>(turn >> 8));
    game.Put8(5, static_cast<std::uint8_t>(ScenarioRecordNumber >> 8));
    game.Put8(22, AiGroupCount);
    game.Put8(23, static_cast<std::uint8_t>(ScenarioRecordNumber & 0xFF));
    game.Put8(24, pp < 0 ? 1 : 0);
    game.Put8(28, Difficulty);
    game.Put16(30, ScenarioId);
    game.Put8(38, PlayerNation);
    game.Put8(39, EnemyNation);
    game.Put16(42, static_cast<std::uint16_t>(magnitude & 0xFFFF));
    game.Put16(44, EnemyProductionPoints);
    game.Put16(46, static_cast<std::uint16_t>(magnitude >> 16));
    game.Put16(52, MapNumber);
    game.Put8(55, PlayerUnitCount);
    game.Put8(56, EnemyUnitCount);
    add(game);

    SaveRecord score;
    score.Put8(3, ObjectiveBlocks[1].ObjectiveProgress);
    score.Put16(42, MissionScore);
    score.Put16(44, EnemySpentPoints);
    add(score);

    const std::vector<std::uint8_t> loss = LossListBytes();
    for (std::size_t i = 0; i < LossRecords; ++i) {
        SaveRecord r;
        for (int k = 0; k < 12; ++k) r.PutField(LossOffsets[k], LossWord[k], loss[12 * i + size_t(k)]);
        add(r);
    }

    SaveRecord camp;
    camp.Put16(0, CampaignState.CampaignId);
    camp.Put8(2, CampaignState.CampaignNumber);
    camp.Put8(3, CampaignState.MissionNumber);
    const std::string name = CampaignState.CampaignName.Str();
    camp.Put8(6, static_cast<std::uint8_t>(name.size()));
    for (std::size_t i = 0; i < name.size(); ++i) camp.Put8(7 + int(i), static_cast<std::uint8_t>(name[i]));
    camp.Put16(42, CampaignState.CarriedPoints);
    camp.Put16(44, CampaignState.CampaignScore);
    camp.Put8(49, CampaignState.CampaignFinished);
    camp.Put16(52, CampaignState.CampaignSpare);
    add(camp);
    for (int k = 1; k <= int(CampaignMissionRecords); ++k) {
        SaveRecord r;
        const CampaignMissionEntry& e = CampaignState.CampaignMissions[k];
        r.Put8(2, e.Result);
        r.Put16(42, e.Score);
        r.Put16(52, e.Maximum);
        add(r);
    }

    for (std::size_t i = 0; i < PortRecords; ++i) {
        SaveRecord r;
        const int a = int(2 * i + 1), b = int(2 * i + 2);
        if (PortList[a].X != 0) {
            r.Put8(40, PortList[a].Owner);
            r.Put16(42, PortList[a].StartOwner);
            r.Put8(2, PortList[a].PortClass);
            r.Put8(49, PortList[a].PlayerHeld);
        }
        if (b <= MaxPorts && PortList[b].X != 0) {
            r.Put16(44, PortList[b].Owner);
            r.Put8(46, PortList[b].StartOwner);
            r.Put8(3, PortList[b].PortClass);
            r.Put8(54, PortList[b].PlayerHeld);
        }
        add(r);
    }

    for (int i = 0; i < int(MarkerRecords); ++i) {
        SaveRecord r;
        const WreckEntry& w = WreckList[i];
        r.Put8(2, w.X);
        r.Put8(3, w.Y);
        r.Put16(42, w.SavedClass);
        r.Put16(44, i == 0 ? 0 : TerrainAt(w.X, w.Y));
        add(r);
    }

    for (int c = 1; c <= TechCategoryMax; ++c) {
        SaveRecord r;
        for (int k = 0; k < 5; ++k) {
            r.PutField(PlayerTechOffsets[k], PlayerTechWord[k], TechBonusTable[1][c][k]);
            r.PutField(EnemyTechOffsets[k], EnemyTechWord[k], TechBonusTable[2][c][k]);
        }
        add(r);
    }

    for (int slot = 1; slot <= PlayerUnitCount; ++slot) AppendUnit(out, static_cast<UnitId>(PlayerIdBase + slot));
    for (int slot = 1; slot <= EnemyUnitCount; ++slot) AppendUnit(out, static_cast<UnitId>(EnemyIdBase + slot));
    return out;
}

std::vector<std::uint8_t> EncodeSaveGame() { return EncodeSaveGame(TurnNumber); }

void WriteSaveGameFile(const std::string& path, std::uint16_t turn) {
    kit::WriteFileAtomic(path, EncodeSaveGame(turn));
}

void WriteSaveGameFile(const std::string& path) { WriteSaveGameFile(path, TurnNumber); }

std::string CheckSaveGame(const std::vector<std::uint8_t>& bytes) {
    SaveLayout layout;
    return SplitSaveGame(bytes, layout);
}

std::string ReadSaveGameFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = kit::ReadFileBytes(path, (FixedSaveRecords + 4 * SideSlots) * UnitRecordSizeFor(SpaceMode != 0));
    } catch (const kit::FileError& e) {
        return e.what();
    }
    SaveLayout layout;
    if (std::string wrong = SplitSaveGame(bytes, layout); !wrong.empty()) return Problem(path, wrong);

    GameStateSnapshot before;
    try {
        ClearGameState();
        const SaveRecord& game = layout.fixed[0];
        GameType = game.Get8(2);
        TurnNumber = static_cast<std::uint16_t>(game.Get8(3) | (game.Get8(4) << 8));
        ScenarioRecordNumber = static_cast<std::uint16_t>(game.Get8(23) | (game.Get8(5) << 8));
        Difficulty = game.Get8(28);
        ScenarioId = game.Get16(30);
        const long magnitude = long(game.Get16(42)) | (long(game.Get16(46)) << 16);
        PlayerProductionPoints = static_cast<std::int32_t>(game.Get8(24) == 1 ? -magnitude : magnitude);
        EnemyProductionPoints = game.Get16(44);
        MapNumber = game.Get16(52);
        PlayerNation = game.Get8(38);
        EnemyNation = game.Get8(39);
        PlayerUnitCount = game.Get8(55);
        EnemyUnitCount = game.Get8(56);
        AiGroupCount = game.Get8(22);

        // The map again from its object file and checked against the saved cells before any
        // picture changes; then the scenario record, and the saved state over both.
        ClearMapLayers();
        if (!IN80_INIC_OSTRVA_ZONA_LUKA(MapNumber)) throw std::runtime_error("its map cannot be read");
        if (std::string wrong = CheckOnMap(layout); !wrong.empty()) throw std::runtime_error(wrong);
        if (!LoadScenarioRecord(ScenarioRecordNumber)) throw std::runtime_error("its scenario record cannot be read");
        RestoreFixedRecords(layout);
        RestoreUnits(layout);
        DropSavedCornerCounts();
        LoadTerrainTexture(CurrentMission.GeographyNumber);
        DrawGeographyLabels(CurrentMission.GeographyNumber);
    } catch (const std::exception& e) {
        before.Restore();
        return Problem(path, e.what());
    }
    return {};
}

std::string ProposedSaveName(std::uint16_t turn) {
    std::string prefix;
    if (GameType == 3) {
        static const char* const prefixes[] = {"Cm_US_", "Cm_GER_", "Cm_UK_", "Cm_JA_"};
        if (PlayerNation >= 1 && PlayerNation <= 4) prefix = prefixes[PlayerNation - 1];
    }
    std::string name = (prefix + CurrentMission.Title.Str()).substr(0, 33);
    name = (name + " T").substr(0, 35);
    return name + std::to_string(turn);
}

std::string SaveFileNameFor(const std::string& chosen) {
    const std::filesystem::path p(chosen);
    std::string base = LowerCase(p.filename().string());
    if (base.size() < 4 || base.compare(base.size() - 4, 4, ".sav") != 0) base += ".sav";
    return (p.parent_path() / base).string();
}
