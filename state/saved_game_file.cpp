#include "state/saved_game_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <type_traits>

#include "platform/data_path.h"
#include "platform/files.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/cell_chain.h"
#include "state/engine_calls.h"
#include "state/game_globals.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/losses.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_invariants.h"
#include "state/map_object_file.h"
#include "state/map_objects.h"
#include "state/mission_setup.h"
#include "state/objectives.h"
#include "state/range_masks.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/tech_bonus.h"
#include "state/unit_object_fields.h"
#include "state/unit_types.h"

namespace {

constexpr std::size_t LossBytes = 2 + 2 * 101;  // count, reserved byte, 101 (type, side) pairs
constexpr std::size_t LossSliceBytes = 12;      // the bytes of the loss list one record carries
constexpr std::uint16_t NoMarkerBackground = 65000;
static_assert(LossRecordCount * LossSliceBytes == LossBytes);

std::size_t RecordSize() { return UnitRecordSizeFor(SpaceMode != 0); }

// The fixed records are laid out by their naval offsets. The space layout stores the word at 30
// as one byte at 29 and every field from 32 on two bytes lower.
constexpr std::size_t NarrowWordAt = 30;
constexpr std::size_t SpaceNarrowByteAt = 29;

template <typename Codec>
class SaveFields {
public:
    SaveFields(Codec& c, bool space) : c_(c), space_(space) {}

