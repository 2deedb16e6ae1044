// The include direction between the project's folders, as docs/ARCHITECTURE.md draws it:
// platform <- state <- battle <- battle/view <- screens <- apps, with space/ beside the folder
// whose routine it varies, and tools/, tests/ and bench/ above all. Rules in battle/ stay clear
// of platform/ and include of battle/view/ only the headers that declare the painters in game
// types, and battle/'s rule files include one another in one order, lowest first. Every
// `#include "..."` line of every source under the project folders is read; an edge the document
// forbids fails the test with its file, line and edge.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders with sources, and the level of each; a subfolder takes the level of the nearest
// folder named here (tests/state is tests, battle/view/x would be battle/view).
constexpr int Top = 6;  // tools/, tests/, bench/: may include anything, included by nothing below
const std::map<std::string, int> Levels = {
    {"platform", 0}, {"state", 1},   {"battle", 2},  {"battle/view", 3}, {"screens", 4},
    {"apps", 5},     {"tools", Top}, {"tests", Top}, {"bench", Top},
};
const std::string Space = "space";

const char* const DownOnly = "includes point down only";
const char* const RulesAvoidTheKit =
    "battle rules reach the kit through state/ and the painters through headers in game types";
const char* const RulesCallPaintersInGameTypes =
    "rules include only battle/view/ headers clear of platform/, with the battle/view/ headers they include";

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The folder of the table that holds this folder: "battle/view", "tests", ...; Space for space/;
// nothing for a folder outside the project's code (content/, a system header's folder).
std::optional<std::string> GroupOf(const std::string& folder) {
    for (std::string f = folder; !f.empty(); f = FolderOf(f)) {
        if (Levels.count(f) || f == Space) return f;
    }
    return std::nullopt;
}

struct Include {
    std::string file;    // the including source, relative to the tree's root
    int line = 0;        // 1-based
    std::string target;  // the included file, relative to the root
};

struct Violation {
    std::string file;
    int line = 0;
    std::string edge;    // "state/ -> battle/"
    std::string target;  // the included file
    std::string reason;
    std::string Text() const {
        return file + ":" + std::to_string(line) + ": " + edge + " by \"" + target + "\": " + reason;
    }
};

// Sources by path relative to the root, with their text.
using Tree = std::map<std::string, std::string>;

// The quoted includes of one source. A path is taken from the root, as the project writes them,
// unless only the including file's own folder holds it.
std::vector<Include> IncludesOf(const Tree& tree, const std::string& file, const std::string& text) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        if (line.find("include") == std::string::npos) continue;
        std::smatch m;
        if (!std::regex_search(line, m, quoted)) continue;
        std::string target = m[1];
        const std::string beside = FolderOf(file).empty() ? target : FolderOf(file) + "/" + target;
        if (!tree.count(target) && tree.count(beside)) target = beside;
        out.push_back({file, n, target});
    }
    return out;
}

class Checker {
public:
    explicit Checker(const Tree& tree) {
        for (const auto& [file, text] : tree)
            for (Include& inc : IncludesOf(tree, file, text)) includes_[file].push_back(std::move(inc));
    }

