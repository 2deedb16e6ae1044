#include "screens/tutorial.h"

#include <algorithm>
#include <string>

#include "platform/file_error.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/sound_effects.h"

namespace {

constexpr SoundCode ClickSound = 253;
constexpr int FirstPage = 0, LastPage = TutorialPageCount - 1;
// Every page picture's upper part lies above its page.
constexpr int PictureTop = -120;
constexpr int PictureLeft = 6;
// The page texts stand in a column right of the picture.
constexpr int TextLeft = 402, TextWidth = 378;

constexpr kit::Color Paper{238, 232, 212};
constexpr kit::Color Column{250, 247, 236};
constexpr kit::Color ColumnEdge{176, 164, 132};
constexpr kit::Color Ink{0, 0, 110};
constexpr kit::Color Slate{96, 104, 112};
constexpr kit::Color Band{255, 226, 150};
constexpr kit::Color KeyFace{24, 24, 32};
constexpr kit::Color CommandFace{0, 96, 48};
constexpr kit::Color TabFace{40, 60, 100};
constexpr kit::Color ActiveTabFace{238, 232, 212};

const char* const TabCaptions[TutorialPageCount] = {"main",  "map",       "move",   "find enemy",
                                                    "radar", "game turn", "victory"};

const char* const NavalPictures[TutorialPageCount] = {
    "\\BMP\\tut\\tut4.JPG", "\\BMP\\tut\\tut5.JPG", "\\BMP\\tut\\tut1.JPG", "\\BMP\\tut\\tut2.JPG",
    "\\BMP\\tut\\tut3.JPG", "\\BMP\\tut\\tut4.JPG", "\\BMP\\tut\\tut5.JPG",
};
const char* const SpacePictures[TutorialPageCount] = {
    "\\BMP\\MENI\\ssStation.JPG", "\\BMP\\MENI\\SSMENI.JPG", "\\BMP\\MENI\\SKUP.JPG",   "\\BMP\\MENI\\ORDER.JPG",
    "\\BMP\\MENI\\ssmen1.jpg",    "\\BMP\\MENI\\ssMoon.jpg", "\\BMP\\MENI\\galaxy.jpg",
};

// One piece of a page's text column, top to bottom.
enum class Kind {
    Number,   // the page's number, beside the heading
    Heading,  // the page's title
    Edition,  // an edition's title label, in a row under the heading
    Classic,  // the caption over what the classic game does
    Ours,     // the caption over what this game does
    Line,     // a line of explanation
    Command,  // the name of an order
    Key,      // a mouse action and what it does
    Phase,    // a phase of the game turn
    Header,   // the victory table's two column heads
    Row,      // a mission type and its victory conditions
    Note,     // the closing remark
    Gap,
};

struct Item {
    Kind kind;
    const char* text = "";
    const char* second = "";
};

using K = Kind;

const std::vector<Item> PageItems[TutorialPageCount] = {
    // main
    {{K::Number, " 0 "},
     {K::Heading, "WELCOME TO THE CORVANE TUTORIAL"},
     {K::Gap},
     {K::Line, "WE'LL EXPLAIN BASIC GAME CONCEPTS"},
     {K::Line, "BY COMPARING THE GAME WITH THE CLASSIC BATTLESHIP GAME"},
     {K::Gap},
     {K::Classic, " CLASSIC BATTLESHIP GAME "},
     {K::Ours, "IN CORVANE"},
     {K::Gap},
     {K::Line, "MAIN DIFFERENCES BETWEEN CLASSIC BATTLESHIP AND CORVANE GAME:"},
     {K::Key, " 1 ", " ALL SHIPS (YOURS AND ENEMY`S) ARE ON THE SAME MAP (GRID)  "},
     {K::Key, " 2 ", " SHIPS (AIRCRAFT, SUBMARINES) CAN MOVE "},
     {K::Key, " 3 ", " SHIPS DISCOVER ENEMY UNITS BY USING RADAR  "}},
    // map
    {{K::Number, " 1 "},
     {K::Heading, "MAP"},
     {K::Edition, " WW2 DUSKHOLD "},
     {K::Gap},
     {K::Classic, " CLASSIC BATTLESHIP GAME "},
     {K::Line, "IN CLASSIC BATTLESHIPS, YOUR SHIPS AND "},
     {K::Line, "ENEMY SHIPS ARE PLACED ON 2 DIFFERENT"},
     {K::Line, "MAPS (10x10 GRID)"},
     {K::Gap},
     {K::Ours, "IN CORVANE"},
     {K::Line, "HERE, ALL SHIPS ARE PLACED"},
     {K::Line, "ON THE SAME (BIGGER) MAP"}},
    // move
    {{K::Number, " 2 "},
     {K::Heading, "MOVING UNITS"},
     {K::Edition, " IRONVALE GAME ", " WW2 DUSKHOLD "},
     {K::Gap},
     {K::Classic, " CLASSIC BATTLESHIP GAME "},
     {K::Line, "SHIPS CAN NOT MOVE"},
     {K::Gap},
     {K::Ours, "IN CORVANE"},
     {K::Line, "SHIPS, PLANES AND SUBS CAN MOVE"},
     {K::Gap},
     {K::Command, " MOVE UNIT "},
     {K::Key, " LEFT CLICK ", "to select unit"},
     {K::Key, " RIGHTCLICK ", "to select destination"},
     {K::Gap},
     {K::Command, " GROUP MOVE "},
     {K::Key, " DRAG (LEFTCLICK)", "to select area "},
     {K::Key, " RIGHTCLICK ", "to select destination"}},
    // find enemy
    {{K::Number, " 3 "},
     {K::Heading, "FINDING ENEMY"},
     {K::Edition, " IRONVALE GAME ", " WW2 DUSKHOLD "},
     {K::Gap},
     {K::Classic, " CLASSIC BATTLESHIP GAME "},
     {K::Line, "IN CLASSIC BATTLESHIPS "},
     {K::Line, "YOU CAN OPEN FIRE TO ONE FIELD"},
     {K::Line, "ANYWHERE ON THE ENEMY'S MAP"},
     {K::Line, "(AND MAKE ONE FIELD VISIBLE)"},
     {K::Gap},
     {K::Ours, "IN CORVANE"},
     {K::Line, "YOUR UNITS DISCOVER ENEMY BY TURNING"},
     {K::Line, "THEIR RADAR ON (AND MAKING FIELDS "},
     {K::Line, "AROUND THEM VISIBLE, LIKE REAL SHIPS) "},
     {K::Line, "WHEN UNIT DISCOVERS ENEMY, "},
     {K::Line, "IT CAN OPEN FIRE"},
     {K::Gap},
     {K::Command, " FIRE "},
     {K::Key, " RIGHTCLICK ", " to select target and fire "}},
    // radar
    {{K::Number, " 4 "},
     {K::Heading, "RADAR OFF"},
     {K::Edition, " IRONVALE GAME ", " WW2 DUSKHOLD "},
     {K::Gap},
     {K::Classic, " CLASSIC BATTLESHIP GAME "},
     {K::Line, "IN CLASSIC BATTLESHIPS "},
     {K::Line, "OPEN FIELDS   REMAIN OPEN (VISIBLE)"},
     {K::Line, "TILL THE END OF THE GAME"},
     {K::Gap},
     {K::Ours, "IN CORVANE"},
     {K::Line, " OPEN (VISIBLE) FIELDS ARE DISABLED OR "},
     {K::Line, " BECOME INVISIBLE AT THE END OF GAME TURN "},
     {K::Gap},
     {K::Phase, "BLUE SHIPS AFTER MOVING"},
     {K::Line, " WITH THEIR RADAR ON"},
     {K::Gap},
     {K::Phase, "AFTER THE END OF TURN,"},
     {K::Line, "RADAR RANGES ARE DISABLED"}},
    // game turn
    {{K::Number, " 5 "},
     {K::Heading, " GAME TURN "},
     {K::Gap},
     {K::Phase, " START OF PLAYER PHASE"},
     {K::Line, "Player moves unit "},
     {K::Line, "Unit turns radar on "},
     {K::Line, "and discovers enemy ship "},
     {K::Line, "Player opens fire to the enemy "},
     {K::Line, " When player moves all his units, "},
     {K::Line, " that will be the end of player's phase"},
     {K::Phase, " END OF PLAYER PHASE"},
     {K::Line, "- All radar ranges are disabled and"},
     {K::Line, "- All discovered enemy units become invisible"},
     {K::Gap},
     {K::Phase, " START OF ENEMY (PC) PHASE"},
     {K::Line, " Enemy (PC) manage his units the same way as player does "},
     {K::Phase, " END OF ENEMY (PC) PHASE"}},
    // victory
    {{K::Number, " 6 "},
     {K::Heading, " VICTORY "},
     {K::Gap},
     {K::Line, "You are victorious when you achieve the following  (depends of mission type):"},
     {K::Gap},
     {K::Header, " MISSION TYPE ", " VICTORY CONDITIONS"},
     {K::Row, " Conquer all enemy major ports", " All MAJOR enemy ports must be under your control "},
     {K::Row, " Defend your ports", "Your MAJOR ports must be still yours"},
     {K::Row, " Destroy specific enemy ships", "You must destroy given number of enemy ships  "},
     {K::Row, " Secure convoy to the friendly port ", "You must put your transport ships in the given port"},
     {K::Row, " Eliminate all enemy units ", " You must destroy all enemy units"},
     {K::Gap},
     {K::Note, "  FOR DETAIL INFORMATION, GO TO THE MAIN HELP  "}},
};

void Style(kit::Label& l, int size, kit::Color colour, bool bold = true) {
    l.Font.name = "Arial";
    l.Font.size = size;
    l.Font.style = bold ? kit::fsBold : kit::fsNone;
    l.Font.color = colour;
}

// The page texts name the running edition: the space program's read "TESSALY" for "CORVANE".
std::string EditionText(const char* text) {
    std::string s = text;
    if (!SpaceMode) return s;
    for (std::size_t at = s.find("CORVANE"); at != std::string::npos; at = s.find("CORVANE", at))
        s.replace(at, 7, "TESSALY");
    return s;
}

// The pages' red, dark enough to read on the paper and to carry the white page numbers.
constexpr kit::Color PageRed{150, 12, 8};

void Face(kit::Label& l, kit::Color face) {
    l.Transparent = false;
    l.Color = face;
}

}  // namespace

