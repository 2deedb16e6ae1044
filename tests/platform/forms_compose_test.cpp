// Composing the screen for a present: only what changed since the last one is composed again,
// and the result is the screen a whole compose gives. Hints belong to the form under the mouse.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/app.h"
#include "platform/controls.h"
#include "platform/driver.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "platform/timer.h"

namespace {

using kit::App;
using kit::Driver;

class Compose : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::Start(800, 600);
        Driver::ComposePresents(true);
    }
    void TearDown() override { kit::Headless::Stop(); }
};

constexpr kit::Rect kCell{200, 120, 220, 140};  // the blinking cell, on the map's own surface
constexpr kit::Point kMapAt{100, 50};           // the map's place on the board

// A game screen in small: a map paint box whose selected cell blinks every 300 ms, a turn
// label, a picture scaled into its box, and a small form lying over part of the map. A second
// timer runs one change (a step) 50 ms after it is armed.
struct Board : kit::Form {
    Board() : kit::Form("Board") {
        Width = 800;
        Height = 600;
        Color = kit::Color{0, 0, 64};
        map.Setup(this, "map", kMapAt.x, kMapAt.y, 600, 400);
        map.OnPaint = [this] {
            kit::Canvas& c = map.Canvas();
            c.brush.color = kit::Color{0, 90, 160};
            c.FillRect(kit::Rect{0, 0, 600, 400});
        };
        LBturn.Setup(this, "LBturn", 10, 10, 80, 20, "1. turn");
        LBturn.Color = kit::colors::Black;
        LBturn.Font.color = kit::colors::Yellow;
        picture.Setup(this, "picture", 10, 470, 200, 100);
        picture.Stretch = true;
        picture.Picture.GetBitmap() = kit::Bitmap(50, 25, kit::Color{90, 90, 90});
        PBload.Setup(this, "PBload", 230, 470, 200, 16);
        shLamp.Setup(this, "shLamp", 450, 470, 30, 30);
        shLamp.Kind = kit::ShapeKind::Circle;
        cbSound.Setup(this, "cbSound", 500, 470, 120, 20, "Sound");
        blink.Setup(this, "blink", 300, false);
        blink.OnTimer = [this] {
            lit = !lit;
            kit::Canvas& c = map.Canvas();
            c.brush.color = lit ? kit::colors::Red : kit::Color{0, 90, 160};
            c.FillRect(kCell);
        };
        step.Setup(this, "step", 50, false);
        step.OnTimer = [this] {
            step.SetEnabled(false);
            if (change) change();
        };
    }
    kit::PaintBox map;
    kit::Label LBturn;
    kit::Image picture;
    kit::ProgressBar PBload;
    kit::Shape shLamp;
    kit::CheckBox cbSound;
    kit::Timer blink, step;
    bool lit = false;
    std::function<void()> change;
};

struct Panel : kit::Form {
    Panel() : kit::Form("Panel") {
        Left = 500;
        Top = 300;
        Width = 250;
        Height = 200;
        Color = kit::Color{160, 160, 160};
        btOK.Setup(this, "btOK", 20, 20, 80, 24, "OK");
    }
    kit::Button btOK;
};