    template <typename V>
    void u8(std::size_t at, const char* name, V& v, FieldCheck check = {}) {
        c_.u8(Place(at), name, v, check);
    }
    template <typename V>
    void u16(std::size_t at, const char* name, V& v, FieldCheck check = {}) {
        if (space_ && at == NarrowWordAt)
            c_.u16as8(SpaceNarrowByteAt, name, v, check);
        else
            c_.u16(Place(at), name, v, check);
    }
    // A byte the naval layout holds in a word field.
    template <typename V>
    void u8as16(std::size_t at, const char* name, V& v, FieldCheck check = {}) {
        if (space_ && at == NarrowWordAt)
            c_.u8(SpaceNarrowByteAt, name, v, check);
        else
            c_.u8as16(Place(at), name, v, check);
    }
    template <typename S>
    void str(std::size_t at, const char* name, S& s) {
        c_.str(Place(at), name, s);
    }

private:
    std::size_t Place(std::size_t at) const {
        if (!space_ || at < NarrowWordAt) return at;
        return at == NarrowWordAt ? SpaceNarrowByteAt : at - 2;
    }
    Codec& c_;
    bool space_;
};

// ---- the field lists, one per record ----

// The game record's fields as the file holds them. Turns above 255, record numbers above 255
// and points above 65535 keep their high parts in bytes the layout leaves zero, so files
// written before read the same.
struct GameFields {
    std::uint8_t GameType = 0;
    std::uint8_t TurnNumber = 0;
    std::uint8_t TurnNumberHigh = 0;
    std::uint8_t ScenarioRecordNumberHigh = 0;
    std::uint8_t AiGroupCount = 0;
    std::uint8_t ScenarioRecordNumber = 0;
    std::uint8_t PointsNegative = 0;
    std::uint8_t Difficulty = 0;
    std::uint16_t ScenarioId = 0;
    std::uint8_t PlayerNation = 0;
    std::uint8_t EnemyNation = 0;
    std::uint16_t PlayerProductionPoints = 0;  // the magnitude's low word
    std::uint16_t EnemyProductionPoints = 0;
    std::uint16_t PlayerProductionPointsHigh = 0;
    std::uint16_t MapNumber = 0;
    std::uint8_t PlayerUnitCount = 0;
    std::uint8_t EnemyUnitCount = 0;
};

template <typename F, typename G>
void WalkGame(F& f, G& g) {
    const long nations = NationCount();
    f.u8(2, "GameType", g.GameType, {1, 3});
    f.u8(3, "TurnNumber", g.TurnNumber);
    f.u8(4, "TurnNumberHigh", g.TurnNumberHigh);
    f.u8(5, "ScenarioRecordNumberHigh", g.ScenarioRecordNumberHigh);
    f.u8(22, "AiGroupCount", g.AiGroupCount, {0, MaxAiGroups});
    f.u8(23, "ScenarioRecordNumber", g.ScenarioRecordNumber);
    f.u8(24, "PointsNegative", g.PointsNegative, {0, 1});
    f.u8(28, "Difficulty", g.Difficulty);
    f.u16(30, "ScenarioId", g.ScenarioId);
    f.u8(38, "PlayerNation", g.PlayerNation, {1, nations});
    f.u8(39, "EnemyNation", g.EnemyNation, {1, nations});
    f.u16(42, "PlayerProductionPoints", g.PlayerProductionPoints);
    f.u16(44, "EnemyProductionPoints", g.EnemyProductionPoints);
    f.u16(46, "PlayerProductionPointsHigh", g.PlayerProductionPointsHigh, {0, INT32_MAX >> 16});
    f.u16(52, "MapNumber", g.MapNumber, {1, 65535});
    f.u8(55, "PlayerUnitCount", g.PlayerUnitCount, {0, SideSlots});
    f.u8(56, "EnemyUnitCount", g.EnemyUnitCount, {0, SideSlots});
}

struct ScoreFields {
    std::uint8_t ObjectiveProgress = 0;  // of the player's objective block
    std::uint16_t MissionScore = 0;
    std::uint16_t EnemySpentPoints = 0;
};

template <typename F, typename S>
void WalkScore(F& f, S& s) {
    f.u8(3, "ObjectiveProgress", s.ObjectiveProgress);
    f.u16(42, "MissionScore", s.MissionScore);
    f.u16(44, "EnemySpentPoints", s.EnemySpentPoints);
}

// Twelve bytes of the loss list, the fourth to seventh in word fields.
using LossSlice = std::array<std::uint8_t, LossSliceBytes>;

template <typename F, typename L>
void WalkLoss(F& f, L& b) {
    f.u8(2, "Byte0", b[0]);
    f.u8(3, "Byte1", b[1]);
    f.u8(23, "Byte2", b[2]);
    f.u8as16(30, "Byte3", b[3]);
    f.u8as16(42, "Byte4", b[4]);
    f.u8as16(44, "Byte5", b[5]);
    f.u8as16(52, "Byte6", b[6]);
    f.u8(38, "Byte7", b[7]);
    f.u8(39, "Byte8", b[8]);
    f.u8(55, "Byte9", b[9]);
    f.u8(56, "Byte10", b[10]);
    f.u8(22, "Byte11", b[11]);
}

template <typename F, typename C>
void WalkCampaign(F& f, C& c) {
    f.u16(0, "CampaignId", c.CampaignId);
    f.u8(2, "CampaignNumber", c.CampaignNumber);
    f.u8(3, "MissionNumber", c.MissionNumber, {0, long(CampaignMissionRecordCount)});
    f.str(6, "CampaignName", c.CampaignName);
    f.u16(42, "CarriedPoints", c.CarriedPoints);
    f.u16(44, "CampaignScore", c.CampaignScore);
    f.u8(49, "CampaignFinished", c.CampaignFinished);
    f.u16(52, "CampaignSpare", c.CampaignSpare);
}

template <typename F, typename M>
void WalkCampaignMission(F& f, M& m) {
    f.u8(2, "Result", m.Result);
    f.u16(42, "Score", m.Score);
    f.u16(52, "Maximum", m.Maximum);
}

// Two ports a record: a = 2i + 1 and b = 2i + 2. A port the map lacks is stored as zeros.
template <typename F, typename P>
void WalkPorts(F& f, P& a, P& b) {
    f.u8(40, "FirstOwner", a.Owner, {0, ComputerOwner});
    f.u8as16(42, "FirstStartOwner", a.StartOwner, {0, ComputerOwner});
    f.u8(2, "FirstPortClass", a.PortClass, {0, OrdinaryPortClass});
    f.u8(49, "FirstPlayerHeld", a.PlayerHeld, {0, 1});
    f.u8as16(44, "SecondOwner", b.Owner, {0, ComputerOwner});
    f.u8(46, "SecondStartOwner", b.StartOwner, {0, ComputerOwner});
    f.u8(3, "SecondPortClass", b.PortClass, {0, OrdinaryPortClass});
    f.u8(54, "SecondPlayerHeld", b.PlayerHeld, {0, 1});
}

// What the map cell under a last-seen marker may hold: a terrain code the map decoder reads.
std::string MarkerCellProblem(long code) {
    if (IsUnitCode(code)) return "is a unit, not terrain";
    return UnitBackgroundProblem(code);
}

// One WreckList entry (entry 0 holds the count in X) and the map cell under it.
struct MarkerFields {
    WreckEntry entry;
    std::uint16_t MapCell = 0;
};

template <typename F, typename M>
void WalkMarker(F& f, M& m) {
    f.u8(2, "X", m.entry.X, {0, MapSide});
    f.u8(3, "Y", m.entry.Y, {0, MapSide});
    f.u16(42, "SavedClass", m.entry.SavedClass, {0, LastTerrainCode / 100});
    f.u16(44, "MapCell", m.MapCell, MarkerCellProblem);
}

// One category's bonuses of both sides, kinds 1..5 (armour, fire, speed, radar, fifth).
template <typename F, typename T>
void WalkTech(F& f, T& player, T& enemy) {
    f.u8(2, "PlayerArmour", player[0]);
    f.u8(3, "PlayerFire", player[1]);
    f.u8(23, "PlayerSpeed", player[2]);
    f.u8(28, "PlayerRadar", player[3]);
    f.u8as16(30, "PlayerFifth", player[4]);
    f.u8as16(42, "EnemyArmour", enemy[0]);
    f.u8(24, "EnemyFire", enemy[1]);
    f.u8as16(44, "EnemySpeed", enemy[2]);
    f.u8as16(52, "EnemyRadar", enemy[3]);
    f.u8(38, "EnemyFifth", enemy[4]);
}

// ---- running a field list ----

// Runs walk(codec) over the codec with the fixed records' layout.
template <typename Walk>
auto Fixed(Walk walk) {
    return [walk](auto& codec) mutable {
        SaveFields<std::remove_reference_t<decltype(codec)>> f(codec, SpaceMode != 0);
        walk(f);
    };
}

template <typename Walk>
std::vector<std::uint8_t> EncodeRecord(Walk walk) {
    FieldEncoder e{FieldWriter(RecordSize())};
    walk(e);
    return e.w.Take();
}

template <typename Walk>
std::vector<FieldValue> ListRecord(Walk walk) {
    FieldLister l;
    walk(l);
    return std::move(l.fields);
}

// Reads one record through its list; what is wrong with it, or "": a field outside what it may
// hold, or a byte that no field covers and is not 0 (a record is written from zeros).
template <typename Walk>
std::string DecodeRecord(const std::uint8_t* data, Walk walk) {
    const std::size_t rs = RecordSize();
    FieldDecoder d{FieldReader(data, rs)};
    walk(d);
    if (!d.problem.empty()) return d.problem;
    std::vector<bool> covered(rs, false);
    for (const FieldValue& v : ListRecord(walk))
        for (std::size_t k = 0; k < v.width; ++k) covered.at(v.offset + k) = true;
    for (std::size_t k = 0; k < rs; ++k)
        if (!covered[k] && data[k] != 0)
            return "byte " + std::to_string(k) + " holds " + std::to_string(data[k]) + " where no field lies";
    return "";
}

// ---- the game's state as the records hold it ----

GameFields GameOfState(std::uint16_t turn) {
    GameFields g;
    const long pp = PlayerProductionPoints;
    const unsigned long magnitude = static_cast<unsigned long>(std::labs(pp));
    g.GameType = GameType;
    g.TurnNumber = static_cast<std::uint8_t>(turn & 0xFF);
    g.TurnNumberHigh = static_cast<std::uint8_t>(turn >> 8);
    g.ScenarioRecordNumberHigh = static_cast<std::uint8_t>(ScenarioRecordNumber >> 8);
    g.AiGroupCount = AiGroupCount;
    g.ScenarioRecordNumber = static_cast<std::uint8_t>(ScenarioRecordNumber & 0xFF);
    g.PointsNegative = pp < 0 ? 1 : 0;
    g.Difficulty = Difficulty;
    g.ScenarioId = ScenarioId;
    g.PlayerNation = PlayerNation;
    g.EnemyNation = EnemyNation;
    g.PlayerProductionPoints = static_cast<std::uint16_t>(magnitude & 0xFFFF);
    g.EnemyProductionPoints = EnemyProductionPoints;
    g.PlayerProductionPointsHigh = static_cast<std::uint16_t>(magnitude >> 16);
    g.MapNumber = MapNumber;
    g.PlayerUnitCount = PlayerUnitCount;
    g.EnemyUnitCount = EnemyUnitCount;
    return g;
}

void RestoreGame(const GameFields& g) {
    GameType = g.GameType;
    TurnNumber = static_cast<std::uint16_t>(g.TurnNumber | (g.TurnNumberHigh << 8));
    ScenarioRecordNumber = static_cast<std::uint16_t>(g.ScenarioRecordNumber | (g.ScenarioRecordNumberHigh << 8));
    Difficulty = g.Difficulty;
    ScenarioId = g.ScenarioId;
    const long magnitude = long(g.PlayerProductionPoints) | (long(g.PlayerProductionPointsHigh) << 16);
    PlayerProductionPoints = static_cast<std::int32_t>(g.PointsNegative == 1 ? -magnitude : magnitude);
    EnemyProductionPoints = g.EnemyProductionPoints;
    MapNumber = g.MapNumber;
    PlayerNation = g.PlayerNation;
    EnemyNation = g.EnemyNation;
    PlayerUnitCount = g.PlayerUnitCount;
    EnemyUnitCount = g.EnemyUnitCount;
    AiGroupCount = g.AiGroupCount;
}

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

// A cell code as saved: the reach shown for the selected unit is not part of the game, so a
// range mark is left out.
std::uint16_t WithoutRangeMark(std::uint16_t code) {
    if (!IsTerrainCode(code) || SplitCellCode(code).Range == 0) return code;
    return static_cast<std::uint16_t>(code - RangeMarkStep);
}

// The unit's record as saved: its id, and on a last-seen marker's cell the marker's background.
UnitObject SavedUnit(UnitId id) {
    UnitObject u = UnitObjects[id];
    u.RecordId = id;
    const std::uint16_t marker = WreckBackground(id);
    if (marker != NoMarkerBackground) u.Background = marker;
    u.Background = WithoutRangeMark(u.Background);
    return u;
}

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& record) {
    out.insert(out.end(), record.begin(), record.end());
}

