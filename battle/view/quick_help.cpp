// The game screen's quick help: the " QUICK HELP " label under the side column and four grey
// pages of yellow Arial text with coloured captions, paged with " >> " and " << " and shut with
// " close ". The naval program's only: the space program has none.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/game_screen.h"
#include "platform/fonts.h"
#include "state/game_state.h"

namespace {

constexpr kit::Color PageGrey{96, 96, 96};   // dark enough for the yellow text to read
constexpr kit::Color HeadingRed{128, 0, 0};  // section headings
constexpr kit::Color ActionBlue{0, 0, 128};  // the mouse actions and attribute names
constexpr kit::Color TitleGreen{0, 128, 0};  // page titles, as the label that opens the help
constexpr kit::Color PagingTeal{0, 96, 96};  // " << ", " >> ", " close "
// The label that opens the help: a deep green, the colour of the slot the label box's picture
// holds for it, so the label reads as a plate set into the column.
constexpr kit::Color QuickHelpGreen{18, 70, 36};

enum class Kind { Text, Heading, Action, Title, Back, Next, Close };

struct Segment {
    Kind kind;
    const char* text;
};
using Row = std::vector<Segment>;

// Each page's captions, row by row in reading order; the paging labels of a row end it, at the
// page's right edge.
const std::vector<Row>& PageRows(int page) {
    static const std::vector<Row> pages[4] = {
        {
            {{Kind::Heading, " MOVE UNIT: "}, {Kind::Title, " QUICK HELP "}, {Kind::Next, " >> "}},
            {{Kind::Action, " LEFTCLICK "}, {Kind::Text, "to select unit"}},
            {{Kind::Action, " RIGHTCLICK "}, {Kind::Text, "to select destination"}},
            {{Kind::Heading, " FIRE: "}},
            {{Kind::Action, " RIGHTCLICK "}, {Kind::Text, "to select target and fire"}},
            {{Kind::Heading, " GROUP MOVE: "}},
            {{Kind::Action, " DRAG (LEFTCLICK)"}, {Kind::Text, "to select area (rectangle)"}},
            {{Kind::Text, "( All units in area are ready for move )"}},
            {{Kind::Action, " RIGHTCLICK "}, {Kind::Text, "to select destination"}, {Kind::Close, " close "}},
        },
        {
            {{Kind::Title, " SHIP/SUB/AIRCRAFT ATTRIBUTES: "}, {Kind::Back, " << "}, {Kind::Next, " >> "}},
            {{Kind::Action, " FIRE "}, {Kind::Text, "is number of fire points per turn"}},
            {{Kind::Text, "After the move, unit can open fire on visible enemy"}},
            {{Kind::Text, "object, which is in unit's radar/sonar range"}},
            {{Kind::Action, " ARMOR "}, {Kind::Text, "- is unit strength. Enemy fire decreases"}},
            {{Kind::Text, "your armor. You can repair your unit in port or "}},
            {{Kind::Text, "near auxiliary ship."}},
            {{Kind::Action, " SPEED "}, {Kind::Text, "Number of move points per turn. "}},
            {{Kind::Action, " RADAR/SONAR RANGE "}},
            {{Kind::Text, "Unit turns on radar/sonar after its move"}, {Kind::Close, " close "}},
        },
        {
            {{Kind::Title, "  UNIT PRODUCTION  "}, {Kind::Back, " << "}, {Kind::Next, " >> "}},
            {{Kind::Text, "- You can purchase units during the mission"}},
            {{Kind::Text, "- Each unit costs some Production Points - PP"}},
            {{Kind::Text, "- You'll earn PPs when:"}},
            {{Kind::Text, "- conquer enemy Major Port (30 PP) "}},
            {{Kind::Text, "- conquer enemy Port (15 PP) "}},
            {{Kind::Text, "- destroy enemy unit (15% of unit`s value)"}},
            {{Kind::Close, " close "}},
        },
        {
            {{Kind::Title, "G A M E    T U R N"}, {Kind::Back, " << "}},
            {{Kind::Heading, " Player Turn "}},
            {{Kind::Text, "- Player moves ship no.1"}},
            {{Kind::Text, "Ship turns on its radar; if enemy is discovered,"}},
            {{Kind::Text, "player can open fire"}},
            {{Kind::Text, "- Player moves ship no.2, no.3, no.4 etc."}},
            {{Kind::Heading, " End of player turn "}},
            {{Kind::Text, "- All discovered enemy ships become invisible"}},
            {{Kind::Text, "- Visible (blue) fields discovered by player radars"}},
            {{Kind::Text, "become unvisible again"}},
            {{Kind::Heading, " Enemy (PC) Turn  "}},
            {{Kind::Text, "- Same principle as player`s turn"}, {Kind::Close, " close "}},
        },
    };
    return pages[page - 1];
}

// The component names of the paging labels, by page: lbHelp1Next, lbHelp2Back, lbHelp4Close.
std::string PagingName(int page, Kind kind) {
    const char* what = kind == Kind::Back ? "Back" : kind == Kind::Next ? "Next" : "Close";
    return "lbHelp" + std::to_string(page) + what;
}

void Style(kit::Label& l, Kind kind, int size) {
    l.Font.name = "Arial";
    l.Font.size = size;
    l.Font.color = kit::colors::Yellow;
    l.Font.style = kind == Kind::Text ? kit::fsNone : kit::fsBold;
    l.Transparent = kind == Kind::Text;
    switch (kind) {
        case Kind::Heading: l.Color = HeadingRed; break;
        case Kind::Action: l.Color = ActionBlue; break;
        case Kind::Title: l.Color = TitleGreen; break;
        case Kind::Back:
        case Kind::Next:
        case Kind::Close: l.Color = PagingTeal; break;
        case Kind::Text: break;
    }
}

}  // namespace

