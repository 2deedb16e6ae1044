#pragma once
// The tutorial: seven illustrated pages that explain the game by comparing it with the classic
// pencil-and-paper game of guessing and sinking ships. NEXT and BACK turn the pages, CLOSE leaves.
// Opened modally from the menu, the headquarters and the briefing; every opening starts on the
// first page, and so does CLOSE.
//
// The button click is heard only when NEXT reaches or stays on the last page, when BACK reaches
// or stays on the first, and on every CLOSE; other page turns are silent. Each page shows one
// picture of BMP\tut (two pictures serve two pages each); a missing one is told once by name and
// the page is shown without a new picture. The space program's pages take their pictures from
// BMP\MENI.
#include <array>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

// A page control whose tabs cannot be clicked: the pages are turned by the buttons alone.
class TutorialPages : public kit::PageControl {
public:
    void MouseDown(kit::MouseButton, kit::ShiftState, int, int) override {}
};

inline constexpr int TutorialPageCount = 7;

class TFTUTOR : public kit::Form {
public:
    TFTUTOR();

    kit::Label Label1;  // the tutorial's title
    TutorialPages PC;
    std::array<kit::TabSheet, TutorialPageCount> papir;  // papir0..papir6, the pages ("papir": paper)
    std::array<kit::Image, TutorialPageCount> Image;     // Image0..Image6, one picture a page
    kit::Button btBACK, btNEXT, btCLOSE;

    void FormActivate();
    void btNEXTClick();
    void btBACKClick();
    void btCLOSEClick();
    // Loads the active page's picture into its image.
    void ShowTutorialPicture();

private:
    // Lights the active page's caption in the strip above the pages.
    void ShowTabs();
    std::array<kit::Label, TutorialPageCount> tabs_;
    // The page texts and the shapes behind them, laid out by the constructor.
    std::vector<std::unique_ptr<kit::Label>> texts_;
    std::vector<std::unique_ptr<kit::Shape>> shapes_;
    bool opening_ = false;  // shown, and not yet activated since
};

inline TFTUTOR* FTUTOR = nullptr;

// The game path of the picture of page 0..6 in the running program.
const char* TutorialPicturePath(int page);