void AppendUnit(std::vector<std::uint8_t>& out, UnitId id) {
    const bool space = SpaceMode != 0;
    const UnitObject u = SavedUnit(id);
    Append(out, EncodeRecord([&](auto& c) { WalkUnitObject(c, u, space); }));
    if (!IsTwoCellType(u.TypeId)) return;
    // The companion record's list writes only the fields of the second cell.
    const UnitObject part = SavedUnit(CompanionIdOf(id));
    Append(out, EncodeRecord([&](auto& c) { WalkUnitObject(c, part, space, true); }));
}

// ---- reading ----

// The file's records decoded, for the reader and the checks alike.
struct SaveLayout {
    GameFields game;
    ScoreFields score;
    std::array<LossSlice, LossRecordCount> loss{};
    CampaignStateRecord campaign;
    std::array<std::array<PortRecord, 2>, PortRecordCount> ports{};
    std::array<MarkerFields, MarkerRecordCount> markers{};
    std::array<std::array<TechBonusBytes, 2>, TechRecordCount> tech{};
    std::vector<UnitObject> units;  // in file order, companions after their ship
};

std::string Problem(const std::string& path, const std::string& what) { return path + ": " + what; }

// The name of record k of the fixed records, for messages and the field lists.
std::string FixedRecordName(std::size_t k) {
    if (k == GameRecordIndex) return "game";
    if (k == ScoreRecordIndex) return "score";
    if (k < CampaignRecordIndex) return "loss " + std::to_string(k - FirstLossRecordIndex);
    if (k == CampaignRecordIndex) return "campaign";
    if (k < FirstPortRecordIndex) return "campaign mission " + std::to_string(k - CampaignRecordIndex);
    if (k < FirstMarkerRecordIndex) return "port " + std::to_string(k - FirstPortRecordIndex);
    if (k < FirstTechRecordIndex) return "marker " + std::to_string(k - FirstMarkerRecordIndex);
    return "technology " + std::to_string(k - FirstTechRecordIndex + 1);
}

