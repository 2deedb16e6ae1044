// Controls, input routing, backing surfaces, hints and the file dialogs, driven headless.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/driver.h"
#include "platform/file_error.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "platform/picture.h"

namespace {

using kit::App;
using kit::Driver;
namespace fs = std::filesystem;

class Controls : public ::testing::Test {
protected:
    void SetUp() override { kit::Headless::Start(640, 480); }
    void TearDown() override { kit::Headless::Stop(); }
};

// A form at (100, 50) with a button under a panel that holds a label without handlers.
struct Screen : kit::Form {
    Screen() : kit::Form("Screen") {
        Left = 100;
        Top = 50;
        Width = 400;
        Height = 300;
        Color = kit::colors::Gray;
        btUnder.Setup(this, "btUnder", 10, 10, 100, 40, "Under");
        pnTop.Setup(this, "pnTop", 50, 20, 120, 60);
        lbInPanel.Setup(&pnTop, "lbInPanel", 5, 5, 50, 20, "label");
        lbInPanel.AutoSize = false;
        pb.Setup(this, "pb", 200, 100, 100, 80);
        ed.Setup(this, "ed", 10, 200, 150, 22);
        ed.MaxLength = 5;
        btDefault.Setup(this, "btDefault", 200, 200, 80, 24, "OK");
        btDefault.Default = true;
    }
    kit::Button btUnder, btDefault;
    kit::Panel pnTop;
    kit::Label lbInPanel;
    kit::PaintBox pb;
    kit::Edit ed;
};

class ControlsOnScreen : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        App::CreateForm(form);
        form.Show();
    }
    Screen form;
};

TEST_F(ControlsOnScreen, ClicksGoToTheTopmostControlAndAControlWithoutHandlerStillTakesIt) {
    int under = 0, formClicks = 0;
    form.btUnder.OnClick = [&] { ++under; };
    form.OnClick = [&] { ++formClicks; };

    Driver::ClickAt(100 + 20, 50 + 20);  // the part of the button outside the panel
    EXPECT_EQ(under, 1);
    Driver::ClickAt(100 + 60, 50 + 30);  // the label in the panel lies over the button
    Driver::ClickAt(100 + 80, 50 + 70);  // the panel itself
    EXPECT_EQ(under, 1);
    EXPECT_EQ(formClicks, 0);
    Driver::ClickAt(100 + 350, 50 + 250);  // the bare form
    EXPECT_EQ(formClicks, 1);
    Driver::ClickAt(5, 5);  // off every form
    EXPECT_EQ(formClicks, 1);

    form.btUnder.Enabled = false;
    Driver::ClickAt(100 + 20, 50 + 20);
    EXPECT_EQ(under, 1);
    EXPECT_EQ(formClicks, 1);

    form.pnTop.Visible = false;  // hidden controls take nothing; the button is disabled still
    form.btUnder.Enabled = true;
    Driver::ClickAt(100 + 60, 50 + 30);
    EXPECT_EQ(under, 2);
}

