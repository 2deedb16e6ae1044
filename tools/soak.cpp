// The soak player: plays shipped missions headless on the virtual clock with the real rules and
// the real game screen. The computer side plays by its own phase; the player side is a simple
// script: every player unit in turn, as the turn cycle selects it, is sent by a right click on the
// map to the cell of its shown reach nearest the closest computer unit it has seen or port that is
// not the player's, and stands when there is none. After every order the map invariants are
// checked; a broken invariant, a range error, an exception or a step that runs too long stops the
// mission and is named with the scenario, the turn and the unit.
//
//   soak [--data DIR] [--space] (--scenario N ... | --all | --load FILE) [--turns T] [--seed S] [--save FILE]
//   soak [--data DIR] [--space] --resave FILE OUT
//
// --space plays the space program's missions (its data tree, its unit types and 42-pixel cells),
// and with --load or --resave reads and writes the space layout of saved games.
//
// --save writes a saved game of the last mission where it stopped, as the turn report's SAVE GAME
// does at the start of a turn; --load plays on from a saved game for T more turns. --resave loads
// a saved game as the menu's LOAD GAME does, checks the map invariants of the loaded game, and
// saves it again to OUT at once: the two files must be the same byte for byte.
//
// One line per mission, then "<n> missions, <n> ended, <n> broken"; the exit code is 0 only when
// none broke.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "battle/ai_groups.h"
#include "battle/ai_zones.h"
#include "battle/combat.h"
#include "battle/contacts.h"
#include "battle/enemy_turn.h"
#include "battle/movement.h"
#include "battle/turn_cycle.h"
#include "battle/victory.h"
#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "state/cell_chain.h"
#include "state/checked_array.h"
#include "state/display_mode.h"
#include "state/game_globals.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_invariants.h"
#include "state/map_objects.h"
#include "state/mission_setup.h"
#include "state/random.h"
#include "state/saved_game_file.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tools/naval_sprite_setup.h"

namespace {

// A single move or computer phase may take this long before the run counts as hung.
constexpr std::int64_t WatchdogVirtualMs = 60'000;
constexpr std::int64_t WatchdogRealMs = 10'000;
// Every mission's virtual day starts at 10:00 plus the seed, so a seed fixes every draw seeded
// from the clock: the time of day and the 32-bit millisecond tick count. The virtual clock never
// runs back, so each mission starts a whole number of periods later, where both readings repeat:
// a period is a whole number of days and of 2^32 ms.
constexpr std::int64_t ClockStartMs = 36'000'000;
constexpr std::int64_t DayMs = 86'400'000;
constexpr std::int64_t ClockPeriodMs = (std::int64_t{1} << 32) * (DayMs / 1024);  // 86'400'000 = 1024 * 84'375
static_assert(ClockPeriodMs % DayMs == 0);
// The game screen runs at 1024 x 768, entry 12 of the resolution table, with a view of 12 x 12,
// wide enough for a whole reach around a centred unit.
constexpr int ScreenWidth = 1024, ScreenHeight = 768;
constexpr int ScreenSlot = 12, ScreenViewCols = 12, ScreenViewRows = 12;

struct Options {
    std::string data = ".";
    bool space = false;
    std::vector<int> records;
    bool all = false;
    int turns = 300;
    std::int64_t seed = 0;
    std::string save;    // a saved game written where the last mission stopped
    std::string load;    // a saved game played on from, instead of a scenario
    std::string resave;  // a saved game loaded and saved again to resaveTo
    std::string resaveTo;
};

[[noreturn]] void Usage(const std::string& why) {
    std::fprintf(stderr,
                 "soak: %s\nusage: soak [--data DIR] [--space] (--scenario N ... | --all | --load FILE) [--turns T] "
                 "[--seed S] [--save FILE]\n       soak [--data DIR] [--space] --resave FILE OUT\n",
                 why.c_str());
    std::exit(2);
}

Options ParseArguments(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(a + " wants a value");
            return argv[++i];
        };
        try {
            if (a == "--data")
                o.data = value();
            else if (a == "--scenario")
                o.records.push_back(std::stoi(value()));
            else if (a == "--all")
                o.all = true;
            else if (a == "--space")
                o.space = true;
            else if (a == "--turns")
                o.turns = std::stoi(value());
            else if (a == "--seed")
                o.seed = std::stoll(value());
            else if (a == "--save")
                o.save = value();
            else if (a == "--load")
                o.load = value();
            else if (a == "--resave") {
                o.resave = value();
                o.resaveTo = value();
            } else
                Usage("unknown argument " + a);
        } catch (const std::logic_error&) {
            Usage("not a number after " + a);
        }
    }
    if (!o.load.empty() && (o.all || !o.records.empty())) Usage("--load plays its saved game, not a scenario");
    if (!o.resave.empty() && (o.all || !o.records.empty() || !o.load.empty() || !o.save.empty()))
        Usage("--resave loads and saves one saved game, nothing else");
    if (!o.all && o.records.empty() && o.load.empty() && o.resave.empty()) Usage("name a scenario, --all or --load");
    if (o.turns < 1) Usage("--turns must be at least 1");
    return o;
}

