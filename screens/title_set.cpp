#include "screens/title_set.h"

#include <algorithm>

#include "platform/fonts.h"

namespace {
// The menu's rule: inset from the title's ends, and its place under the title.
constexpr int RuleInset = 12, RuleDrop = 86;
// The menu's subtitle: under the emblem, or on the title's line after a gap.
constexpr int SubtitleDrop = 280, BesideGap = 24, BesideDrop = 44;
// The splash's gaps: title to rule, rule to subtitle.
constexpr int RuleGap = 2, SubtitleGap = 4;
}  // namespace

void TitleSet::Setup(kit::Form* form, const std::string& prefix, const TitleLook& look, const std::string& title,
                     const std::string& subtitle) {
    look_ = look;
    parts_.clear();
    auto line = [&](kit::Label& l, const char* name, const std::string& text, const kit::Font& font) {
        l.Setup(form, prefix + name, 0, 0, 0, 0, text);
        l.Font = font;
        l.AdjustSize();
        parts_.push_back(&l);
    };
    kit::Font titleShadow = look.title, subtitleShadow = look.subtitle;
    titleShadow.color = subtitleShadow.color = look.shadow;
    if (look.castsShadows) line(TitleShadow, "TitleShadow", title, titleShadow);
    line(Title, "Title", title, look.title);
    if (look.castsShadows) line(SubtitleShadow, "SubtitleShadow", subtitle, subtitleShadow);
    line(Subtitle, "Subtitle", subtitle, look.subtitle);
    Rule.Setup(form, prefix + "Rule", 0, 0, std::max(Title.Width, Subtitle.Width), look.ruleHeight);
    Rule.Pen.color = look.rule;
    Rule.Brush.color = look.rule;
    parts_.push_back(&Rule);
    SetVisible(false);
}

void TitleSet::Centre(int centreX, int top) {
    Title.Left = centreX - Title.Width / 2;
    Title.Top = top;
    Rule.Left = centreX - Rule.Width / 2;
    Rule.Top = top + Title.Height + RuleGap;
    Subtitle.Left = centreX - Subtitle.Width / 2;
    Subtitle.Top = Rule.Top + Rule.Height + SubtitleGap;
    TitleShadow.Left = Title.Left + look_.titleShadowOffset;
    TitleShadow.Top = Title.Top + look_.titleShadowOffset;
    SubtitleShadow.Left = Subtitle.Left + look_.subtitleShadowOffset;
    SubtitleShadow.Top = Subtitle.Top + look_.subtitleShadowOffset;
}

void TitleSet::LayOut(int x, int y, bool subtitleBesideTitle) {
    const int tw = kit::fonts::TextWidth(look_.title, Title.Caption);
    const int sw = kit::fonts::TextWidth(look_.subtitle, Subtitle.Caption);
    int sx = x + (tw - sw) / 2, sy = y + SubtitleDrop;
    if (subtitleBesideTitle) {
        sx = x + tw + BesideGap;
        sy = y + BesideDrop;
    }
    Title.Left = x;
    Title.Top = y;
    TitleShadow.Left = x + look_.titleShadowOffset;
    TitleShadow.Top = y + look_.titleShadowOffset;
    Subtitle.Left = sx;
    Subtitle.Top = sy;
    SubtitleShadow.Left = sx + look_.subtitleShadowOffset;
    SubtitleShadow.Top = sy + look_.subtitleShadowOffset;
    Rule.Left = x + RuleInset;
    Rule.Top = y + RuleDrop;
    Rule.Width = tw - 2 * RuleInset;
    kept_.clear();
    for (const kit::Control* c : parts_) kept_.push_back({c->Left, c->Top});
}

void TitleSet::PlaceAt(int dx, int dy) {
    for (std::size_t i = 0; i < parts_.size() && i < kept_.size(); ++i) {
        parts_[i]->Left = kept_[i].x + dx;
        parts_[i]->Top = kept_[i].y + dy;
    }
}

void TitleSet::SetVisible(bool visible) {
    for (kit::Control* c : parts_) c->Visible = visible;
}