const char* TutorialPicturePath(int page) {
    if (page < FirstPage || page > LastPage) return "";
    return SpaceMode ? SpacePictures[page] : NavalPictures[page];
}

TFTUTOR::TFTUTOR() : kit::Form("FTUTOR") {
    SetClientSize(792, 521);
    BorderStyle = kit::BorderStyle::None;
    Position = kit::FormPosition::ScreenCenter;
    Caption = SpaceMode ? "Tessaly Tutorial" : "1939QZ TUTORIAL";
    Color = kit::Color{16, 32, 64};
    Font.name = "Arial";

    Label1.Setup(this, "Label1", 10, 8, 300, 24, SpaceMode ? "Tessaly Tutorial" : "Corvane Tutorial");
    Style(Label1, 14, kit::colors::Yellow);
    btBACK.Setup(this, "btBACK", 548, 6, 76, 26, "BACK");
    btNEXT.Setup(this, "btNEXT", 628, 6, 76, 26, "NEXT");
    btCLOSE.Setup(this, "btCLOSE", 708, 6, 76, 26, "CLOSE");
    for (kit::Button* b : {&btBACK, &btNEXT, &btCLOSE}) {
        b->Font.name = "Arial";
        b->Font.size = 9;
        b->Font.style = kit::fsBold;
    }
    // The pages' captions stand in a strip of their own above the pages, the active one lit.
    for (int p = 0, x = 8; p < TutorialPageCount; ++p) {
        kit::Label& tab = tabs_[p];
        tab.Setup(this, "", x, 40, 10, 18, std::string(" ") + TabCaptions[p] + " ");
        Style(tab, 8, kit::colors::Silver);
        Face(tab, TabFace);
        tab.AdjustSize();
        x += tab.Width + 4;
    }
    PC.Setup(this, "PC", 0, 58, 792, 463);
    PC.TabHeight = 0;
    PC.Color = Paper;

    for (int p = 0; p < TutorialPageCount; ++p) {
        kit::TabSheet& sheet = papir[p];
        sheet.Setup(&PC, "papir" + std::to_string(p), 0, 0, 788, 459, TabCaptions[p]);
        sheet.TabVisible = false;
        sheet.Color = Paper;
        kit::Image& picture = Image[p];
        picture.Setup(&sheet, "Image" + std::to_string(p), PictureLeft, PictureTop, 378, 546);
        picture.AutoSize = true;

        auto& column = shapes_.emplace_back(std::make_unique<kit::Shape>());
        column->Setup(&sheet, "", TextLeft - 6, 4, TextWidth + 10, 450);
        column->Brush.color = Column;
        column->Pen.color = ColumnEdge;

        auto label = [&](int x, int y, int w, const char* text) -> kit::Label& {
            auto& l = texts_.emplace_back(std::make_unique<kit::Label>());
            l->Setup(&sheet, "", x, y, w, 16, EditionText(text));
            return *l;
        };
        // Each piece below the last, wrapped to the column where it is too long for one line.
        int y = 10;
        auto wrapped = [&](kit::Label& l) {
            l.WordWrap = true;
            l.AdjustSize();
        };
        for (const Item& it : PageItems[p]) {
            switch (it.kind) {
                case K::Number: {
                    kit::Label& l = label(TextLeft, y, 30, it.text);
                    Style(l, 14, kit::colors::White);
                    Face(l, PageRed);
                    l.AdjustSize();
                    break;
                }
                case K::Heading: {
                    kit::Label& l = label(TextLeft + 40, y + 1, TextWidth - 40, it.text);
                    Style(l, 13, PageRed);
                    wrapped(l);
                    y += l.Height + 8;
                    break;
                }
                case K::Edition: {
                    int x = TextLeft;
                    for (const char* t : {it.text, it.second}) {
                        if (*t == 0) continue;
                        kit::Label& l = label(x, y, 10, t);
                        Style(l, 8, kit::colors::Yellow);
                        Face(l, Ink);
                        l.AdjustSize();
                        x += l.Width + 8;
                    }
                    y += 18;
                    break;
                }
                case K::Classic:
                case K::Ours: {
                    kit::Label& l = label(TextLeft, y, 10, it.text);
                    Style(l, 9, it.kind == K::Classic ? kit::colors::White : kit::colors::Yellow);
                    Face(l, it.kind == K::Classic ? Slate : Ink);
                    l.AdjustSize();
                    y += l.Height + 4;
                    break;
                }
                case K::Line: {
                    kit::Label& l = label(TextLeft, y, TextWidth, it.text);
                    Style(l, 8, Ink);
                    wrapped(l);
                    y += l.Height + 1;
                    break;
                }
                case K::Command: {
                    kit::Label& l = label(TextLeft, y, 10, it.text);
                    Style(l, 8, kit::colors::White);
                    Face(l, CommandFace);
                    l.AdjustSize();
                    y += l.Height + 3;
                    break;
                }
                case K::Key: {
                    kit::Label& key = label(TextLeft + 8, y, 10, it.text);
                    Style(key, 8, kit::colors::Yellow);
                    Face(key, KeyFace);
                    key.AdjustSize();
                    const int x = TextLeft + 8 + std::max(key.Width, 24) + 6;
                    kit::Label& what = label(x, y, TextLeft + TextWidth - x, it.second);
                    Style(what, 8, Ink, false);
                    wrapped(what);
                    y += std::max(key.Height, what.Height) + 3;
                    break;
                }
                case K::Phase: {
                    kit::Label& l = label(TextLeft, y, TextWidth, it.text);
                    Style(l, 9, PageRed);
                    Face(l, Band);
                    l.AutoSize = false;
                    l.Height = 17;
                    y += l.Height + 2;
                    break;
                }
                case K::Header:
                case K::Row: {
                    constexpr int TypeWidth = 150;
                    const bool head = it.kind == K::Header;
                    kit::Label& type = label(TextLeft, y, TypeWidth, it.text);
                    kit::Label& cond = label(TextLeft + TypeWidth + 6, y, TextWidth - TypeWidth - 6, it.second);
                    Style(type, 8, head ? kit::colors::White : Ink);
                    Style(cond, 8, head ? kit::colors::White : Ink, head);
                    if (head) {
                        Face(type, Slate);
                        Face(cond, Slate);
                    }
                    wrapped(type);
                    wrapped(cond);
                    y += std::max(type.Height, cond.Height) + 5;
                    break;
                }
                case K::Note: {
                    kit::Label& l = label(TextLeft, y, TextWidth, it.text);
                    Style(l, 8, PageRed);
                    Face(l, Band);
                    l.AdjustSize();
                    y += l.Height + 2;
                    break;
                }
                case K::Gap: y += 8; break;
            }
        }
    }

    // Each opening starts on the first page. The reset runs on the activation that follows a
    // showing, not each time the form comes back to the top: a message box over it (a missing
    // picture) must not turn it back.
    OnShow = [this] { opening_ = true; };
    OnActivate = [this] {
        if (!opening_) return;
        opening_ = false;
        FormActivate();
    };
    btNEXT.OnClick = [this] { btNEXTClick(); };
    btBACK.OnClick = [this] { btBACKClick(); };
    btCLOSE.OnClick = [this] { btCLOSEClick(); };
}