std::string FirstDifference(const kit::Bitmap& a, const kit::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "the sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Raw(x, y) != b.Raw(x, y)) return "first at " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

// After each change a timer makes, and the blink going on meanwhile, the screen presented is
// the screen a whole compose gives now.
TEST_F(Compose, AfterTimersDrawInPartsThePresentedScreenIsAWholeCompose) {
    Board board;
    Panel panel;
    App::CreateForm(board);
    App::CreateForm(panel);
    App::Run();
    panel.Show();
    board.blink.SetEnabled(true);
    Driver::Run(1000);
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a cell drawn on the map", [&] { board.map.Canvas().SetPixel(10, 10, kit::colors::Lime); }},
        {"the map drawn under the form above it",
         [&] {
             kit::Canvas& c = board.map.Canvas();
             c.brush.color = kit::colors::Yellow;
             c.FillRect(kit::Rect{380, 230, 460, 300});  // 480..560, 280..350 on the screen
         }},
        {"a line on the board's own surface",
         [&] {
             kit::Canvas& c = board.Canvas();
             c.pen.color = kit::colors::White;
             c.MoveTo(5, 460);
             c.LineTo(90, 590);
         }},
        {"the label's caption", [&] { board.LBturn.Caption = "12. turn"; }},
        {"a pixel of the scaled picture",
         [&] { board.picture.Picture.GetBitmap().GetCanvas().SetPixel(7, 3, kit::colors::Aqua); }},
        {"a new picture", [&] { board.picture.Picture.GetBitmap() = kit::Bitmap(40, 40, kit::colors::Olive); }},
        {"a text on the map",
         [&] {
             kit::Canvas& c = board.map.Canvas();
             c.brush.style = kit::BrushStyle::Clear;
             c.font.color = kit::colors::White;
             c.TextOut(300, 20, "CONTACT");
             c.brush.style = kit::BrushStyle::Solid;  // the blink fills with this canvas too
         }},
        {"a progress bar's position", [&] { board.PBload.Position = 60; }},
        {"a shape's brush", [&] { board.shLamp.Brush.color = kit::colors::Lime; }},
        {"a check box checked", [&] { board.cbSound.Checked = true; }},
        {"the label hidden", [&] { board.LBturn.Visible = false; }},
        {"the form above moved", [&] { panel.Left = 300; }},
        {"the form above hidden", [&] { panel.Hide(); }},
        {"the form above shown again", [&] { panel.Show(); }},
    };
    for (const Case& c : cases) {
        board.change = c.change;
        board.step.SetEnabled(true);
        Driver::Run(700);  // the step, and two blinks
        const kit::Bitmap presented = Driver::PresentedScreen();
        EXPECT_EQ(FirstDifference(presented, App::Screen()), "") << c.what;
    }
}

// After each change a key's handler makes, the rectangles the presents handed on add up to
// the screen a whole compose gives now, and a change confined to a control or a cell composes
// far less than the whole screen.
TEST_F(Compose, AfterHandlersChangeThingsThePresentedScreenIsAWholeCompose) {
    Board board;
    Panel panel;
    Panel second;
    second.Name = "Second";
    second.Left = 40;
    second.Top = 100;
    second.Color = kit::colors::Teal;
    // Whichever form is active when the key comes runs the change.
    const kit::KeyHandler go = [&](int& key, kit::ShiftState) {
        if (key == kit::keys::F5 && board.change) board.change();
    };
    board.OnKeyDown = panel.OnKeyDown = second.OnKeyDown = go;
    App::CreateForm(board);
    App::CreateForm(panel);
    App::CreateForm(second);
    App::Run();
    panel.Show();
    board.blink.SetEnabled(true);
    Driver::Run(1000);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool confined;  // to a control or a cell: composes less than a tenth of the screen
    } cases[] = {
        {"the label's caption", [&] { board.LBturn.Caption = "2. turn"; }, true},
        {"a cell drawn on the map under the form above",
         [&] {
             kit::Canvas& c = board.map.Canvas();
             c.brush.color = kit::colors::Fuchsia;
             c.FillRect(kit::Rect{390, 240, 420, 270});
         },
         true},
        {"a check box checked", [&] { board.cbSound.Checked = true; }, true},
        {"the same cell drawn again alike",
         [&] {
             kit::Canvas& c = board.map.Canvas();
             c.brush.color = kit::colors::Fuchsia;
             c.FillRect(kit::Rect{390, 240, 420, 270});
         },
         true},
        {"a control hidden", [&] { board.shLamp.Visible = false; }, false},
        {"a control moved", [&] { board.cbSound.Left = 600; }, false},
        {"the form above moved", [&] { panel.Left = 100; }, false},
        {"a second form shown over both", [&] { second.Show(); }, false},
        {"the form in the middle hidden", [&] { panel.Hide(); }, false},
        {"it comes back on top", [&] { panel.Show(); }, false},
        {"the second form brought to the front", [&] { second.BringToFront(); }, false},
        {"the board repainted in a new colour",
         [&] {
             board.Color = kit::colors::Maroon;
             board.Invalidate();
         },
         false},
        {"both forms above hidden",
         [&] {
             second.Hide();
             panel.Hide();
         },
         false},
    };
    const std::int64_t screen = 800 * 600;
    for (const Case& c : cases) {
        board.change = c.change;
        const std::int64_t before = Driver::ComposedPixels();
        Driver::Press(kit::keys::F5);
        Driver::Run(100);
        const std::int64_t composed = Driver::ComposedPixels() - before;
        EXPECT_EQ(FirstDifference(Driver::PresentedScreen(), App::Screen()), "") << c.what;
        if (c.confined) {
            EXPECT_LT(composed, screen / 10) << c.what;
        }
    }
}