    std::vector<Violation> Violations() {
        std::vector<Violation> out;
        for (const auto& [file, list] : includes_) {
            const auto from = GroupOf(FolderOf(file));
            if (!from) continue;
            const int fromLevel = *from == Space ? SpaceLevel(file) : Levels.at(*from);
            for (const Include& inc : list) {
                const auto to = GroupOf(FolderOf(inc.target));
                if (!to || *to == *from) continue;
                if (fromLevel == Top) continue;
                const int toLevel = *to == Space ? SpaceLevel(inc.target) : Levels.at(*to);
                const std::string edge = Label(*from, file) + " -> " + Label(*to, inc.target);
                if (*from == "battle" && *to == "battle/view") {
                    if (!PainterCallHeader(inc.target))
                        out.push_back({file, inc.line, edge, inc.target, RulesCallPaintersInGameTypes});
                } else if (toLevel > fromLevel)
                    out.push_back({file, inc.line, edge, inc.target, DownOnly});
                else if (*from == "battle" && *to == "platform")
                    out.push_back({file, inc.line, edge, inc.target, RulesAvoidTheKit});
            }
        }
        return out;
    }

private:
    // A file in space/ stands beside the highest folder below apps/ that it includes, directly or
    // through other space/ files, and never lower than state/: the kit holds no game code.
    int SpaceLevel(const std::string& file) {
        if (auto known = spaceLevels_.find(file); known != spaceLevels_.end()) return known->second;
        spaceLevels_[file] = Levels.at("state");  // an include cycle within space/ stops here
        int level = Levels.at("state");
        if (auto list = includes_.find(file); list != includes_.end())
            for (const Include& inc : list->second) {
                const auto to = GroupOf(FolderOf(inc.target));
                if (!to) continue;
                const int l = *to == Space ? SpaceLevel(inc.target) : Levels.at(*to);
                if (l < Levels.at("apps")) level = std::max(level, l);
            }
        return spaceLevels_[file] = level;
    }

    // A battle/view/ header that rules may include: it declares what they call in game types, so
    // neither it nor a battle/view/ header it includes names anything of platform/.
    bool PainterCallHeader(const std::string& header) {
        if (header.size() < 2 || header.compare(header.size() - 2, 2, ".h") != 0) return false;
        if (auto known = callHeaders_.find(header); known != callHeaders_.end()) return known->second;
        callHeaders_[header] = true;  // an include cycle within battle/view/ stops here
        bool clear = true;
        if (auto list = includes_.find(header); list != includes_.end())
            for (const Include& inc : list->second) {
                const auto to = GroupOf(FolderOf(inc.target));
                if (to == "platform" || (to == "battle/view" && !PainterCallHeader(inc.target))) clear = false;
            }
        return callHeaders_[header] = clear;
    }

    // "state/", or "space/ (beside battle/)" for a space file.
    std::string Label(const std::string& group, const std::string& file) {
        if (group != Space) return group + "/";
        const int level = SpaceLevel(file);
        for (const auto& [folder, l] : Levels)
            if (l == level) return "space/ (beside " + folder + "/)";
        return "space/";
    }

    std::map<std::string, std::vector<Include>> includes_;
    std::map<std::string, int> spaceLevels_;
    std::map<std::string, bool> callHeaders_;
};

std::vector<Violation> Check(const Tree& tree) { return Checker(tree).Violations(); }

// The order of battle/'s rule files, lowest first: a rule file includes the headers of files
// ranked below it only, so no two include each other. A file is named by its stem (the file
// name without its extension), which its header and source share.
const char* const RulesInOrder = "a rule file includes only the rule files below it in their order";
const char* const RuleNotInOrder = "a rule file has its place in the rule files' order";
const std::map<std::string, int> RuleRanks = {
    // Leaves: records, tables and calls declared for the files above.
    {"ai_groups", 0},
    {"corner_pieces", 0},
    {"messages", 0},
    {"move_pauses", 0},
    {"movement_rules", 0},
    {"sensors", 0},
    {"turn_state", 0},
    // The reach, the computer's zones and sectors, the victory checks and score events.
    {"reach", 1},
    {"ai_zones", 1},
    {"victory", 1},
    {"ai_groups_build", 2},
    // An attack, the contact scan that fires it, the ports a move captures.
    {"combat", 2},
    {"contacts", 3},
    {"ports", 3},
    // A move, which scans and captures; the computer's phase, which moves; the turn cycle.
    {"movement", 4},
    {"enemy_turn", 5},
    {"turn_cycle", 6},
    // The list of the rules' globals, which names them all.
    {"battle_globals", 7},
};

std::string StemOf(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.find('.'));
}

