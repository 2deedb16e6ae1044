// The naval data tree ships the main menu's backgrounds for every display size it picks, and the
// help pages the menu opens, with every page and picture they link to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data_path.h"
#include "platform/picture.h"

namespace {

namespace fs = std::filesystem;

const fs::path Tree = fs::path(ENGINE_DATA_DIR) / "marvesh";

TEST(MenuContent, EveryBackgroundCoversTheScreensThatUseIt) {
    struct Case {
        const char* file;
        int width, height;
    } cases[] = {
        {"uvod1920.bmp", 1920, 1080},
        {"uvod1600.bmp", 1600, 900},
        {"uvod1440.bmp", 1440, 900},
        {"uvod1024.bmp", 1024, 768},
        // Serves 1366, 1360 and 1280 wide screens, drawn 90 rows higher on 768-row screens and
        // 130 higher on 1280 x 720.
        {"uvod1366.bmp", 1366, 720 + 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = Tree / "BMP" / "MENI2" / c.file;
        ASSERT_TRUE(fs::is_regular_file(path)) << path;
        const kit::Bitmap b = kit::LoadBmp(path.string());
        EXPECT_GE(b.Width(), c.width);
        EXPECT_GE(b.Height(), c.height);
    }
    const kit::Bitmap tall = kit::LoadBmp((Tree / "BMP" / "MENI2" / "uvod1366.bmp").string());
    EXPECT_GE(tall.Height(), 768 + 90);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(MenuContent, HelpPagesAndEverythingTheyLinkArePresent) {
    const fs::path folder = Tree / "help2";
    ASSERT_TRUE(fs::is_regular_file(folder / "help.htm"));
    const std::regex link(R"((?:href|src)\s*=\s*"([^"#]+)[^"]*")", std::regex::icase);
    std::set<fs::path> seen;
    std::vector<fs::path> pending{folder / "help.htm"};
    std::set<std::string> pictures;
    while (!pending.empty()) {
        const fs::path page = pending.back();
        pending.pop_back();
        if (!seen.insert(page).second) continue;
        const std::string text = ReadAll(page);
        EXPECT_NE(text.find("<title>"), std::string::npos) << page;
        for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
            const std::string target = (*it)[1];
            if (target.find("://") != std::string::npos) continue;
            const fs::path p = page.parent_path() / target;
            EXPECT_TRUE(fs::is_regular_file(p)) << page.filename() << " links " << target;
            if (p.extension() == ".htm") pending.push_back(p);
            if (p.extension() == ".png" || p.extension() == ".bmp") pictures.insert(target);
        }
    }
    // The contents page leads to the pages on the menu, orders, map, panels, production and
    // winning, and the pages show pictures of the game.
    for (const char* name : {"menu.htm", "orders.htm", "map.htm", "panels.htm", "production.htm", "winning.htm"})
        EXPECT_TRUE(seen.count(folder / name)) << name;
    EXPECT_FALSE(pictures.empty());
    for (const std::string& picture : pictures) {
        if (!fs::is_regular_file(folder / picture)) continue;
        EXPECT_NO_THROW(kit::LoadPicture((folder / picture).string())) << picture;
    }
}

}  // namespace