// A form that another shown form covers whole (the menu under the start-up splash) is not
// painted while nothing of it shows; it is painted before the present that uncovers it.
TEST_F(Compose, AFormCoveredWholeIsPaintedOnlyOnceItShowsAgain) {
    Board board;
    Panel cover;
    cover.Left = cover.Top = 0;
    cover.Width = 800;
    cover.Height = 600;
    int paints = 0;
    board.OnPaint = [&] {
        ++paints;
        kit::Canvas& c = board.Canvas();
        c.brush.color = kit::colors::Olive;
        c.FillRect(kit::Rect{0, 0, 90, 40});
    };
    App::CreateForm(board);
    App::CreateForm(cover);
    App::Run();
    cover.Show();
    Driver::Run(100);
    const int before = paints;
    board.Invalidate();
    Driver::Run(500);
    EXPECT_EQ(paints, before);
    cover.Left = 1;  // a column of the board shows
    Driver::Run(100);
    EXPECT_EQ(paints, before + 1);
    EXPECT_EQ(FirstDifference(Driver::PresentedScreen(), App::Screen()), "");
    board.Invalidate();
    cover.Hide();
    Driver::Run(100);
    EXPECT_EQ(paints, before + 2);
    EXPECT_EQ(FirstDifference(Driver::PresentedScreen(), App::Screen()), "");
}

// An idle pass in which the selected unit blinks composes the blinking cell and nothing else.
TEST_F(Compose, ABlinkComposesOnlyTheBlinkingCell) {
    Board board;
    App::CreateForm(board);
    App::Run();
    board.blink.SetEnabled(true);
    Driver::Run(1000);
    const std::int64_t pixels = Driver::ComposedPixels(), presents = Driver::Presents();
    Driver::Run(3000);  // ten blinks
    EXPECT_EQ(Driver::Presents() - presents, 10);
    EXPECT_EQ(Driver::ComposedPixels() - pixels, 10 * kCell.Width() * kCell.Height());
    const kit::Bitmap presented = Driver::PresentedScreen();
    EXPECT_EQ(FirstDifference(presented, App::Screen()), "");
}

// A hint shown over a form goes when a form is shown above it, modal or not, and stays away
// while the mouse rests.
TEST_F(Compose, AHintGoesWhenAFormIsShownAboveItsForm) {
    struct Headquarters : kit::Form {
        Headquarters() : kit::Form("Headquarters") {
            Width = 800;
            Height = 600;
            btHQ.Setup(this, "btHQ", 10, 320, 60, 24, "HQ");
            btHQ.ShowHint = true;
            btHQ.Hint = "Scenario HQ";
        }
        kit::Button btHQ;
    };
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "a modal form" : "a form shown");
        if (modal) SetUp();  // a fresh start for the second pair of forms
        Headquarters hq;
        Panel above;
        above.Left = 0;
        above.Top = 300;
        above.Width = 400;
        App::CreateForm(hq);
        App::CreateForm(above);
        App::Run();
        Driver::ShowHints(true);
        const kit::Point mouse{30, 330};
        Driver::MouseMove(mouse.x, mouse.y);
        Driver::Run(800);
        // The hint's box lies 20 pixels below the mouse; a pixel inside it, left of its text.
        const kit::Point paper{mouse.x + 2, mouse.y + 24};
        ASSERT_EQ(App::Screen().GetPixel(paper.x, paper.y), (kit::Color{255, 255, 225}));
        auto hintGone = [&] {
            Driver::Run(800);
            EXPECT_EQ(App::Screen().GetPixel(paper.x, paper.y), above.Color);
            EXPECT_EQ(Driver::PresentedScreen().GetPixel(paper.x, paper.y), above.Color);
        };
        if (modal) {
            Driver::OnModal("Panel", [&] {
                hintGone();
                above.ModalResult = kit::mrOk;
            });
            above.ShowModal();
        } else {
            above.Show();
            hintGone();
        }
    }
}

}  // namespace