// The includes between battle/'s own rule files (not battle/view/) that break the order, and
// every rule file that has no place in it.
std::vector<Violation> RuleOrderViolations(const Tree& tree) {
    std::vector<Violation> out;
    auto isRule = [](const std::string& path) { return FolderOf(path) == "battle"; };
    for (const auto& [file, text] : tree) {
        if (!isRule(file)) continue;
        const auto from = RuleRanks.find(StemOf(file));
        if (from == RuleRanks.end()) {
            out.push_back({file, 0, "battle/" + StemOf(file), file, RuleNotInOrder});
            continue;
        }
        for (const Include& inc : IncludesOf(tree, file, text)) {
            if (!isRule(inc.target) || StemOf(inc.target) == from->first) continue;
            const auto to = RuleRanks.find(StemOf(inc.target));
            if (to != RuleRanks.end() && to->second < from->second) continue;
            out.push_back({file, inc.line, "battle/" + from->first + " -> battle/" + StemOf(inc.target), inc.target,
                           RulesInOrder});
        }
    }
    return out;
}

// Every C and C++ source under the project folders of a root.
Tree ReadTree(const fs::path& root) {
    Tree tree;
    std::set<std::string> tops;
    for (const auto& [folder, level] : Levels) tops.insert(folder.substr(0, folder.find('/')));
    tops.insert(Space);
    for (const std::string& top : tops) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".c")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            tree[fs::relative(entry.path(), root).generic_string()] = text.str();
        }
    }
    return tree;
}

std::string Report(const std::vector<Violation>& found) {
    std::string out;
    for (const Violation& v : found) out += v.Text() + "\n";
    return out;
}

TEST(Layers, EveryIncludeOfTheSourceTreePointsDown) {
    const Tree tree = ReadTree(ENGINE_SOURCE_DIR);
    ASSERT_TRUE(tree.count("platform/form.h")) << "the source tree was not found at " ENGINE_SOURCE_DIR;
    const std::vector<Violation> found = Check(tree);
    EXPECT_TRUE(found.empty()) << "Includes the folder stack forbids (platform <- state <- battle <- battle/view <- "
                                  "screens <- apps; docs/ARCHITECTURE.md):\n"
                               << Report(found);
}

// The globals a header declares at file level: `inline` variables that are neither constants,
// references into a group (whose group is named instead) nor a form's instance pointer, which
// the form table sets.
std::vector<std::string> GlobalsDeclaredIn(const std::string& text) {
    static const std::regex variable(
        R"re(^inline\s+(?!constexpr\b)(?!auto\s*&)[\w:<>,\s\*\-\+]*?\b(\w+)\s*(=\s*[^=].*)?;\s*(//.*)?$)re");
    static const std::regex functionPointer(R"re(^inline\s+[\w:<>]+\s*\(\*(\w+)\)\(.*\)\s*=.*;)re");
    static const std::regex formPointer(R"re(^inline\s+T\w+\*\s+\w+\s*=\s*nullptr;)re");
    std::vector<std::string> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (line.rfind("inline", 0) != 0 || std::regex_search(line, formPointer)) continue;
        if (std::regex_search(line, m, functionPointer) || std::regex_search(line, m, variable)) out.push_back(m[1]);
    }
    return out;
}

// Every global of a folder's headers is named in the folder's list of globals.
TEST(Layers, EveryGlobalOfBattleAndTheScreensIsNamedInItsFolderList) {
    const Tree tree = ReadTree(ENGINE_SOURCE_DIR);
    ASSERT_TRUE(tree.count("battle/battle_globals.h")) << "the source tree was not found at " ENGINE_SOURCE_DIR;
    const std::map<std::string, std::string> lists = {
        {"battle", "battle/battle_globals.h"},
        {"battle/view", "battle/view/view_globals.h"},
        {"screens", "screens/screen_globals.h"},
    };
    std::string missing;
    for (const auto& [file, text] : tree) {
        const auto list = lists.find(FolderOf(file));
        if (list == lists.end() || file.compare(file.size() - 2, 2, ".h") != 0) continue;
        const std::string& named = tree.at(list->second);
        for (const std::string& global : GlobalsDeclaredIn(text))
            if (!std::regex_search(named, std::regex("\\b" + global + "\\b")))
                missing += file + ": " + global + " is not named in " + list->second + "\n";
    }
    EXPECT_EQ(missing, "");
}