// What a step is doing, for the real-time watchdog, which can only stop the process.
class Watchdog {
public:
    Watchdog() : thread_([this] { Watch(); }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void Begin(const std::string& what) {
        std::lock_guard lock(mutex_);
        what_ = what;
        started_ = Now();
        running_ = true;
    }
    void End() { running_ = false; }

private:
    static std::int64_t Now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Watch() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!running_) continue;
            std::lock_guard lock(mutex_);
            if (running_ && Now() - started_ > WatchdogRealMs) {
                std::fprintf(stdout, "BROKEN %s: watchdog, more than %lld ms of real time\n", what_.c_str(),
                             static_cast<long long>(WatchdogRealMs));
                std::fflush(stdout);
                std::_Exit(3);
            }
        }
    }
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    std::string what_;
    std::int64_t started_ = 0;
    std::thread thread_;
};

struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct MissionTally {
    int moves = 0;
    int shots = 0;
};

int Distance(int x1, int y1, int x2, int y2) { return std::max(std::abs(x1 - x2), std::abs(y1 - y2)); }

// The script's target: the nearest computer unit the player has seen, or the nearest port that
// is not the player's; false when there is neither.
bool FindTarget(const UnitObject& u, int& tx, int& ty) {
    int best = 1 << 30;
    auto consider = [&](int x, int y) {
        if (x == 0 || y == 0) return;
        const int d = Distance(u.X, u.Y, x, y);
        if (d < best) {
            best = d;
            tx = x;
            ty = y;
        }
    };
    for (int s = 1; s <= SideSlots; ++s) {
        const UnitObject& e = UnitObjects[static_cast<UnitId>(EnemyIdBase + s)];
        if (e.InUse && e.Visible) consider(e.X, e.Y);
    }
    for (int p = 1; p <= PortList[0].X && p <= MaxPorts; ++p)
        if (PortList[p].Owner != 1) consider(PortList[p].X, PortList[p].Y);
    return best != (1 << 30);
}

bool InView(int x, int y) { return x > ScrollX && x <= ScrollX + ViewCols && y > ScrollY && y <= ScrollY + ViewRows; }
int PixelOfColumn(int x) { return (x - ScrollX - 1) * TileSize + TileSize / 2; }
int PixelOfRow(int y) { return (y - ScrollY - 1) * TileSize + TileSize / 2; }

// The free cell of the shown reach, in view, nearest to the target (the farthest from the unit
// among equals); false when the reach shows no such cell.
bool ReachCellToward(const UnitObject& u, int tx, int ty, int& cx, int& cy) {
    int best = 1 << 30, far = -1;
    const int r = std::min<int>(u.Speed, 10);
    for (int x = u.X - r; x <= u.X + r; ++x)
        for (int y = u.Y - r; y <= u.Y + r; ++y) {
            if ((x == u.X && y == u.Y) || !IsOnMap(x, y) || !InView(x, y) || !IsTerrainCode(MapCells[x][y])) continue;
            DecodeTerrainCell(x, y);
            if (DecodedCell.RangeMark != 1) continue;
            const int d = Distance(x, y, tx, ty), away = Distance(x, y, u.X, u.Y);
            if (d < best || (d == best && away > far)) {
                best = d;
                far = away;
                cx = x;
                cy = y;
            }
        }
    return best != (1 << 30);
}