TEST_F(ControlsOnScreen, MouseIsCapturedFromDownToUpWithControlRelativeCoordinates) {
    std::vector<std::string> log;
    auto name = [](kit::MouseButton b) { return b == kit::MouseButton::Left ? "L" : "R"; };
    form.pb.OnMouseDown = [&](kit::MouseButton b, kit::ShiftState s, int x, int y) {
        log.push_back(std::string("down ") + name(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                      ((s & kit::ssShift) ? " shift" : "") + ((s & kit::ssLeft) ? " left" : ""));
    };
    form.pb.OnMouseMove = [&](kit::ShiftState, int x, int y) {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    form.pb.OnMouseUp = [&](kit::MouseButton b, kit::ShiftState, int x, int y) {
        log.push_back(std::string("up ") + name(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    form.pb.OnClick = [&] { log.push_back("click"); };
    int formMoves = 0;
    form.OnMouseMove = [&](kit::ShiftState, int, int) { ++formMoves; };

    const int px = 100 + 200, py = 50 + 100;  // the paint box's top-left on the screen
    Driver::MouseDown(px + 10, py + 5, kit::MouseButton::Left, kit::ssShift);
    Driver::MouseMove(px - 30, py + 200);  // outside the box, outside the form
    Driver::MouseUp(px - 30, py + 200);
    Driver::ClickAt(px + 1, py + 2);
    Driver::ClickAt(px + 1, py + 2, kit::MouseButton::Right);

    const std::vector<std::string> expected{"down L 10,5 shift left",
                                            "move -30,200",
                                            "up L -30,200",
                                            "down L 1,2 left",
                                            "click",
                                            "up L 1,2",
                                            "down R 1,2",
                                            "up R 1,2"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(formMoves, 0);
}

// A button keeps the standard white and grey bevel on the standard face; on a coloured face the
// bevel is a lighter and a darker shade of that colour, never the standard white. Panels too.
TEST_F(ControlsOnScreen, AColouredButtonTakesItsBevelFromItsFace) {
    Driver::Run(0);
    const int x = 100 + 10, y = 50 + 10;  // btUnder's top left on the screen; its left 40 pixels are clear
    EXPECT_EQ(App::Screen().GetPixel(x, y), kit::colors::White);
    const kit::Color face{70, 90, 114};
    form.btUnder.Color = face;
    form.btUnder.Repaint();
    Driver::Run(0);
    const kit::Bitmap& screen = App::Screen();
    EXPECT_EQ(screen.GetPixel(x + 20, y + 20), face);
    const kit::Color light = screen.GetPixel(x, y), dark = screen.GetPixel(x + 20, y + 39);
    EXPECT_NE(light, kit::colors::White);
    EXPECT_GT(light.r, face.r);
    EXPECT_GT(light.b, light.r);  // still the face's blue cast
    EXPECT_LT(dark.r, face.r);
    EXPECT_LT(dark.b, face.b);
    // A panel frames itself by the same rule.
    const int px = 100 + 50, py = 50 + 20;  // pnTop's top left
    EXPECT_EQ(App::Screen().GetPixel(px, py), kit::colors::White);
    form.pnTop.Color = face;
    form.pnTop.Repaint();
    Driver::Run(0);
    const kit::Color panelLight = App::Screen().GetPixel(px, py);
    EXPECT_NE(panelLight, kit::colors::White);
    EXPECT_GT(panelLight.r, face.r);
}

TEST_F(ControlsOnScreen, AnEditRefusesCharactersPastItsMaximumLength) {
    Driver::Click("Screen", "ed");
    Driver::Type("ABCDEFG");
    EXPECT_EQ(form.ed.Text, "ABCDE");
    Driver::Press(kit::keys::Back);
    EXPECT_EQ(form.ed.Text, "ABCD");
    Driver::Type("XY");
    EXPECT_EQ(form.ed.Text, "ABCDX");
    Driver::Press(kit::keys::Home);
    Driver::Press(kit::keys::Delete);
    EXPECT_EQ(form.ed.Text, "BCDX");
    Driver::Type("Z");
    EXPECT_EQ(form.ed.Text, "ZBCDX");
}

TEST_F(ControlsOnScreen, KeyPreviewSeesKeysFirstAndEnterClicksTheDefaultButton) {
    std::vector<std::string> log;
    form.KeyPreview = true;
    form.OnKeyDown = [&](int& key, kit::ShiftState s) {
        log.push_back("form " + std::to_string(key) + ((s & kit::ssAlt) ? " alt" : ""));
        if (key == kit::keys::Delete) key = 0;
    };
    form.ed.OnKeyDown = [&](int& key, kit::ShiftState) { log.push_back("edit " + std::to_string(key)); };
    form.btDefault.OnClick = [&] { log.push_back("default"); };
    Driver::Click("Screen", "ed");
    Driver::Type("AB");
    Driver::Press(kit::keys::Home);
    Driver::Press(kit::keys::Delete);  // swallowed by the form
    Driver::Press('X', kit::ssAlt);
    Driver::Press(kit::keys::Return);
    EXPECT_EQ(form.ed.Text, "AB");
    const std::vector<std::string> expected{"form 36", "edit 36", "form 46", "form 88 alt",
                                            "edit 88", "form 13", "edit 13", "default"};
    EXPECT_EQ(log, expected);
}

TEST_F(ControlsOnScreen, WhatHandlersDrawStaysOnScreenAndOnPaintFollowsTheErase) {
    const kit::Color red{255, 0, 0}, green{0, 255, 0};
    // Drawing straight on the form and on the paint box from a click handler.
    form.btUnder.OnClick = [&] {
        form.Canvas().SetPixel(390, 290, red);
        form.pb.Canvas().SetPixel(3, 4, green);
    };
    Driver::Click("Screen", "btUnder");
    kit::Bitmap& screen = App::Screen();
    EXPECT_EQ(screen.GetPixel(100 + 390, 50 + 290), red);
    EXPECT_EQ(screen.GetPixel(100 + 200 + 3, 50 + 100 + 4), green);
    Driver::ClickAt(600, 470);  // more loop passes change nothing
    EXPECT_EQ(App::Screen().GetPixel(100 + 390, 50 + 290), red);

    // A repaint erases to the form's colour first, then OnPaint draws.
    kit::Color seenInPaint = kit::colors::Black;
    form.OnPaint = [&] {
        seenInPaint = form.Canvas().GetPixel(390, 290);
        form.Canvas().SetPixel(1, 1, red);
    };
    form.Repaint();
    EXPECT_EQ(seenInPaint, kit::colors::Gray);
    EXPECT_EQ(App::Screen().GetPixel(101, 51), red);
    EXPECT_EQ(App::Screen().GetPixel(100 + 203, 50 + 104), kit::colors::Gray);  // the paint box was erased too
}

TEST_F(ControlsOnScreen, SavesTheScreenAsAPng) {
    form.btUnder.Caption = "SAVE";
    const std::string path = std::string(ENGINE_SHOTS_DIR) + "/forms_screen.png";
    Driver::SaveScreen(path);
    const kit::Bitmap back = kit::LoadPng(path);
    EXPECT_EQ(back.Width(), 640);
    EXPECT_EQ(back.Height(), 480);
    EXPECT_EQ(back.GetPixel(100 + 390, 50 + 290), kit::colors::Gray);
    EXPECT_EQ(back.GetPixel(5, 5), kit::colors::Black);  // no form there
}

TEST_F(Controls, ADrawGridDrawsItsVisibleCellsAndMovesItsSelectionByKeysAndWheel) {
    struct GridForm : kit::Form {
        GridForm() : kit::Form("Grid") {
            Width = 300;
            Height = 200;
            dg.Setup(this, "dg", 0, 0, 200, 100);
            dg.ColCount = 3;
            dg.RowCount = 11;  // a header and ten rows of 20 pixels; four fit below the header
            dg.FixedCols = 0;
            dg.FixedRows = 1;
            dg.DefaultRowHeight = 19;
            dg.GridLineWidth = 1;
            dg.SetColWidth(0, 40);
            dg.RowSelect = true;
            dg.OnDrawCell = [this](int col, int row, kit::Rect r, kit::GridDrawState s) {
                drawn.push_back({col, row, r.left, r.top, s});
            };
        }
        struct Cell {
            int col, row, x, y;
            kit::GridDrawState state;
        };
        kit::DrawGrid dg;
        std::vector<Cell> drawn;
    } f;
    int clicks = 0;
    f.dg.OnClick = [&] { ++clicks; };
    App::CreateForm(f);
    f.Show();
    Driver::Click("Grid", "dg");  // the middle lands on row 2 (y 50: header 0..19, row 1 20..39)
    EXPECT_EQ(f.dg.Row, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.dg.VisibleRowCount(), 4);

    f.drawn.clear();
    f.dg.Invalidate();  // cells are painted again when invalidated, not on every pass
    App::ProcessMessages();
    // Header and rows 1..4, three columns each, the third column at 40 + 1 + 64 + 1.
    ASSERT_EQ(f.drawn.size(), 15u);
    EXPECT_EQ(f.drawn[2].x, 106);
    EXPECT_EQ(f.drawn[3].y, 20);
    for (const auto& c : f.drawn) {
        if (c.row == 0) {
            EXPECT_EQ(c.state, kit::gdFixed);
        } else if (c.row == 2) {
            EXPECT_TRUE(c.state & kit::gdSelected);
        } else if (c.row == 3) {
            EXPECT_EQ(c.state, 0);
        }
    }

    for (int i = 0; i < 4; ++i) Driver::Press(kit::keys::Down);
    EXPECT_EQ(f.dg.Row, 6);
    EXPECT_EQ(f.dg.TopRow, 3);  // rows 3..6 shown
    EXPECT_EQ(clicks, 5);
    Driver::Press(kit::keys::End);
    EXPECT_EQ(f.dg.Row, 10);
    EXPECT_EQ(f.dg.TopRow, 7);
    Driver::Wheel(20, 50, +1);
    EXPECT_EQ(f.dg.Row, 9);
    Driver::Press(kit::keys::Home);
    EXPECT_EQ(f.dg.Row, 1);
    EXPECT_EQ(f.dg.TopRow, 1);
    int col = -1, row = -1;
    EXPECT_TRUE(f.dg.MouseToCell(45, 25, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    EXPECT_FALSE(f.dg.MouseToCell(199, 99, col, row));  // on the scroll bar
}

TEST_F(Controls, ListBoxesCheckBoxesRadioButtonsAndPagesAnswerTheirInput) {
    struct Misc : kit::Form {
        Misc() : kit::Form("Misc") {
            Width = 400;
            Height = 300;
            lb.Setup(this, "lb", 0, 0, 150, 100);
            lb.Style = kit::ListBoxStyle::OwnerDrawFixed;
            lb.ItemHeight = 24;
            lb.Items = {"one", "two", "three", "four", "five", "six"};
            cb.Setup(this, "cb", 200, 0, 100, 20, "Sound");
            gb.Setup(this, "gb", 200, 30, 150, 80, "Side");
            rb1.Setup(&gb, "rb1", 10, 20, 100, 20, "Allies");
            rb2.Setup(&gb, "rb2", 10, 45, 100, 20, "Axis");
            pc.Setup(this, "pc", 0, 150, 300, 140);
            ts1.Setup(&pc, "ts1", 0, 0, 0, 0, "First");
            ts2.Setup(&pc, "ts2", 0, 0, 0, 0, "Second");
            btOnSecond.Setup(&ts2, "btOnSecond", 10, 10, 80, 24, "Go");
        }
        kit::ListBox lb;
        kit::CheckBox cb;
        kit::GroupBox gb;
        kit::RadioButton rb1, rb2;
        kit::PageControl pc;
        kit::TabSheet ts1, ts2;
        kit::Button btOnSecond;
    } f;
    std::vector<int> drawnItems;
    f.lb.OnDrawItem = [&](int i, kit::Rect, kit::OwnerDrawState) { drawnItems.push_back(i); };
    App::CreateForm(f);
    f.Show();

    Driver::ClickIn("Misc", "lb", 20, 2 + 24 + 5);
    EXPECT_EQ(f.lb.ItemIndex, 1);
    Driver::Press(kit::keys::Down);
    Driver::Press(kit::keys::Down);
    Driver::Press(kit::keys::Down);
    EXPECT_EQ(f.lb.ItemIndex, 4);
    EXPECT_EQ(f.lb.TopIndex, 1);  // four items of 24 pixels fit; item 4 is the last shown
    drawnItems.clear();
    f.lb.Invalidate();
    App::ProcessMessages();
    EXPECT_EQ(drawnItems, (std::vector<int>{1, 2, 3, 4}));

    Driver::Click("Misc", "cb");
    EXPECT_TRUE(f.cb.Checked);
    Driver::Click("Misc", "rb2");
    Driver::Click("Misc", "rb1");
    EXPECT_TRUE(f.rb1.Checked);
    EXPECT_FALSE(f.rb2.Checked);

    EXPECT_THROW(Driver::Click("Misc", "btOnSecond"), kit::DriverFailure);  // its page is not shown
    Driver::ClickIn("Misc", "pc", 60, 5);                                   // the second tab
    EXPECT_EQ(f.pc.ActivePage(), &f.ts2);
    bool went = false;
    f.btOnSecond.OnClick = [&] { went = true; };
    Driver::Click("Misc", "btOnSecond");
    EXPECT_TRUE(went);
}

TEST_F(Controls, AFileErrorInAHandlerNamesTheFile) {
    struct MemoForm : kit::Form {
        MemoForm() : kit::Form("MemoForm") {
            Memo1.Setup(this, "Memo1", 0, 0, 200, 100);
            Memo1.ReadOnly = true;
            Memo1.ScrollBars = kit::ScrollBars::Vertical;
            bt.Setup(this, "bt", 0, 120, 80, 24, "Load");
            bt.OnClick = [this] { Memo1.LoadFromFile("/nonexistent/credits.txt"); };
        }
        kit::Memo Memo1;
        kit::Button bt;
    } f;
    App::CreateForm(f);
    f.Show();
    Driver::Click("MemoForm", "bt");
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("/nonexistent/credits.txt"), std::string::npos);
}

TEST_F(Controls, AnImageTakesItsPictureSizeOrStretchesItAndCanKeyOutItsTransparentColour) {
    const fs::path file = fs::temp_directory_path() / ("kit_forms_image_" + std::to_string(::getpid()) + ".bmp");
    kit::Bitmap pic(4, 2, kit::colors::Red);
    pic.SetPixel(0, 1, kit::colors::White);  // the bottom-left pixel names the transparent colour
    pic.SetPixel(3, 0, kit::colors::White);
    kit::SaveBmp(pic, file.string());
    struct ImageForm : kit::Form {
        ImageForm() : kit::Form("Images") {
            Color = kit::colors::Navy;
            Width = 200;
            Height = 100;
            auto_.Setup(this, "auto", 0, 0, 50, 50);
            auto_.AutoSize = true;
            stretched.Setup(this, "stretched", 100, 0, 40, 20);
            stretched.Stretch = true;
            keyed.Setup(this, "keyed", 0, 60, 10, 10);
            keyed.Transparent = true;
        }
        kit::Image auto_, stretched, keyed;
    } f;
    f.auto_.LoadFromFile(file.string());
    f.stretched.LoadFromFile(file.string());
    f.keyed.LoadFromFile(file.string());
    fs::remove(file);
    EXPECT_EQ(f.auto_.Width, 4);
    EXPECT_EQ(f.auto_.Height, 2);
    App::CreateForm(f);
    f.Show();
    const kit::Bitmap& s = App::Screen();
    EXPECT_EQ(s.GetPixel(4, 0), kit::colors::Navy);        // past the auto-sized picture
    EXPECT_EQ(s.GetPixel(100 + 15, 5), kit::colors::Red);  // a scaled-up red pixel
    EXPECT_EQ(s.GetPixel(100 + 5, 15), kit::colors::White);
    EXPECT_EQ(s.GetPixel(100 + 39, 0), kit::colors::White);
    EXPECT_EQ(s.GetPixel(3, 60), kit::colors::Navy);  // white keyed out
    EXPECT_EQ(s.GetPixel(1, 60), kit::colors::Red);
}

// An owner-drawn list and a grid whose painters count their calls and can be made to fail; a
// failing painter first fills what it was given in red.
struct PaintedLists : kit::Form {
    PaintedLists() : kit::Form("PaintedLists") {
        Width = 400;
        Height = 200;
        lb.Setup(this, "lb", 0, 0, 150, 100);
        lb.Style = kit::ListBoxStyle::OwnerDrawFixed;
        lb.ItemHeight = 20;
        lb.Items = {"one", "two"};
        lb.OnDrawItem = [this](int, kit::Rect r, kit::OwnerDrawState) { Paint(lb.Canvas(), r, itemCalls, itemFails); };
        dg.Setup(this, "dg", 200, 0, 150, 100);
        dg.ColCount = dg.RowCount = 3;
        dg.OnDrawCell = [this](int, int, kit::Rect r, kit::GridDrawState) {
            Paint(dg.Canvas(), r, cellCalls, cellFails);
        };
    }
    static void Paint(kit::Canvas& c, kit::Rect r, int& calls, bool fails) {
        ++calls;
        if (!fails) return;
        c.brush.color = kit::colors::Red;
        c.FillRect(r);
        throw std::runtime_error("the painter failed");
    }
    kit::ListBox lb;
    kit::DrawGrid dg;
    int itemCalls = 0, cellCalls = 0;
    bool itemFails = false, cellFails = false;
};

TEST_F(Controls, OwnerDrawnListsAndGridsPaintOnChangeAndReportAFailingPainterOnce) {
    PaintedLists f;
    App::CreateForm(f);
    f.Show();
    App::ProcessMessages();
    EXPECT_EQ(f.itemCalls, 2);
    EXPECT_EQ(f.cellCalls, 9);
    auto passes = [](int n) {
        for (int i = 0; i < n; ++i) App::ProcessMessages();
    };
    f.itemCalls = f.cellCalls = 0;
    passes(10);
    EXPECT_EQ(f.itemCalls, 0);
    EXPECT_EQ(f.cellCalls, 0);

    // A change of the list's own fields paints that list once, and only it.
    f.lb.Items.push_back("three");
    passes(10);
    EXPECT_EQ(f.itemCalls, 3);
    EXPECT_EQ(f.cellCalls, 0);
    f.dg.Invalidate();
    f.dg.Row = 2;
    passes(10);
    EXPECT_EQ(f.cellCalls, 9);

    struct Case {
        const char* what;
        bool& fails;
        kit::Control& control;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"list", f.itemFails, f.lb, [&] { f.lb.ItemIndex = 1; }},
        {"grid", f.cellFails, f.dg, [&] { f.dg.Col = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::Headless::ClearRecords();
        c.fails = true;
        c.control.Invalidate();
        passes(10);
        // Reported once, and drawn empty: the red of the painter does not stay.
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox"), (std::vector<std::string>{"the painter failed"}));
        const kit::Point at = c.control.ClientToScreen(kit::Point{20, 30});
        EXPECT_EQ(App::Screen().GetPixel(at.x, at.y), c.control.Color);
        // The next change paints again.
        c.fails = false;
        c.change();
        passes(3);
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 1u);
    }
}

TEST_F(Controls, ListItemsCarryTheirOwnColourAndDataAndGoInAtTheTop) {
    struct LogForm : kit::Form {
        LogForm() : kit::Form("LogForm") {
            Width = 300;
            Height = 200;
            LBinfo.Setup(this, "LBinfo", 0, 0, 200, 100);
            LBinfo.Color = kit::colors::Navy;
        }
        kit::ListBox LBinfo;
    } f;
    kit::ListBox& lb = f.LBinfo;
    lb.AddItem("sunk", kit::ListItem{kit::colors::Red, 7});
    lb.ItemIndex = 0;
    // A repair writes two lines at the top: the amount first, then the unit's name above it.
    lb.InsertItem(0, "           repaired for 2 armor", kit::ListItem{kit::colors::Lime, 0});
    lb.InsertItem(0, "BB Grauwall", kit::ListItem{kit::colors::Yellow, 3});
    EXPECT_EQ(lb.Items, (std::vector<std::string>{"BB Grauwall", "           repaired for 2 armor", "sunk"}));
    EXPECT_EQ(lb.ItemIndex, 2);  // the selected line stays selected
    EXPECT_EQ(lb.ItemObject(0).color, kit::colors::Yellow);
    EXPECT_EQ(lb.ItemObject(2).data, 7);
    lb.Items.push_back("written without an object");
    EXPECT_EQ(lb.ItemObject(3), kit::ListItem{});
    EXPECT_EQ(lb.ItemObject(9), kit::ListItem{});
    lb.DeleteItem(1);
    EXPECT_EQ(lb.ItemObject(1).data, 7);
    EXPECT_EQ(lb.ItemIndex, 1);

    // The standard style draws each line in its colour.
    lb.ItemIndex = -1;
    App::CreateForm(f);
    f.Show();
    const kit::Bitmap& s = App::Screen();
    const int lh = kit::fonts::TextHeight(lb.Font) + 2;  // a standard item: a line of text and 2
    // Antialiased text on navy: the strokes come near their colour.
    auto near = [](kit::Color a, kit::Color b) {
        return std::abs(a.r - b.r) < 60 && std::abs(a.g - b.g) < 60 && std::abs(a.b - b.b) < 60;
    };
    auto rowHas = [&](int row, kit::Color col) {
        for (int y = 2 + row * lh; y < 2 + (row + 1) * lh; ++y)
            for (int x = 2; x < 180; ++x)
                if (near(s.GetPixel(x, y), col)) return true;
        return false;
    };
    EXPECT_TRUE(rowHas(0, kit::colors::Yellow));
    EXPECT_FALSE(rowHas(0, kit::colors::Red));
    EXPECT_TRUE(rowHas(1, kit::colors::Red));
}

TEST_F(Controls, ADrawGridScrollsItsColumnsByKeysArrowsAndDraggedThumbs) {
    struct WideGrid : kit::Form {
        WideGrid() : kit::Form("WideGrid") {
            Width = 300;
            Height = 200;
            dg.Setup(this, "dg", 0, 0, 200, 100);
            dg.ScrollBars = kit::ScrollBars::Both;
            dg.ColCount = 10;  // a fixed column and nine of 40 pixels: three fit beside it
            dg.RowCount = 11;  // a header and ten rows of 19 pixels: three fit above the bar
            dg.DefaultColWidth = 40;
            dg.DefaultRowHeight = 19;
            dg.RowSelect = true;
            dg.OnDrawCell = [this](int col, int row, kit::Rect, kit::GridDrawState) {
                if (row == 1) cols.push_back(col);
            };
        }
        kit::DrawGrid dg;
        std::vector<int> cols;
    } f;
    App::CreateForm(f);
    f.Show();
    kit::DrawGrid& g = f.dg;
    EXPECT_EQ(g.VisibleColCount(), 3);
    EXPECT_EQ(g.VisibleRowCount(), 3);
    Driver::Click("WideGrid", "dg");  // focus; the middle is row 2 (header 0..19, row 1 20..39)
    for (int i = 0; i < 10; ++i) Driver::Press(kit::keys::Right);
    EXPECT_EQ(g.LeftCol, 7);  // the last three columns fill the room
    EXPECT_EQ(g.Row, 2);
    Driver::Press(kit::keys::Left);
    EXPECT_EQ(g.LeftCol, 6);
    f.cols.clear();
    g.Invalidate();
    App::ProcessMessages();
    EXPECT_EQ(f.cols, (std::vector<int>{0, 6, 7, 8, 9}));  // the fixed column stays; 9 is cut
    int col = -1, row = -1;
    EXPECT_TRUE(g.MouseToCell(41 + 5, 25, col, row));
    EXPECT_EQ(col, 6);

    // The bars: vertical at x 184..199 above y 84, horizontal at y 84..99 left of x 184, each
    // with arrow buttons 16 pixels long.
    Driver::ClickAt(8, 92);  // the left arrow
    EXPECT_EQ(g.LeftCol, 5);
    Driver::ClickAt(184 - 8, 92);  // the right arrow
    EXPECT_EQ(g.LeftCol, 6);
    g.LeftCol = 1;
    // Horizontal track 152 pixels, thumb 152 * 3 / 9 = 50, 102 pixels of travel for six columns.
    Driver::MouseDown(16 + 10, 92);
    Driver::MouseMove(16 + 10 + 51, 92);
    EXPECT_EQ(g.LeftCol, 4);
    Driver::MouseMove(16 + 10 + 500, 92);
    EXPECT_EQ(g.LeftCol, 7);
    Driver::MouseUp(16 + 10 + 500, 92);
    // Vertical track 52 pixels, thumb 52 * 3 / 10 = 15, 37 pixels of travel for seven rows.
    Driver::MouseDown(192, 16 + 4);
    Driver::MouseMove(192, 16 + 4 + 37);
    Driver::MouseUp(192, 16 + 4 + 37);
    EXPECT_EQ(g.TopRow, 8);
    EXPECT_EQ(g.Row, 2);         // dragging scrolls and leaves the selection
    Driver::MouseMove(192, 90);  // after the button went up the thumb no longer follows
    EXPECT_EQ(g.TopRow, 8);
    // The wheel selects rows, and the selection scrolls into view.
    Driver::Wheel(50, 50, +2);
    EXPECT_EQ(g.Row, 1);
    EXPECT_EQ(g.TopRow, 1);
}

TEST_F(Controls, AGridWithoutFixedRowsOrColumnsShowsItsFirstCellWhenItsCellsOverflow) {
    struct Bare : kit::Form {
        Bare() : kit::Form("Bare") {
            dg.Setup(this, "dg", 0, 0, 100, 60);
            dg.ScrollBars = kit::ScrollBars::Both;
            dg.FixedRows = dg.FixedCols = 0;
            dg.ColCount = dg.RowCount = 8;
            dg.OnDrawCell = [this](int col, int row, kit::Rect, kit::GridDrawState) {
                if (col == 0 && row == 0) ++cornerDrawn;
            };
        }
        kit::DrawGrid dg;
        int cornerDrawn = 0;
    } f;
    App::CreateForm(f);
    f.Show();
    App::ProcessMessages();
    EXPECT_EQ(f.dg.TopRow, 0);
    EXPECT_EQ(f.dg.LeftCol, 0);
    EXPECT_EQ(f.cornerDrawn, 1);
    EXPECT_EQ(f.dg.CellRect(0, 0), (kit::Rect{0, 0, 64, 24}));
}

TEST_F(Controls, AMemoCentresItsLinesAndFramesThemOnlyWithABorder) {
    struct Case {
        bool border;
        kit::Alignment alignment;
    };
    for (const Case& c :
         {Case{true, kit::Alignment::Center}, Case{false, kit::Alignment::Center}, Case{true, kit::Alignment::Left}}) {
        SCOPED_TRACE(std::string(c.border ? "border " : "no border ") +
                     (c.alignment == kit::Alignment::Center ? "centred" : "left"));
        kit::Headless::Start(640, 480);
        struct MemoForm : kit::Form {
            MemoForm() : kit::Form("MemoForm") {
                Width = 300;
                Height = 100;
                Memo1.Setup(this, "Memo1", 0, 0, 200, 60);
                Memo1.Font.color = kit::colors::Black;
                Memo1.Lines = {"Credits", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"};
            }
            kit::Memo Memo1;
        } f;
        f.Memo1.Border = c.border;
        f.Memo1.Alignment = c.alignment;
        App::CreateForm(f);
        f.Show();
        const kit::Bitmap& s = App::Screen();
        EXPECT_EQ(s.GetPixel(0, 0) == kit::colors::White, !c.border);
        // The ink of the first line: centred, it has as much room on either side.
        int minX = 200, maxX = -1;
        const int in = c.border ? 2 : 0;
        for (int y = in; y < in + 14; ++y)
            for (int x = in; x < 200 - in; ++x)
                if (s.GetPixel(x, y) != kit::colors::White) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        ASSERT_GE(maxX, 0);
        if (c.alignment == kit::Alignment::Center) {
            EXPECT_NEAR(minX - 0, 200 - 1 - maxX, 3);
        } else {
            EXPECT_LE(minX, in + 5);
        }
        kit::Headless::Stop();
    }
}

TEST_F(Controls, AFormWhoseComponentsShareANameIsRefusedNamingTheFormAndTheName) {
    struct Twice : kit::Form {
        Twice() : kit::Form("F95_HQ") {
            btOK.Setup(this, "btOK", 0, 0, 80, 24, "OK");
            pn.Setup(this, "pn", 0, 40, 100, 60);
            inPanel.Setup(&pn, "btOK", 4, 4, 80, 24, "OK");
            unnamed1.Setup(this, "", 0, 0, 10, 10);
            unnamed2.Setup(this, "", 0, 0, 10, 10);
        }
        kit::Button btOK, inPanel;
        kit::Panel pn;
        kit::Label unnamed1, unnamed2;
    } f;
    try {
        App::CreateForm(f);
        FAIL() << "the form was created";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "the form F95_HQ has two components named btOK");
    }
    EXPECT_FALSE(f.Created());
    f.inPanel.Name = "btOK2";  // unnamed components may be many
    EXPECT_NO_THROW(App::CreateForm(f));
}

TEST(HintText, BreaksALineAtEachCarriageReturnOrLineFeed) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Repair", {"Repair"}},
        {"Scenario HQ\r-mission objective\r-exit to main menu",
         {"Scenario HQ", "-mission objective", "-exit to main menu"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\r\rb", {"a", "", "b"}},
        {"ends with a break\r", {"ends with a break"}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(kit::detail::HintLines(c.text), c.lines) << c.text;
}

TEST_F(Controls, AHintShowsEachLineOfItsTextAfterTheMouseRestsAndTheNewControlsAreSeen) {
    struct Shown : kit::Form {
        Shown() : kit::Form("Shown") {
            Width = 640;
            Height = 480;
            Color = kit::Color{0, 0, 64};
            LBinfo.Setup(this, "LBinfo", 10, 10, 200, 70);
            LBinfo.Color = kit::Color{0, 0, 64};
            LBinfo.Font.color = kit::colors::Yellow;
            const kit::Color colours[] = {kit::colors::Yellow, kit::colors::Lime, kit::colors::Red, kit::colors::Aqua};
            const char* lines[] = {"DD Harrowgate sunk", "           repaired for 2 armor", "BB Grauwall hit",
                                   "port taken"};
            for (int i = 0; i < 4; ++i) LBinfo.InsertItem(0, lines[i], kit::ListItem{colours[i], i});
            dg1.Setup(this, "dg1", 230, 10, 278, 153);
            dg1.Color = kit::colors::Black;
            dg1.Font.name = "Courier New";
            dg1.Font.style = kit::fsBold;
            dg1.Font.color = kit::colors::Yellow;
            dg1.ScrollBars = kit::ScrollBars::Both;
            dg1.RowSelect = true;
            dg1.ColCount = 5;
            dg1.RowCount = 12;
            dg1.DefaultRowHeight = 20;
            for (int c = 0; c < 5; ++c) dg1.SetColWidth(c, c == 0 ? 25 : 110);
            dg1.OnDrawCell = [this](int col, int row, kit::Rect r, kit::GridDrawState) {
                kit::Canvas& c = dg1.Canvas();
                c.brush.style = kit::BrushStyle::Clear;
                if (row == 0 || col == 0) c.font.color = kit::colors::Navy;
                c.TextOut(r.left + 5, r.top + 2,
                          col == 0 ? std::to_string(row) : "c" + std::to_string(col) + " r" + std::to_string(row));
            };
            Memo1.Setup(this, "Memo1", 10, 200, 300, 90);
            Memo1.ReadOnly = true;
            Memo1.Alignment = kit::Alignment::Center;
            Memo1.Lines = {"Credits and images based on World War 2 photos:", "", "the harbour at dawn",
                           "a destroyer under way"};
            btHQ.Setup(this, "btHQ", 10, 320, 60, 24, "HQ");
            btHQ.ShowHint = true;
            btHQ.Hint = "Scenario HQ\r-mission objective\r-destroyed units";
        }
        kit::ListBox LBinfo;
        kit::DrawGrid dg1;
        kit::Memo Memo1;
        kit::Button btHQ;
    } f;
    App::CreateForm(f);
    f.Show();
    Driver::Click("Shown", "dg1");
    for (int i = 0; i < 2; ++i) Driver::Press(kit::keys::Right);
    EXPECT_EQ(f.dg1.LeftCol, 3);

    Driver::ShowHints(true);
    const kit::Point mouse{30, 330};
    Driver::MouseMove(mouse.x, mouse.y);
    kit::Font hintFont;
    hintFont.size = 8;
    const kit::Rect box = kit::detail::HintBox(hintFont, f.btHQ.Hint, mouse, 640, 480);
    EXPECT_EQ(box.top, mouse.y + 20);
    EXPECT_EQ(box.Height(), 3 * kit::fonts::TextHeight(hintFont) + 4);  // three lines, not one
    const kit::Color paper{255, 255, 225};
    Driver::Run(600);
    EXPECT_NE(App::Screen().GetPixel(box.left + 2, box.bottom - 3), paper);  // not yet
    Driver::Run(200);
    EXPECT_EQ(App::Screen().GetPixel(box.left + 2, box.bottom - 3), paper);
    EXPECT_EQ(App::Screen().GetPixel(box.left, box.bottom - 1), kit::colors::Black);
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/kit_new_controls.png");
}

// A hint goes once it has shown for the hide pause, and a new rest shows it again; a pause of 0
// keeps it.
TEST_F(Controls, AHintGoesAfterTheHidePauseAndComesBackOnTheNextRest) {
    struct Hinted : kit::Form {
        Hinted() : kit::Form("Hinted") {
            Width = 640;
            Height = 480;
            btHQ.Setup(this, "btHQ", 10, 320, 60, 24, "HQ");
            btHQ.ShowHint = true;
            btHQ.Hint = "Scenario HQ";
        }
        kit::Button btHQ;
    } f;
    App::CreateForm(f);
    f.Show();
    Driver::ShowHints(true);
    kit::Font hintFont;
    hintFont.size = 8;
    const kit::Color paper{255, 255, 225};
    auto hintShown = [&](kit::Point mouse) {
        const kit::Rect box = kit::detail::HintBox(hintFont, f.btHQ.Hint, mouse, 640, 480);
        return App::Screen().GetPixel(box.left + 2, box.bottom - 3) == paper;
    };
    EXPECT_EQ(App::HintHidePause(), 2500);
    App::SetHintHidePause(10000);
    Driver::MouseMove(30, 330);
    Driver::Run(800);
    EXPECT_TRUE(hintShown({30, 330}));
    Driver::Run(9800);  // 10600 ms after the rest began: still within the pause
    EXPECT_TRUE(hintShown({30, 330}));
    Driver::Run(200);
    EXPECT_FALSE(hintShown({30, 330}));
    Driver::MouseMove(32, 331);
    Driver::Run(800);
    EXPECT_TRUE(hintShown({32, 331}));
    App::SetHintHidePause(0);
    Driver::Run(60000);
    EXPECT_TRUE(hintShown({32, 331}));
}

class FileDialogs : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        // One folder per process: the test cases run in parallel.
        dir = fs::temp_directory_path() / ("kit_dialogs_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "folder.sav");
        for (const char* name : {"b.sav", "A.SAV", "notes.txt", "sav"}) std::ofstream(dir / name) << "x";
        App::CreateForm(owner);
        owner.Show();
    }
    void TearDown() override {
        fs::remove_all(dir);
        Controls::TearDown();
    }
    fs::path dir;
    kit::Form owner{"Owner"};
};

TEST_F(FileDialogs, TheOpenDialogListsOnlyThePatternAndRefusesANameWithASeparator) {
    kit::OpenDialog dl;
    dl.Setup(&owner, "DLload", "Saved games|*.sav", "Load game");
    dl.InitialDir = dir.string();
    std::vector<std::string> listed;
    Driver::OnModal("OpenDialog", [&] {
        listed = Driver::Get<kit::ListBox>("OpenDialog", "lbFiles").Items;
        Driver::Type("../b.sav");
        Driver::Click("OpenDialog", "btOK");
        EXPECT_TRUE(Driver::GetForm("OpenDialog").Visible());  // refused, still asking
        Driver::Get<kit::Edit>("OpenDialog", "edName").Text = "missing.sav";
        Driver::Click("OpenDialog", "btOK");
        Driver::ClickIn("OpenDialog", "lbFiles", 20, 2 + 8);  // the first item
        Driver::Press(kit::keys::Return);
    });
    EXPECT_TRUE(dl.Execute());
    EXPECT_EQ(listed, (std::vector<std::string>{"A.SAV", "b.sav"}));
    EXPECT_EQ(dl.FileName, (dir / "A.SAV").string());
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("Invalid file name: ../b.sav"), std::string::npos);
    EXPECT_EQ(boxes[1], "File not found: missing.sav");

    Driver::OnModal("OpenDialog", [] { Driver::Click("OpenDialog", "btCancel"); });
    EXPECT_FALSE(dl.Execute());
}

TEST_F(FileDialogs, TheSaveDialogAddsTheExtensionAndRefusesSeparatorsAndOtherPatterns) {
    kit::SaveDialog dl;
    dl.Setup(&owner, "DLsave", "Saved games|*.sav", "1939  Save game");
    dl.InitialDir = dir.string();
    Driver::OnModal("SaveDialog", [] {
        Driver::Type("sub\\game");
        Driver::Click("SaveDialog", "btOK");
        Driver::Get<kit::Edit>("SaveDialog", "edName").Text = "game.txt";
        Driver::Click("SaveDialog", "btOK");
        Driver::Get<kit::Edit>("SaveDialog", "edName").Text = "turn 7";
        Driver::Click("SaveDialog", "btOK");
    });
    EXPECT_TRUE(dl.Execute());
    EXPECT_EQ(dl.FileName, (dir / "turn 7.sav").string());
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("Invalid file name: sub\\game"), std::string::npos);
    EXPECT_EQ(boxes[1], "The file name must match *.sav: game.txt");
    // Nothing scripted for a file dialog fails the test rather than guessing a name.
    EXPECT_THROW(dl.Execute(), kit::DriverFailure);
}

}  // namespace