// Runs record k's field list over the layout with the given codec-runner: the one place that
// says which list reads which record.
template <typename Run>
auto RunFixedRecord(std::size_t k, SaveLayout& l, Run run) {
    if (k == GameRecordIndex) return run(Fixed([&](auto& f) { WalkGame(f, l.game); }));
    if (k == ScoreRecordIndex) return run(Fixed([&](auto& f) { WalkScore(f, l.score); }));
    if (k < CampaignRecordIndex)
        return run(Fixed([&, i = k - FirstLossRecordIndex](auto& f) { WalkLoss(f, l.loss[i]); }));
    if (k == CampaignRecordIndex) return run(Fixed([&](auto& f) { WalkCampaign(f, l.campaign); }));
    if (k < FirstPortRecordIndex)
        return run(Fixed([&, m = int(k - CampaignRecordIndex)](auto& f) {
            WalkCampaignMission(f, l.campaign.CampaignMissions[m]);
        }));
    if (k < FirstMarkerRecordIndex)
        return run(Fixed([&, i = k - FirstPortRecordIndex](auto& f) { WalkPorts(f, l.ports[i][0], l.ports[i][1]); }));
    if (k < FirstTechRecordIndex)
        return run(Fixed([&, i = k - FirstMarkerRecordIndex](auto& f) { WalkMarker(f, l.markers[i]); }));
    return run(Fixed([&, i = k - FirstTechRecordIndex](auto& f) { WalkTech(f, l.tech[i][0], l.tech[i][1]); }));
}