void TFTUTOR::FormActivate() {
    for (kit::Image& i : Image) i.Top = PictureTop;
    btNEXT.Enabled = true;
    btBACK.Enabled = false;
    PC.SetActivePageIndex(FirstPage);
    ShowTutorialPicture();
}

void TFTUTOR::btNEXTClick() {
    const int page = PC.ActivePageIndex();
    if (page >= LastPage) {
        PlayEffect(ClickSound);
        return;
    }
    PC.SetActivePageIndex(page + 1);
    if (page == FirstPage) btBACK.Enabled = true;
    if (page + 1 == LastPage) {
        btNEXT.Enabled = false;
        PlayEffect(ClickSound);
    }
    ShowTutorialPicture();
}

void TFTUTOR::btBACKClick() {
    const int page = PC.ActivePageIndex();
    if (page <= FirstPage) {
        PlayEffect(ClickSound);
        return;
    }
    PC.SetActivePageIndex(page - 1);
    if (page == LastPage) btNEXT.Enabled = true;
    if (page - 1 == FirstPage) {
        btBACK.Enabled = false;
        PlayEffect(ClickSound);
    }
    ShowTutorialPicture();
}

void TFTUTOR::btCLOSEClick() {
    PlayEffect(ClickSound);
    btNEXT.Enabled = true;
    btBACK.Enabled = true;
    PC.SetActivePageIndex(FirstPage);
    ShowTabs();
    Close();
}

void TFTUTOR::ShowTabs() {
    const int page = PC.ActivePageIndex();
    for (int p = 0; p < TutorialPageCount; ++p) {
        tabs_[p].Color = p == page ? ActiveTabFace : TabFace;
        tabs_[p].Font.color = p == page ? Ink : kit::colors::Silver;
    }
}

void TFTUTOR::ShowTutorialPicture() {
    ShowTabs();
    const int page = PC.ActivePageIndex();
    if (page < FirstPage || page > LastPage) return;
    kit::Image& picture = Image[page];
    try {
        picture.Picture.GetBitmap() = LoadGamePicture(AppFolder + TutorialPicturePath(page));
    } catch (const kit::FileError& e) {
        // The page stays turned, without a new picture.
        ReportMissingPictureOnce(e);
        return;
    }
    picture.Width = picture.Picture.Width();
    picture.Height = picture.Picture.Height();
}