TEST(Layers, AGlobalIsTakenFromItsDeclarationWhateverItsType) {
    const std::string header =
        "inline std::uint8_t BlinkPhase = 0;\n"
        "inline CheckedArray<std::uint8_t, 0, ReachSide * ReachSide - 1> ReachWindow;\n"
        "inline ViewMarks MapViewMarks;  // the marks\n"
        "inline bool (*StrategicViewShown)() = nullptr;\n"
        "inline TForm1* Form1 = nullptr;\n"
        "inline constexpr int ReachRadius = 10;\n"
        "inline auto& BlinkEnabled = TurnFlags.BlinkEnabled;\n"
        "inline bool IsShipType(int t) { return t >= 10 && t <= 79; }\n"
        "    inline int Indented = 0;\n";
    EXPECT_EQ(GlobalsDeclaredIn(header),
              (std::vector<std::string>{"BlinkPhase", "ReachWindow", "MapViewMarks", "StrategicViewShown"}));
}

TEST(Layers, BattleRuleFilesIncludeOnlyTheRuleFilesBelowThem) {
    const Tree tree = ReadTree(ENGINE_SOURCE_DIR);
    ASSERT_TRUE(tree.count("battle/turn_cycle.h")) << "the source tree was not found at " ENGINE_SOURCE_DIR;
    const std::vector<Violation> found = RuleOrderViolations(tree);
    EXPECT_TRUE(found.empty()) << "Includes the rule files' order forbids (docs/ARCHITECTURE.md):\n" << Report(found);
}

// One include between two rule files, or from a file outside battle/'s rules, in a tree of its own.
TEST(Layers, TheRuleOrderAllowsIncludesDownwardsOnly) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"battle/turn_cycle.cpp", "battle/movement.h", true},
        {"battle/movement.cpp", "battle/contacts.h", true},
        {"battle/contacts.cpp", "battle/combat.h", true},
        {"battle/combat.cpp", "battle/sensors.h", true},
        {"battle/combat.cpp", "battle/combat.h", true},
        {"battle/ai_groups_build.cpp", "battle/ai_groups.h", true},
        // Upwards, and between two files of the same rank.
        {"battle/movement.cpp", "battle/turn_cycle.h", false},
        {"battle/combat.cpp", "battle/contacts.h", false},
        {"battle/ports.cpp", "battle/enemy_turn.h", false},
        {"battle/contacts.cpp", "battle/ports.h", false},
        {"battle/sensors.h", "battle/messages.h", false},
        // A rule file with no place in the order fails whatever it includes.
        {"battle/new_rule.cpp", "battle/sensors.h", false},
        // The view and the screens are not rule files: the folder stack judges them.
        {"battle/view/a.cpp", "battle/turn_cycle.h", true},
        {"screens/a.cpp", "battle/enemy_turn.h", true},
    };
    for (const Case& c : cases) {
        const Tree tree = {{c.from, std::string("#include \"") + c.to + "\"\n"}, {c.to, ""}};
        EXPECT_EQ(RuleOrderViolations(tree).empty(), c.allowed) << c.from << " includes " << c.to;
    }
}