// Range marks belong to the shown reach of the selected unit only: one farther from it than its
// reach was left behind.
std::string StrayRangeMark() {
    const bool shown = SelectedUnit != 0 && IsPlayerUnit(SelectedUnit) && UnitObjects[SelectedUnit].InUse &&
                       UnitObjects[SelectedUnit].X != 0 && !MissionOver;
    const UnitObject& u = UnitObjects[shown ? SelectedUnit : PlayerIdBase + 1];
    const int r = std::min<int>(u.Speed, 10);
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) {
            // Read straight from a terrain cell: this runs over the whole map after every step. The
            // range mark is the tens digit's upper half (RangeMarkStep).
            const MapCellCode top = MapCells[x][y];
            if ((IsTerrainCode(top) ? top : BottomTerrainCode(x, y)) % 100 < RangeMarkStep) continue;
            if (shown && Distance(x, y, u.X, u.Y) <= r) continue;
            return "a range mark is left at " + std::to_string(x) + "," + std::to_string(y) +
                   (shown ? " outside the reach of unit " + std::to_string(SelectedUnit) : " with no unit selected");
        }
    return "";
}

// A player unit that may still take an order this turn.
bool MayAct(UnitId id) {
    if (!IsPlayerUnit(id) || IsCompanionId(id)) return false;
    const UnitObject& u = UnitObjects[id];
    return u.InUse && !u.Acted && u.X != 0 && u.Y != 0;
}

// The next player unit to act: the selected one when it may still act, else the first slot in
// use on the map that has not acted.
UnitId NextPlayerUnit() {
    if (SelectedUnit != 0 && MayAct(SelectedUnit)) return SelectedUnit;
    for (int s = 1; s <= PlayerUnitCount + PlayerAircraftCount && s <= SideSlots; ++s) {
        const UnitId id = static_cast<UnitId>(PlayerIdBase + s);
        if (MayAct(id)) return id;
    }
    return 0;
}

std::string MessagesSoFar() {
    std::string out;
    for (const auto& [kind, detail] : kit::Headless::Records())
        if (kind == "messagebox") out += (out.empty() ? "" : "; ") + detail;
    return out;
}

class MissionRun {
public:
    MissionRun(const ScenarioRecord& r, Watchdog& dog) : record_(r), dog_(dog) {}

    // Runs up to turns player turns; throws Broken naming what broke.
    void Play(int turns) {
        bool first = true;
        while (!MissionOver && TurnNumber <= turns) {
            const std::uint16_t turn = TurnNumber;
            if (first) {
                // The game screen's first activation sets up the computer's zones and starts
                // the first turn, as it does when a mission begins in the program.
                QueueFireAnswer();
                Step("the game screen's first activation", 0, [] {
                    kit::App::CreateForm(Form1);
                    Form1->sbtSTR.Caption = "STR";
                    Form1->Show();
                });
                first = false;
                if (TurnNumber == turn) throw Broken(Where(0) + ": the turn did not start: " + MessagesSoFar());
            }
            if (MissionOver || TurnNumber > turns) break;
            const std::uint16_t playing = TurnNumber;
            playing_ = playing;
            PlayerPhase(playing);
            // The last unit's order closes the phase through the turn cycle; when no unit could
            // take an order, the phases run as the turn cycle runs them.
            if (!MissionOver && TurnNumber == playing) Step("the turn phases", 0, [] { RunTurnPhases(); });
        }
    }
    const MissionTally& Tally() const { return tally_; }

private:
    std::string Where(UnitId unit) const {
        std::string s = "scenario " + std::to_string(record_.RecordNumber) + " turn " + std::to_string(TurnNumber);
        if (unit != 0) s += " unit " + std::to_string(unit);
        return s;
    }