void TForm1::BuildQuickHelp() {
    if (SpaceMode) return;
    lbAktivirajQhelp.Setup(this, "lbAktivirajQhelp", 591, 608, 90, 16, " QUICK HELP ");
    lbAktivirajQhelp.Font.name = "Arial";
    lbAktivirajQhelp.Font.size = 9;
    lbAktivirajQhelp.Font.style = kit::fsBold;
    lbAktivirajQhelp.Font.color = kit::colors::Yellow;
    lbAktivirajQhelp.Transparent = false;
    lbAktivirajQhelp.Color = QuickHelpGreen;
    lbAktivirajQhelp.OnClick = [this] { lbAktivirajQhelpClick(); };

    const char* names[] = {"pnHELP", "pnHelp2", "pnHELP3", "pnHelp4"};
    kit::Panel* panels[] = {&pnHELP, &pnHelp2, &pnHELP3, &pnHelp4};
    for (int page = 1; page <= 4; ++page) {
        kit::Panel& p = *panels[page - 1];
        p.Setup(this, names[page - 1], 590, 608, 255, 162);
        p.Color = PageGrey;
        p.Font.name = "Arial";
        p.Font.color = kit::colors::Yellow;
        p.Visible = false;
        // Rows share the page's height; the text takes the largest size at which every row
        // fits the page's width.
        const std::vector<Row>& rows = PageRows(page);
        const int pitch = std::min(16, (p.Height - 6) / static_cast<int>(rows.size()));
        int size = 8;
        for (; size > 6; --size) {
            bool fits = true;
            for (const Row& row : rows) {
                int w = 4;
                for (const Segment& s : row) {
                    kit::Font f = p.Font;
                    f.size = size;
                    f.style = s.kind == Kind::Text ? kit::fsNone : kit::fsBold;
                    w += kit::fonts::TextWidth(f, s.text) + 3;
                }
                fits = fits && w <= p.Width - 2;
            }
            if (fits) break;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int y = 3 + static_cast<int>(r) * pitch;
            int left = 4, right = p.Width - 4;
            // The paging labels from the right edge, in reverse, so " << " stays left of " >> ".
            for (auto it = rows[r].rbegin(); it != rows[r].rend(); ++it) {
                if (it->kind != Kind::Back && it->kind != Kind::Next && it->kind != Kind::Close) continue;
                auto l = std::make_unique<kit::Label>();
                l->Setup(&p, PagingName(page, it->kind), 0, y, 10, pitch, it->text);
                Style(*l, it->kind, size);
                l->AdjustSize();
                right -= l->Width;
                l->Left = right;
                right -= 3;
                const Kind kind = it->kind;
                l->OnClick = [this, page, kind] {
                    ShowQuickHelpPage(kind == Kind::Back ? page - 1 : kind == Kind::Next ? page + 1 : 0);
                };
                QuickHelpCaptions.push_back(std::move(l));
            }
            for (const Segment& s : rows[r]) {
                if (s.kind == Kind::Back || s.kind == Kind::Next || s.kind == Kind::Close) continue;
                auto l = std::make_unique<kit::Label>();
                l->Setup(&p, "", left, y, 10, pitch, s.text);
                Style(*l, s.kind, size);
                l->AdjustSize();
                left += l->Width + 3;
                QuickHelpCaptions.push_back(std::move(l));
            }
        }
    }
}

void TForm1::lbAktivirajQhelpClick() { ShowQuickHelpPage(1); }

void TForm1::ShowQuickHelpPage(int page) {
    kit::Panel* panels[] = {&pnHELP, &pnHelp2, &pnHELP3, &pnHelp4};
    for (int i = 1; i <= 4; ++i) panels[i - 1]->Visible = i == page;
    if (page >= 1 && page <= 4) panels[page - 1]->BringToFront();
}