// One include from a file to a header, each in a tree of its own with the header present.
TEST(Layers, TheFolderEdgesTheDocumentAllowsAndForbids) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
        const char* toText = "";  // what the included file holds
    };
    const Case cases[] = {
        // Down the stack, skipping levels, and within a folder.
        {"state/a.cpp", "platform/files.h", true},
        {"battle/a.cpp", "state/unit_objects.h", true},
        {"battle/view/a.cpp", "battle/turn_cycle.h", true},
        {"battle/view/a.cpp", "platform/canvas.h", true},
        {"screens/a.cpp", "battle/view/game_screen.h", true},
        {"screens/a.cpp", "state/game_state.h", true},
        {"apps/a.cpp", "screens/main_menu.h", true},
        {"apps/a.cpp", "platform/app.h", true},
        {"battle/a.cpp", "battle/b.h", true},
        // Above all: tools, tests and bench include anything, each other too.
        {"tools/a.cpp", "apps/form_lists.h", true},
        {"tests/state/a_test.cpp", "screens/startup.h", true},
        {"tests/state/a_test.cpp", "tests/support/b.h", true},
        {"bench/a.cpp", "battle/view/tactical_view.h", true},
        {"tools/x/a.cpp", "tools/b.h", true},
        // Up the stack.
        {"platform/a.cpp", "state/game_state.h", false},
        {"state/a.cpp", "battle/ai_groups.h", false},
        {"state/a.cpp", "screens/global_config.h", false},
        {"state/a.cpp", "battle/view/reach.h", false},
        {"battle/view/a.cpp", "screens/display_modes.h", false},
        {"screens/a.cpp", "apps/form_lists.h", false},
        // Nothing below tools, tests and bench includes them.
        {"state/a.cpp", "tests/support/b.h", false},
        {"screens/a.cpp", "tools/b.h", false},
        {"apps/a.cpp", "bench/b.h", false},
        // Rules reach the kit only through state/, and call the painters through battle/view/
        // headers that declare them in game types.
        {"battle/a.cpp", "platform/canvas.h", false},
        {"battle/a.cpp", "battle/view/map_painters.h", true, "#include \"state/map_grid.h\"\n"},
        {"battle/a.cpp", "battle/view/map_painters.h", false, "#include \"platform/canvas.h\"\n"},
        {"battle/a.cpp", "battle/view/cell_painter.cpp", false},
        {"battle/view/a.cpp", "battle/view/map_painters.h", true, "#include \"platform/canvas.h\"\n"},
    };
    for (const Case& c : cases) {
        const Tree tree = {{c.from, std::string("#include \"") + c.to + "\"\n"}, {c.to, c.toText}};
        EXPECT_EQ(Check(tree).empty(), c.allowed) << c.from << " includes " << c.to;
    }
}

TEST(Layers, AViolationNamesTheFileTheLineAndTheEdge) {
    const Tree tree = {
        {"state/game_state.cpp",
         "#include \"state/game_state.h\"\n\n#include <vector>\n  #  include \"battle/losses.h\"  // records\n"},
        {"state/game_state.h", ""},
        {"battle/losses.h", "#include \"platform/color.h\"\n"},
        {"platform/color.h", ""},
    };
    const std::vector<Violation> found = Check(tree);
    ASSERT_EQ(found.size(), 2u) << Report(found);
    EXPECT_EQ(found[0].Text(),
              "battle/losses.h:1: battle/ -> platform/ by \"platform/color.h\": " + std::string(RulesAvoidTheKit));
    EXPECT_EQ(found[1].Text(),
              "state/game_state.cpp:4: state/ -> battle/ by \"battle/losses.h\": " + std::string(DownOnly));
}

