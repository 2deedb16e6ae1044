#pragma once
// One title set of the splash or the menu's artwork: a title, a rule and a subtitle, each line
// over a shadow label when its look casts shadows, shown, hidden and moved together. Which set
// shows, and where, follows the edition; every set of a form starts hidden.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"

// How a title set looks: the fonts of its lines, the rule's colour and height, and the shadows'
// colour and offsets (no shadow labels when castsShadows is false).
struct TitleLook {
    kit::Font title, subtitle;
    kit::Color rule{};
    int ruleHeight = 2;
    bool castsShadows = false;
    kit::Color shadow{};
    int titleShadowOffset = 0, subtitleShadowOffset = 0;
};

struct TitleSet {
    kit::Label TitleShadow, Title, SubtitleShadow, Subtitle;  // the shadows only with a shadowed look
    kit::Shape Rule;

    // Makes the set's components on the form, hidden, named prefix + "Title", "Subtitle", "Rule"
    // (and "TitleShadow", "SubtitleShadow"), each line sized to its text; the rule is as wide as
    // the wider line. Then one of the layouts below places them.
    void Setup(kit::Form* form, const std::string& prefix, const TitleLook& look, const std::string& title,
               const std::string& subtitle);

    // The splash's layout: each line centred on centreX, the title's top at top, the rule 2 pixels
    // under the title and the subtitle 4 under the rule.
    void Centre(int centreX, int top);

    // The menu's layout: the title's top-left at (x, y), a rule 12 pixels in from its ends 86
    // pixels down, and the subtitle centred under the title 280 pixels down (under the emblem),
    // or on the title's line 24 pixels after it. The places are kept for PlaceAt.
    void LayOut(int x, int y, bool subtitleBesideTitle = false);
    // Puts the set at the places LayOut kept, moved by (dx, dy).
    void PlaceAt(int dx, int dy);

    void SetVisible(bool visible);
    bool Visible() const { return Title.Visible; }

private:
    TitleLook look_;
    std::vector<kit::Control*> parts_;  // the components made, in their z-order
    std::vector<kit::Point> kept_;      // their places after LayOut
};