// The game's state in the fixed records' form.
SaveLayout LayoutOfState(std::uint16_t turn) {
    SaveLayout l;
    l.game = GameOfState(turn);
    l.score = {ObjectiveBlocks[1].ObjectiveProgress, MissionScore, EnemySpentPoints};
    const std::vector<std::uint8_t> loss = LossListBytes();
    for (std::size_t i = 0; i < LossRecordCount; ++i)
        for (std::size_t k = 0; k < LossSliceBytes; ++k) l.loss[i][k] = loss[LossSliceBytes * i + k];
    l.campaign = CampaignState;
    for (std::size_t i = 0; i < PortRecordCount; ++i) {
        const int a = int(2 * i + 1), b = int(2 * i + 2);
        if (PortList[a].X != 0) l.ports[i][0] = PortList[a];
        if (b <= MaxPorts && PortList[b].X != 0) l.ports[i][1] = PortList[b];
    }
    for (std::size_t i = 0; i < MarkerRecordCount; ++i) {
        const WreckEntry& w = WreckList[int(i)];
        l.markers[i] = {w, i == 0 ? std::uint16_t(0) : WithoutRangeMark(TerrainAt(w.X, w.Y))};
    }
    for (std::size_t c = 0; c < TechRecordCount; ++c) {
        l.tech[c][0] = TechBonusTable[1][int(c + 1)];
        l.tech[c][1] = TechBonusTable[2][int(c + 1)];
    }
    return l;
}