// A painter call header is judged with the battle/view/ headers it includes; what it reaches
// through state/ is state's business.
TEST(Layers, ARuleSeesThePlatformThroughAChainOfViewHeaders) {
    const Tree tree = {
        {"battle/corner_pieces.cpp", "#include \"battle/view/map_painters.h\"\n#include \"battle/view/reach.h\"\n"},
        {"battle/view/map_painters.h", "#include \"battle/view/painter_internals.h\"\n"},
        {"battle/view/painter_internals.h",
         "#include \"battle/view/map_painters.h\"\n#include \"platform/bitmap.h\"\n"},
        {"battle/view/reach.h", "#include \"state/sprite_sheets.h\"\n"},
        {"state/sprite_sheets.h", "#include \"platform/image_list.h\"\n"},
    };
    std::vector<std::string> got;
    for (const Violation& v : Check(tree)) got.push_back(v.file + ":" + std::to_string(v.line) + " " + v.target);
    EXPECT_EQ(got, std::vector<std::string>{"battle/corner_pieces.cpp:1 battle/view/map_painters.h"});
}

// A space/ file stands beside the highest folder below apps/ that it includes: that folder and
// the ones above it may include it, and it never includes apps/.
TEST(Layers, ASpaceFileStandsBesideTheFolderItVaries) {
    const Tree tree = {
        {"space/refuel.h", "#include \"battle/turn_cycle.h\"\n"},
        {"space/help.h", "#include \"platform/form.h\"\n"},
        {"space/briefing.h", "#include \"space/help.h\"\n#include \"screens/message_form.h\"\n"},
        {"space/bad.h", "#include \"apps/form_lists.h\"\n#include \"platform/canvas.h\"\n"},
        {"battle/turn_cycle.h", ""},
        {"battle/turn_cycle.cpp", "#include \"space/refuel.h\"\n"},
        {"battle/view/panel.cpp", "#include \"space/refuel.h\"\n"},
        {"state/units.cpp", "#include \"space/refuel.h\"\n#include \"space/help.h\"\n"},
        {"platform/form.h", "#include \"space/help.h\"\n"},
        {"screens/message_form.h", ""},
        {"screens/briefing.cpp", "#include \"space/briefing.h\"\n"},
        {"battle/view/game_screen.cpp", "#include \"space/briefing.h\"\n"},
        {"apps/form_lists.h", "#include \"space/briefing.h\"\n"},
        {"platform/canvas.h", ""},
    };
    std::vector<std::string> got;
    for (const Violation& v : Check(tree)) got.push_back(v.file + ":" + std::to_string(v.line) + " " + v.edge);
    const std::vector<std::string> expected = {
        "battle/view/game_screen.cpp:1 battle/view/ -> space/ (beside screens/)",
        "platform/form.h:1 platform/ -> space/ (beside state/)",
        "space/bad.h:1 space/ (beside state/) -> apps/",
        "state/units.cpp:1 state/ -> space/ (beside battle/)",
    };
    EXPECT_EQ(got, expected);
}

// The whole way from files on disk: a tiny tree in a temporary folder passes until one forbidden
// include is added to it.
TEST(Layers, AddingAForbiddenIncludeToATreeOnDiskFailsTheCheck) {
    const fs::path root = fs::temp_directory_path() / ("include_layers_" + std::to_string(getpid()));
    fs::remove_all(root);
    auto write = [&root](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file, std::ios::binary) << text;
    };
    write("platform/bitmap.h", "#pragma once\n");
    write("state/map_cells.h", "#pragma once\n#include \"platform/bitmap.h\"\n");
    write("battle/movement.cpp", "#include \"state/map_cells.h\"\n");
    write("tests/battle/movement_test.cpp", "#include \"battle/movement.cpp\"\n#include \"tools/x.h\"\n");
    write("content/notes.txt", "#include \"apps/marvesh.h\"\n");
    EXPECT_EQ(Report(Check(ReadTree(root))), "");

    write("state/map_cells.cpp", "#include \"state/map_cells.h\"\n#include \"battle/movement.h\"\n");
    EXPECT_EQ(Report(Check(ReadTree(root))),
              "state/map_cells.cpp:2: state/ -> battle/ by \"battle/movement.h\": " + std::string(DownOnly) + "\n");
    fs::remove_all(root);
}

}  // namespace