    template <class F>
    void Step(const std::string& what, UnitId unit, F&& step) {
        const std::string where = Where(unit);
        dog_.Begin(where + " (" + what + ")");
        const std::int64_t start = kit::Clock::NowMs();
        const std::size_t recorded = kit::Headless::Records().size();
        try {
            step();
        } catch (const RangeError& e) {
            dog_.End();
            throw Broken(where + ": range error in " + what + ": " + e.what());
        } catch (const Broken&) {
            dog_.End();
            throw;
        } catch (const std::exception& e) {
            dog_.End();
            throw Broken(where + ": exception in " + what + ": " + e.what());
        }
        dog_.End();
        const std::int64_t took = kit::Clock::NowMs() - start;
        if (took > WatchdogVirtualMs)
            throw Broken(where + ": watchdog, " + what + " took " + std::to_string(took) + " ms of virtual time");
        // The kit's handler guard turns an exception inside a click into a message box, and a
        // rule reports a corrupt record with one: either is a fault of the run.
        const auto& records = kit::Headless::Records();
        for (std::size_t k = recorded; k < records.size(); ++k)
            if (records[k].first == "messagebox") {
                const std::string& text = records[k].second;
                const bool range = text.find("Range check error") != std::string::npos;
                throw Broken(where + ": " + (range ? "range error" : "a message box") + " in " + what + ": " + text);
            }
        std::string broken = MapInvariantViolation({true});
        if (broken.empty()) broken = StrayRangeMark();
        if (!broken.empty()) throw Broken(where + ": after " + what + ": " + broken);
    }

    void PlayerPhase(std::uint16_t turn) {
        // Every unit acts at most once a turn, so the phase has at most this many orders.
        for (int orders = 0; orders <= 2 * SideSlots && !MissionOver && TurnNumber == turn; ++orders) {
            const UnitId id = NextPlayerUnit();
            if (id == 0) return;
            Step("its order", id, [this, id] { Order(id); });
            ++tally_.moves;
        }
    }

    // The answer to the fire-mode wait, queued before every order: a right click on the first
    // target of the scan that the fire check accepts, queued again for the next wait while the
    // unit has fire points. Another wait that takes the answer gets it back a limited number of
    // times, so a wait the script does not know fails instead of spinning.
    void QueueFireAnswer(int patience = 1000) {
        kit::Driver::Queue([this, patience] {
            if (OrderMode != 2) {
                if (patience == 0)
                    throw kit::DriverFailure("the game waits for something the script does not answer: " +
                                             kit::App::FormStack());
                QueueFireAnswer(patience - 1);
                return;
            }
            const UnitId attacker = SelectedUnit;
            // The list names a two-cell ship by its main id; the cell the attacker sees may be
            // its second one.
            std::vector<UnitId> cells;
            for (int i = 1; i <= TargetList.Count; ++i) {
                const UnitId main = TargetList.Entries[i];
                cells.push_back(main);
                if (IsTwoCellType(UnitObjects[main].TypeId)) cells.push_back(CompanionIdOf(main));
            }
            for (const UnitId target : cells) {
                const UnitObject& t = UnitObjects[target];
                const UnitObject& main = UnitObjects[IsCompanionId(target) ? MainIdOfCompanion(target) : target];
                if (!main.InUse || t.X == 0 || !t.Visible || !CanFireAt(attacker, target)) continue;
                if (!InView(t.X, t.Y)) CentreViewOnUnit(target);
                const int points = UnitObjects[attacker].FirePoints;
                kit::Driver::ClickIn("Form1", "EKR", PixelOfColumn(t.X), PixelOfRow(t.Y), kit::MouseButton::Right);
                if (UnitObjects[attacker].FirePoints != points) ++tally_.shots;
                QueueFireAnswer();
                return;
            }
            throw kit::DriverFailure("the fire mode of unit " + std::to_string(attacker) +
                                     " offers no target the fire check accepts");
        });
    }

    // One unit's order as the player gives it on the map: the unit selected by a click when the
    // turn cycle did not select it, then a right click on the cell of its shown reach nearest to
    // the target; a unit with no such cell, or one the click left, stands.
    void Order(UnitId id) {
        // The turn report is read and put away.
        if (Form1->pnlPoruka.Visible) Form1->pnlPoruka.Visible = false;
        UnitObject& u = UnitObjects[id];
        CentreViewOnUnit(id);
        if (SelectedUnit != id) {
            kit::Driver::ClickIn("Form1", "EKR", PixelOfColumn(u.X), PixelOfRow(u.Y));
            if (SelectedUnit != id) throw Broken(Where(id) + ": a click on the unit did not select it");
        }
        kit::Driver::Reset();
        QueueFireAnswer();
        int tx = 0, ty = 0, cx = 0, cy = 0;
        if (!IsPortInstallationType(u.TypeId) && FindTarget(u, tx, ty) && ReachCellToward(u, tx, ty, cx, cy))
            kit::Driver::ClickIn("Form1", "EKR", PixelOfColumn(cx), PixelOfRow(cy), kit::MouseButton::Right);
        if (u.InUse && !u.Acted && TurnNumber == playing_) {
            // The STAND order.
            u.DestX = u.X;
            u.DestY = static_cast<std::uint8_t>(u.Y);
            MoveUnitObject(id);
        }
    }