// Splits and checks the bytes; what is wrong, or empty.
std::string SplitSaveGame(const std::vector<std::uint8_t>& bytes, SaveLayout& layout) {
    const std::size_t rs = RecordSize();
    const bool space = SpaceMode != 0;
    if (bytes.size() % rs != 0)
        return "the file is " + std::to_string(bytes.size()) + " bytes, not a whole number of " + std::to_string(rs) +
               "-byte records";
    const std::size_t records = bytes.size() / rs;
    if (records < FixedSaveRecords) return "the file holds " + std::to_string(records) + " records, too few for a game";
    for (std::size_t k = 0; k < FixedSaveRecords; ++k) {
        const std::string wrong =
            RunFixedRecord(k, layout, [&](auto walk) { return DecodeRecord(bytes.data() + k * rs, walk); });
        if (!wrong.empty()) return "the " + FixedRecordName(k) + " record: " + wrong;
    }
    const GameFields& game = layout.game;
    const int recordNumber = game.ScenarioRecordNumber | (game.ScenarioRecordNumberHigh << 8);
    ScenarioRecord scenario;
    if (recordNumber == 0 || !ReadScenarioRecord(static_cast<std::size_t>(recordNumber), scenario))
        return "the scenario record " + std::to_string(recordNumber) + " is not in the scenario list";
    if (scenario.ScenarioId != game.ScenarioId)
        return "the scenario record " + std::to_string(recordNumber) + " is not the saved scenario";
    if (!kit::DataPath::Exists(MapObjectFileName(game.MapNumber)))
        return "the map " + std::to_string(game.MapNumber) + " does not exist";
    // The loss list's count and the marker count index tables.
    if (layout.loss[0][0] > 101) return "the loss count is too large";
    if (layout.markers[0].entry.X > MarkerRecordCount - 1) return "the marker count is too large";
    // The last port record's second half would be port 26, beyond the port list.
    const PortRecord& beyond = layout.ports[PortRecordCount - 1][1];
    if (beyond.Owner != 0 || beyond.StartOwner != 0 || beyond.PortClass != 0 || beyond.PlayerHeld != 0)
        return "a port index lies beyond 25";
    // The unit records: each side's slots in order, a two-cell ship followed by its companion.
    std::size_t next = FixedSaveRecords;
    const UnitId bases[2] = {PlayerIdBase, EnemyIdBase};
    const int counts[2] = {game.PlayerUnitCount, game.EnemyUnitCount};
    auto read = [&](UnitId id, bool companion) -> std::string {
        if (next >= records)
            return companion ? "the file ends before a ship's second cell" : "the file ends before its last unit";
        UnitObject u;
        const std::string wrong =
            DecodeRecord(bytes.data() + next * rs, [&](auto& c) { WalkUnitObject(c, u, space, companion); });
        ++next;
        if (u.RecordId != id) return "the unit record " + std::to_string(u.RecordId) + " is out of place";
        if (!wrong.empty()) return "the unit record " + std::to_string(id) + ": " + wrong;
        layout.units.push_back(u);
        return "";
    };
    for (int side = 0; side < 2; ++side) {
        for (int slot = 1; slot <= counts[side]; ++slot) {
            const UnitId id = static_cast<UnitId>(bases[side] + slot);
            if (std::string wrong = read(id, false); !wrong.empty()) return wrong;
            if (!IsTwoCellType(layout.units.back().TypeId)) continue;
            if (std::string wrong = read(CompanionIdOf(id), true); !wrong.empty()) return wrong;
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
    const int count = layout.markers[0].entry.X;
    for (int i = 1; i <= count; ++i) {
        const MarkerFields& m = layout.markers[size_t(i)];
        const int x = m.entry.X, y = m.entry.Y;
        if (x * y == 0) continue;
        if (!onMap(x, y)) return "a last-seen marker lies off the map";
    }
    return {};
}

void RestoreFixedRecords(const SaveLayout& layout) {
    ObjectiveBlocks[1].ObjectiveProgress = layout.score.ObjectiveProgress;
    MissionScore = layout.score.MissionScore;
    EnemySpentPoints = layout.score.EnemySpentPoints;

    std::vector<std::uint8_t> loss(LossBytes, 0);
    for (std::size_t i = 0; i < LossRecordCount; ++i)
        for (std::size_t k = 0; k < LossSliceBytes; ++k) loss[LossSliceBytes * i + k] = layout.loss[i][k];
    SetLossListBytes(loss);

    CampaignState = layout.campaign;

    // Ports, two to a record; each restored port's cell shows its owner again.
    auto restorePort = [](int p, const PortRecord& saved) {
        PortRecord& port = PortList[p];
        port.Owner = saved.Owner;
        port.StartOwner = saved.StartOwner;
        port.PortClass = saved.PortClass;
        port.PlayerHeld = saved.PlayerHeld;
        if (port.X == 0 || !IsOnGrid(port.X, port.Y)) return;
        const bool major = saved.PortClass == MajorPortClass, player = saved.Owner == PlayerOwner;
        MapCells[port.X][port.Y] = static_cast<MapCellCode>(major ? (player ? 3700 : 3800) : (player ? 3900 : 4000));
    };
    for (std::size_t i = 0; i < PortRecordCount; ++i) {
        const int a = int(2 * i + 1), b = int(2 * i + 2);
        if (layout.ports[i][0].Owner != 0) restorePort(a, layout.ports[i][0]);
        if (b <= MaxPorts && layout.ports[i][1].Owner != 0) restorePort(b, layout.ports[i][1]);
    }

    for (std::size_t i = 0; i < MarkerRecordCount; ++i) WreckList[int(i)] = layout.markers[i].entry;

    for (std::size_t c = 0; c < TechRecordCount; ++c) {
        TechBonusTable[1][int(c + 1)] = layout.tech[c][0];
        TechBonusTable[2][int(c + 1)] = layout.tech[c][1];
    }
}

// Copies the unit records back and puts every placed unit on its cell. Units sharing a cell (an
// aircraft back over its carrier) stand as their backgrounds chain them, whatever their order in
// the file: the cell names the one that no other unit there stands beneath.
void RestoreUnits(const SaveLayout& layout) {
    std::vector<UnitId> placed;
    for (std::size_t i = 0; i < layout.units.size(); ++i) {
        const UnitObject& u = layout.units[i];
        UnitObjects[u.RecordId] = u;
        // A unit not yet placed (an aircraft waiting for its cell) stands on no cell.
        if (u.InUse && u.X != 0) placed.push_back(u.RecordId);
        if (!IsTwoCellType(u.TypeId)) continue;
        const UnitObject& stored = layout.units[++i];
        UnitObject& c = UnitObjects[stored.RecordId];
        if (u.InUse) {
            c.X = stored.X;
            c.Y = stored.Y;
            if (c.X != 0) placed.push_back(stored.RecordId);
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
    for (const UnitId id : placed) {
        const UnitObject& u = UnitObjects[id];
        const bool beneath = std::any_of(placed.begin(), placed.end(), [&](UnitId other) {
            const UnitObject& o = UnitObjects[other];
            return other != id && o.X == u.X && o.Y == u.Y && o.Background == id;
        });
        if (!beneath) MapCells[u.X][u.Y] = id;
    }
}

// Each last-seen marker's cell gets its saved code back at the bottom of its chain, under a
// unit standing there: a hidden ship on its own marker covers the marker again, which shows
// once the ship moves on.
void RestoreMarkerCells(const SaveLayout& layout) {
    const int count = layout.markers[0].entry.X;
    for (int i = 1; i <= count; ++i) {
        const MarkerFields& m = layout.markers[std::size_t(i)];
        if (m.entry.X * m.entry.Y != 0) BottomTerrainWord(m.entry.X, m.entry.Y) = m.MapCell;
    }
}

// Where two saved games first differ, by record and byte; "" when they are the same.
std::string FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a == b) return "";
    const std::size_t rs = RecordSize();
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    const std::size_t p = static_cast<std::size_t>(at.first - a.begin()), k = p / rs;
    const std::string name =
        k < FixedSaveRecords ? "the " + FixedRecordName(k) + " record" : "record " + std::to_string(k);
    return name + ", byte " + std::to_string(p % rs);
}

// A saved game keeps no overlay: the counts the saved codes carry go, and the corner pieces of
// the diagonal two-cell ships are placed again by their own rule, which counts them afresh.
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
    // A unit standing over another keeps that unit's id: the marker lies at the bottom.
    if (!IsTerrainCode(u.Background)) return NoMarkerBackground;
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
    SaveLayout layout = LayoutOfState(turn);
    for (std::size_t k = 0; k < FixedSaveRecords; ++k)
        Append(out, RunFixedRecord(k, layout, [](auto walk) { return EncodeRecord(walk); }));
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) AppendUnit(out, static_cast<UnitId>(PlayerIdBase + slot));
    for (int slot = 1; slot <= EnemyUnitCount; ++slot) AppendUnit(out, static_cast<UnitId>(EnemyIdBase + slot));
    return out;
}

