#pragma once
// How well the texts of a shown form read: the contrast of each caption's font colour against
// what lies behind its letters, as the relative-luminance ratio of the web's accessibility
// guidelines (1:1 for equal colours, 21:1 for black on white). The letters are found by composing
// the screen with the caption and again without it: the pixels that change are the glyphs. What
// lies behind them is the median colour, by luminance, of the screen without the caption over
// the glyphs and a one-pixel ring around them. Only shown, enabled captions with a visible letter
// are measured (a disabled caption is greyed on purpose); a caption hidden under another form
// changes no pixel and is left out, and so is a shadow: a label under a later one of the same
// parent with the same caption at most ShadowReach pixels away, which is that text's shade.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/control.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace text_contrast {

// The least contrast a text a player reads may have.
inline constexpr double LeastRatio = 4.5;
// How far a shadow label may lie from the text it shades.
inline constexpr int ShadowReach = 4;

inline double Linear(std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}
inline double Luminance(kit::Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
inline double Ratio(kit::Color a, kit::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Reading {
    std::string control;  // the form's name, the path of parents and the control's name or caption
    std::string caption;
    kit::Color font, ground;
    double ratio = 0;
};

namespace detail {

inline bool HasLetter(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char ch) { return ch != ' '; });
}

inline std::string PathOf(const kit::Control& c) {
    std::string path = c.Name.empty() ? "\"" + c.Caption + "\"" : c.Name;
    for (const kit::Control* p = c.ParentControl(); p != nullptr; p = p->ParentControl())
        path = (p->Name.empty() ? std::string("?") : p->Name) + "." + path;
    return path;
}

// Whether the control draws its caption as text in its font colour.
inline bool DrawsCaption(const kit::Control& c) {
    return dynamic_cast<const kit::Label*>(&c) || dynamic_cast<const kit::Button*>(&c) ||
           dynamic_cast<const kit::SpeedButton*>(&c) || dynamic_cast<const kit::CheckBox*>(&c) ||
           dynamic_cast<const kit::RadioButton*>(&c) || dynamic_cast<const kit::GroupBox*>(&c);
}

// Whether a later label of the same parent repeats c's caption within ShadowReach of it.
inline bool IsShadow(const kit::Form& form, const kit::Control& c) {
    if (dynamic_cast<const kit::Label*>(&c) == nullptr) return false;
    const std::vector<kit::Control*>& siblings =
        c.ParentControl() != nullptr ? c.ParentControl()->Children() : form.Controls();
    bool after = false;
    for (const kit::Control* s : siblings) {
        if (s == &c) {
            after = true;
            continue;
        }
        if (after && s->Visible && dynamic_cast<const kit::Label*>(s) != nullptr && s->Caption == c.Caption &&
            std::abs(s->Left - c.Left) <= ShadowReach && std::abs(s->Top - c.Top) <= ShadowReach)
            return true;
    }
    return false;
}

inline void Measure(kit::Form& form, kit::Control& c, std::vector<Reading>& out) {
    if (!c.Showing()) return;
    if (DrawsCaption(c) && c.EffectiveEnabled() && HasLetter(c.Caption) && !IsShadow(form, c)) {
        const kit::Bitmap with = kit::App::Screen();
        auto* label = dynamic_cast<kit::Label*>(&c);
        const bool autoSize = label != nullptr && label->AutoSize;
        if (label != nullptr) label->AutoSize = false;  // keep its ground where it was
        const std::string caption = c.Caption;
        c.Caption.clear();
        const kit::Bitmap without = kit::App::Screen();
        c.Caption = caption;
        if (label != nullptr) label->AutoSize = autoSize;
        const kit::Point o = c.ScreenOrigin();
        const int x0 = std::max(0, o.x), y0 = std::max(0, o.y);
        const int x1 = std::min(with.Width(), o.x + c.Width), y1 = std::min(with.Height(), o.y + c.Height);
        std::vector<double> lum;
        std::vector<kit::Color> col;
        bool any = false;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const int u = x + dx, v = y + dy;
                        near = u >= x0 && u < x1 && v >= y0 && v < y1 && with.GetPixel(u, v) != without.GetPixel(u, v);
                    }
                if (!near) continue;
                any = true;
                const kit::Color g = without.GetPixel(x, y);
                lum.push_back(Luminance(g));
                col.push_back(g);
            }
        if (any) {
            std::vector<std::size_t> order(lum.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::nth_element(order.begin(), order.begin() + order.size() / 2, order.end(),
                             [&](std::size_t a, std::size_t b) { return lum[a] < lum[b]; });
            const kit::Color ground = col[order[order.size() / 2]];
            out.push_back({form.Name + "." + PathOf(c), caption, c.Font.color, ground, Ratio(c.Font.color, ground)});
        }
    }
    for (kit::Control* child : c.Children())
        if (c.ChildShown(child)) Measure(form, *child, out);
}

}  // namespace detail

// Every shown, enabled caption of the form, measured on the screen as it is composed now.
inline std::vector<Reading> MeasureForm(kit::Form& form) {
    std::vector<Reading> out;
    for (kit::Control* c : form.Controls()) detail::Measure(form, *c, out);
    return out;
}

inline std::string Describe(const Reading& r) {
    auto rgb = [](kit::Color c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
    };
    char ratio[16];
    std::snprintf(ratio, sizeof ratio, "%.2f", r.ratio);
    return r.control + " \"" + r.caption + "\": " + rgb(r.font) + " on " + rgb(r.ground) + " is " + ratio + ":1";
}

}  // namespace text_contrast