    const ScenarioRecord& record_;
    Watchdog& dog_;
    MissionTally tally_;
    std::uint16_t playing_ = 0;
};

// Loads a saved game as the menu's LOAD GAME does and saves it again to out at once; the loaded
// game must pass the map checker with no reach shown, and the two files must be the same.
int Resave(const std::string& file, const std::string& out) {
    ClearGameState();
    ClearMissionState();
    const std::string problem = ReadSaveGameFile(file);
    if (!problem.empty()) {
        std::printf("BROKEN the saved game: %s\n", problem.c_str());
        return 1;
    }
    GameLoaded = 1;
    BuildAiGroups();
    if (const std::string broken = MapInvariantViolation(); !broken.empty()) {
        std::printf("BROKEN %s as loaded: %s\n", file.c_str(), broken.c_str());
        return 1;
    }
    try {
        WriteSaveGameFile(out, TurnNumber);
    } catch (const std::exception& e) {
        std::printf("BROKEN saving %s again: %s\n", file.c_str(), e.what());
        return 1;
    }
    if (kit::ReadFileBytes(out) != kit::ReadFileBytes(file)) {
        std::printf("BROKEN %s saved again differs\n", file.c_str());
        return 1;
    }
    std::printf("%s loaded at turn %d and saved again the same\n", file.c_str(), TurnNumber);
    return 0;
}