std::vector<std::uint8_t> EncodeSaveGame() { return EncodeSaveGame(TurnNumber); }

void WriteSaveGameFile(const std::string& path, std::uint16_t turn) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = EncodeSaveGame(turn);
    } catch (const std::exception& e) {
        throw kit::FileError(path, std::string("the game cannot be saved: ") + e.what());
    }
    kit::WriteFileAtomic(path, bytes);
}

void WriteSaveGameFile(const std::string& path) { WriteSaveGameFile(path, TurnNumber); }

std::string CheckSaveGame(const std::vector<std::uint8_t>& bytes) {
    SaveLayout layout;
    return SplitSaveGame(bytes, layout);
}

std::vector<SaveRecordFields> ListSaveGameFields(const std::vector<std::uint8_t>& bytes) {
    std::vector<SaveRecordFields> out;
    const std::size_t rs = RecordSize();
    const bool space = SpaceMode != 0;
    const std::size_t records = bytes.size() / rs;
    SaveLayout layout;
    auto list = [&](std::size_t k, const std::string& name, auto walk) {
        FieldDecoder d{FieldReader(bytes.data() + k * rs, rs)};
        walk(d);
        out.push_back({name, ListRecord(walk)});
    };
    for (std::size_t k = 0; k < FixedSaveRecords && k < records; ++k)
        RunFixedRecord(k, layout, [&](auto walk) { list(k, FixedRecordName(k), walk); });
    // The units as the game record counts them, each two-cell ship followed by its companion.
    std::size_t next = FixedSaveRecords;
    const int counts[2] = {layout.game.PlayerUnitCount, layout.game.EnemyUnitCount};
    for (int side = 0; side < 2; ++side)
        for (int slot = 1; slot <= counts[side] && next < records; ++slot) {
            UnitObject u;
            list(next++, "", [&](auto& c) { WalkUnitObject(c, u, space); });
            out.back().record = "unit " + std::to_string(u.RecordId);
            if (!IsTwoCellType(u.TypeId) || next >= records) continue;
            UnitObject part;
            list(next++, "", [&](auto& c) { WalkUnitObject(c, part, space, true); });
            out.back().record = "companion " + std::to_string(part.RecordId);
        }
    return out;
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
        RestoreGame(layout.game);

        // The map again from its object file and checked against the saved cells before any
        // picture changes; then the scenario record, and the saved state over both.
        ClearMapLayers();
        if (!IN80_INIC_OSTRVA_ZONA_LUKA(MapNumber)) throw std::runtime_error("its map cannot be read");
        if (std::string wrong = CheckOnMap(layout); !wrong.empty()) throw std::runtime_error(wrong);
        if (!LoadScenarioRecord(ScenarioRecordNumber)) throw std::runtime_error("its scenario record cannot be read");
        RestoreFixedRecords(layout);
        RestoreUnits(layout);
        RestoreMarkerCells(layout);
        DropSavedCornerCounts();
        PlaceCornerPiecesOfDiagonalShips();
        // What loads must be a game the rules can play and that saves again as it was read.
        if (std::string broken = MapInvariantViolation(); !broken.empty())
            throw std::runtime_error("its map is not consistent: " + broken);
        if (std::string differs = FirstDifference(EncodeSaveGame(TurnNumber), bytes); !differs.empty())
            throw std::runtime_error("it does not save again as it was read: " + differs);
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