int LossesOfSide(int side) {
    int n = 0;
    for (int k = 1; k <= LossList.LossCount && k <= 101; ++k)
        if (LossList.Entries[k].LossSide == side) ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    std::error_code ec;
    const std::string root = std::filesystem::absolute(options.data, ec).string();
    // The naval program's start-up as far as the game screen needs it, with its sprite sheets.
    kit::Headless::Start(ScreenWidth, ScreenHeight);
    PrepareNavalSpriteLoad(root);
    if (options.space) {
        // The space program's switch, its cell size and its unit types.
        SpaceMode = 1;
        TileSize = 42;
        FillUnitTypeTable();
    }
    GlobalConfig.DataFileSuffix.clear();
    GlobalConfig.PictureFolderSuffix.clear();
    GlobalConfig.UnitStripUnderMap = 0;
    GlobalConfig.HideMenuDuringGame = {0, 0, 0};
    LoadSpriteSheets();
    if (!MessagesSoFar().empty()) std::fprintf(stderr, "soak: the sprite sheets: %s\n", MessagesSoFar().c_str());
    kit::Headless::Stop();

    if (!options.resave.empty()) {
        kit::Headless::Start(ScreenWidth, ScreenHeight);
        const int result = Resave(options.resave, options.resaveTo);
        const std::string messages = MessagesSoFar();
        if (!messages.empty()) std::fprintf(stderr, "soak: messages: %s\n", messages.c_str());
        kit::Headless::Stop();
        return result;
    }

    std::vector<ScenarioRecord> records;
    try {
        records = ReadScenarioFile();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: cannot read the scenario list under %s: %s\n", root.c_str(), e.what());
        return 2;
    }
    std::vector<const ScenarioRecord*> chosen;
    ScenarioRecord loaded;  // the saved game's mission, once it is read
    if (!options.load.empty()) chosen.push_back(&loaded);
    if (options.all) {
        for (const ScenarioRecord& r : records)
            if (r.GameType != 3) chosen.push_back(&r);
    }
    for (int n : options.records) {
        if (n < 1 || n > static_cast<int>(records.size())) {
            std::fprintf(stderr, "soak: there is no record %d (the list has %zu)\n", n, records.size());
            return 2;
        }
        chosen.push_back(&records[static_cast<std::size_t>(n - 1)]);
    }

    Watchdog dog;
    // Each mission starts from the state the program had before the first one, as in a program
    // just started: what a mission leaves that the clearing keeps (a computer group's turns in
    // its zone) would make a mission of a long run play otherwise when run alone.
    GameStateSnapshot freshState;
    int ended = 0, broken = 0;
    for (const ScenarioRecord* r : chosen) {
        const auto started = std::chrono::steady_clock::now();
        kit::Headless::Start(ScreenWidth, ScreenHeight);
        kit::Clock::SetNow((kit::Clock::NowMs() / ClockPeriodMs + 1) * ClockPeriodMs + ClockStartMs + options.seed);
        freshState.Restore();
        RandSeed = static_cast<std::uint32_t>(options.seed);
        ClearGameState();
        ClearMissionState();
        MissionOver = 0;
        MissionEndPending = 0;
        TurnNumber = 0;

        std::string fault;
        MissionTally tally;
        try {
            int lastTurn = options.turns;
            if (r == &loaded) {
                // As the menu's LOAD GAME does: the saved state over its mission, the computer's
                // groups built again, and the game screen resuming it.
                const std::string problem = ReadSaveGameFile(options.load);
                if (!problem.empty()) throw Broken("the saved game: " + problem);
                loaded = CurrentMission;
                loaded.RecordNumber = ScenarioRecordNumber;
                GameLoaded = 1;
                BuildAiGroups();
                lastTurn = TurnNumber + options.turns;
            } else {
                GameType = r->GameType;
                ScenarioRecordNumber = r->RecordNumber;
                ScenarioId = r->ScenarioId;
                PlayerNation = r->PlayerNation;
                EnemyNation = r->EnemyNation;
                MapNumber = r->MapNumber;
                Difficulty = 2;
                if (!StartMissionSetUp()) throw Broken("the set-up failed: " + MessagesSoFar());
            }
            ViewCols = ScreenViewCols;
            ViewRows = ScreenViewRows;
            DisplayMode.Slot = ScreenSlot;
            ScrollX = ScrollY = 0;
            MissionRun run(*r, dog);
            try {
                run.Play(lastTurn);
            } catch (...) {
                tally = run.Tally();
                throw;
            }
            tally = run.Tally();
        } catch (const Broken& e) {
            fault = e.what();
        } catch (const std::exception& e) {
            fault = std::string("scenario ") + std::to_string(r->RecordNumber) + ": exception: " + e.what();
        }
        if (!options.save.empty() && r == chosen.back() && fault.empty()) {
            if (MissionOver) {
                std::printf("the mission ended: no saved game written\n");
            } else {
                // Saved as the turn report's SAVE GAME saves, before the new turn's moves.
                try {
                    WriteSaveGameFile(options.save, static_cast<std::uint16_t>(TurnNumber - 1));
                    std::printf("saved turn %d to %s\n", TurnNumber - 1, options.save.c_str());
                } catch (const std::exception& e) {
                    fault = std::string("the save: ") + e.what();
                }
            }
        }
        const std::string messages = MessagesSoFar();
        if (!messages.empty())
            std::fprintf(stderr, "scenario %d turn %d: messages: %s\n", r->RecordNumber, TurnNumber, messages.c_str());
        const long long ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        if (!fault.empty()) {
            ++broken;
            std::printf("BROKEN %s\n", fault.c_str());
        } else if (MissionOver) {
            ++ended;
        }
        std::printf("scenario %d \"%s\": %d turns, %d moves, %d shots, %d/%d lost, result %d, %lld ms\n",
                    r->RecordNumber, r->Title.Str().c_str(), MissionOver ? TurnNumber : TurnNumber - 1, tally.moves,
                    tally.shots, LossesOfSide(1), LossesOfSide(2), MissionResult, ms);
        std::fflush(stdout);
        EKRCanvas = nullptr;
        FreeSidePanelBitmaps();
        kit::Headless::Stop();
        Form1 = nullptr;
    }
    std::printf("%zu missions, %d ended, %d broken\n", chosen.size(), ended, broken);
    return broken == 0 ? 0 : 1;
}
