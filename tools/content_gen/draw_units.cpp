// Unit pictures: ships, aircraft and port installations seen from above, and side views.
#include <algorithm>
#include <cmath>

#include "tools/content_gen/units.h"

namespace gen {

namespace {

struct Palette {
    Rgb hull, line, deck, super, turret, funnel, flight, flightLine, accent;
};

// Player ships grey-blue with light decks; computer ships dark red-brown.
const Palette& SidePalette(int side) {
    static const Palette player{{104, 122, 148}, {34, 44, 60},    {186, 196, 206}, {146, 158, 176}, {84, 98, 120},
                                {58, 60, 70},    {112, 118, 126}, {226, 228, 220}, {60, 96, 170}};
    static const Palette computer{{118, 58, 44}, {46, 20, 16},  {176, 128, 100}, {150, 92, 72}, {92, 42, 32},
                                  {48, 40, 38},  {124, 84, 62}, {222, 196, 150}, {200, 150, 60}};
    return side == 0 ? player : computer;
}

const Rgb Foam{220, 232, 240};
// The foam line around a submarine's hull, in 64-pixel cell units: brighter than a wake, so
// that it stands out on the light sea too.
constexpr double SubmarineWashWidth = 3.8;
const Rgb SubmarineWash{244, 249, 255};
// How far from its centre a one-cell ship's stern wake may reach: half a cell less the margin
// the sheets keep clear at the cell's edge.
constexpr double WakeReach = 29;

void HullPath(cairo_t* cr, double L, double B, double bow, double sternSq) {
    double h = B / 2, x0 = -L / 2, x1 = L / 2, xb = x1 - L * bow;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + 2, -h * sternSq);
    cairo_curve_to(cr, x0 + L * 0.2, -h, xb - L * 0.1, -h, xb, -h);
    cairo_curve_to(cr, x1 - L * bow * 0.45, -h, x1 - 0.5, -h * 0.35, x1, 0);
    cairo_curve_to(cr, x1 - 0.5, h * 0.35, x1 - L * bow * 0.45, h, xb, h);
    cairo_curve_to(cr, xb - L * 0.1, h, x0 + L * 0.2, h, x0 + 2, h * sternSq);
    cairo_curve_to(cr, x0 - 0.5, h * sternSq * 0.6, x0 - 0.5, -h * sternSq * 0.6, x0 + 2, -h * sternSq);
    cairo_close_path(cr);
}

void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double width) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + r, y);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Turret(cairo_t* cr, const Palette& p, double x, double r, int dir, int barrels) {
    SetColor(cr, p.line);
    cairo_set_line_width(cr, r > 3 ? 1.3 : 1.0);
    double len = r * 1.9;
    for (int b = 0; b < barrels; ++b) {
        double off = (barrels == 1) ? 0 : (b - (barrels - 1) / 2.0) * r * 0.55;
        cairo_move_to(cr, x, off);
        cairo_line_to(cr, x + dir * (r + len), off);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, 0, r, 0, 2 * M_PI);
    FillStroke(cr, p.turret, p.line, 0.8);
    cairo_arc(cr, x - dir * r * 0.25, 0, r * 0.45, 0, 2 * M_PI);
    SetColor(cr, Shade(p.turret, 1.25));
    cairo_fill(cr);
}

void Funnel(cairo_t* cr, const Palette& p, double x, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillStroke(cr, p.funnel, p.line, 0.7);
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, rx * 0.55, ry * 0.55);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Rgb{24, 24, 28});
    cairo_fill(cr);
}

void BowWave(cairo_t* cr, double L, double B) {
    SetColor(cr, Foam);
    cairo_set_line_width(cr, 1.1);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, L / 2 + 1, 0);
        cairo_curve_to(cr, L / 2 - 3, s * B * 0.55, L / 2 - 7, s * B * 0.75, L / 2 - 11, s * (B * 0.5 + 3));
        cairo_stroke(cr);
    }
}

void SternWake(cairo_t* cr, double L, double B, double len) {
    SetColor(cr, Foam);
    cairo_set_line_width(cr, 1.0);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, -L / 2 + 1, s * B * 0.25);
        cairo_line_to(cr, -L / 2 - len, s * (B * 0.25 + len * 0.45));
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -L / 2, 0);
    cairo_line_to(cr, -L / 2 - len * 0.8, 0);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void DrawSurfaceShip(cairo_t* cr, const UnitArt& u, const Palette& p) {
    double L = u.length, B = u.beam;
    bool big = IsTwoCell(u);
    BowWave(cr, L, B);
    if (!big) SternWake(cr, L, B, std::min(u.art == Art::Boat ? 9.0 : 6.0, WakeReach - L / 2));
    HullPath(cr, L, B, u.art == Art::Merchant || u.art == Art::Auxiliary ? 0.18 : 0.3,
             u.art == Art::Merchant || u.art == Art::Auxiliary ? 0.9 : 0.75);
    FillStroke(cr, p.hull, p.line, big ? 1.3 : 1.0);
    cairo_save(cr);
    cairo_scale(cr, 0.93, 0.72);
    HullPath(cr, L, B, 0.3, 0.75);
    cairo_restore(cr);
    SetColor(cr, p.deck);
    cairo_fill(cr);

    if (u.art == Art::Merchant || u.art == Art::Auxiliary) {
        // Hatches forward, bridge and funnel aft; tankers carry a pipe run along the deck.
        if (u.art == Art::Merchant) {
            for (int i = 0; i < 3; ++i) {
                double x = L * (0.25 - i * 0.15);
                RoundRect(cr, x - L * 0.055, -B * 0.26, L * 0.11, B * 0.52, 0.8);
                FillStroke(cr, Shade(p.hull, 0.85), p.line, 0.6);
            }
            SetColor(cr, p.line);
            cairo_set_line_width(cr, 0.9);
            cairo_move_to(cr, L * 0.32, -B * 0.3);
            cairo_line_to(cr, L * 0.32, B * 0.3);
            cairo_stroke(cr);
        } else {
            SetColor(cr, Shade(p.turret, 0.9));
            cairo_set_line_width(cr, 1.6);
            cairo_move_to(cr, L * 0.36, 0);
            cairo_line_to(cr, -L * 0.18, 0);
            cairo_stroke(cr);
            for (int i = 0; i < 4; ++i) {
                cairo_arc(cr, L * (0.3 - i * 0.13), 0, B * 0.17, 0, 2 * M_PI);
                FillStroke(cr, p.super, p.line, 0.5);
            }
        }
        RoundRect(cr, -L * 0.42, -B * 0.34, L * 0.2, B * 0.68, 1.2);
        FillStroke(cr, p.super, p.line, 0.7);
        Funnel(cr, p, -L * 0.33, 2.2, 1.8);
        return;
    }
    if (u.art == Art::Boat) {
        RoundRect(cr, -L * 0.12, -B * 0.24, L * 0.26, B * 0.48, 1);
        FillStroke(cr, p.super, p.line, 0.6);
        Turret(cr, p, L * 0.28, 1.6, 1, 1);
        SetColor(cr, p.turret);
        cairo_set_line_width(cr, 1.5);
        for (int s = -1; s <= 1; s += 2) {  // torpedo tubes or depth-charge racks
            cairo_move_to(cr, -L * 0.2, s * B * 0.28);
            cairo_line_to(cr, -L * 0.42, s * B * 0.28);
            cairo_stroke(cr);
        }
        return;
    }
    // Warships: turrets fore and aft, superstructure and funnels between.
    double r = big ? (u.art == Art::Battleship ? 4.6 : 3.5) : (u.art == Art::Escort ? 1.9 : 2.3);
    if (u.variant == 2) r *= 1.1;
    double step = r * 2.6;
    double foreStart = L * 0.27;
    for (int i = 0; i < u.fore; ++i) Turret(cr, p, foreStart - i * step, r, 1, big || u.art == Art::Destroyer ? 2 : 1);
    double aftStart = -L * 0.3;
    for (int i = 0; i < u.aft; ++i) Turret(cr, p, aftStart + i * step, r, -1, big ? 2 + (u.art == Art::Battleship) : 1);
    double sFront = foreStart - u.fore * step + r * 0.6;
    double sBack = aftStart + u.aft * step - r * 0.6;
    if (sFront - sBack < L * 0.12) sBack = sFront - L * 0.12;
    double sw = B * (u.art == Art::Battleship ? 0.62 : 0.56);
    RoundRect(cr, sBack, -sw / 2, sFront - sBack, sw, 1.5);
    FillStroke(cr, p.super, p.line, 0.8);
    RoundRect(cr, sFront - (sFront - sBack) * 0.28, -sw * 0.36, (sFront - sBack) * 0.24, sw * 0.72, 1);
    FillStroke(cr, Shade(p.super, 1.15), p.line, 0.6);
    double fr = big ? 2.6 : 1.7;
    for (int i = 0; i < u.funnels; ++i) {
        double x = sBack + (sFront - sBack) * (u.funnels == 1 ? 0.45 : 0.28 + i * 0.3);
        Funnel(cr, p, x, fr * 1.25, fr);
    }
    if (u.variant == 2 && big) {  // secondary guns along the sides
        for (int s = -1; s <= 1; s += 2)
            for (int i = 0; i < 2; ++i) {
                cairo_arc(cr, sBack + (sFront - sBack) * (0.2 + i * 0.55), s * (sw / 2 + 1.6), 1.5, 0, 2 * M_PI);
                FillStroke(cr, p.turret, p.line, 0.5);
            }
    }
    if (u.variant == 1) {  // antisubmarine gear: depth-charge rails and a mortar on the stern
        SetColor(cr, p.line);
        cairo_set_line_width(cr, 1.0);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, -L / 2 + 2, s * B * 0.2);
            cairo_line_to(cr, -L / 2 + (big ? 12 : 7), s * B * 0.2);
            cairo_stroke(cr);
        }
        if (big) {
            RoundRect(cr, -L / 2 + 4, -B * 0.3, 10, B * 0.6, 1);
            FillStroke(cr, Shade(p.deck, 0.8), p.line, 0.6);
        }
    }
}

void DrawCarrier(cairo_t* cr, const UnitArt& u, const Palette& p) {
    double L = u.length, B = u.beam;
    BowWave(cr, L, B * 0.8);
    HullPath(cr, L * 0.98, B * 0.82, 0.22, 0.8);
    FillStroke(cr, p.hull, p.line, 1.2);
    // Flight deck, overhanging the hull, with its markings.
    double x0 = -L / 2 + 1, x1 = L / 2 - 7, h = B / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, -h * 0.92);
    cairo_line_to(cr, x1 - 6, -h);
    cairo_line_to(cr, x1 + 3, -h * 0.55);
    cairo_line_to(cr, x1 + 3, h * 0.55);
    cairo_line_to(cr, x1 - 6, h * 0.86);
    cairo_line_to(cr, x0, h * 0.86);
    cairo_close_path(cr);
    FillStroke(cr, p.flight, p.line, 1.0);
    SetColor(cr, p.flightLine);
    cairo_set_line_width(cr, 0.9);
    double dashes[] = {4.0, 3.0};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, x0 + 4, -h * 0.05);
    cairo_line_to(cr, x1, -h * 0.05);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, x0 + 3, -h * 0.78);
    cairo_line_to(cr, x1 - 8, -h * 0.82);
    cairo_move_to(cr, x0 + 3, h * 0.7);
    cairo_line_to(cr, x1 - 8, h * 0.7);
    cairo_stroke(cr);
    if (u.variant == 2) {  // angled landing lane
        cairo_move_to(cr, x0 + 6, h * 0.5);
        cairo_line_to(cr, x0 + L * 0.45, -h * 0.7);
        cairo_stroke(cr);
    }
    // Lifts.
    for (int i = 0; i < 2; ++i) {
        double x = i == 0 ? L * 0.22 : -L * 0.2;
        cairo_rectangle(cr, x - 3.5, -h * 0.38, 7, h * 0.6);
        SetColor(cr, Shade(p.flight, 0.82));
        cairo_fill_preserve(cr);
        SetColor(cr, p.line);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    // Island on the starboard edge, with its funnel.
    double iw = L * 0.16;
    RoundRect(cr, -iw * 0.2, h * 0.52, iw, h * 0.46, 1);
    FillStroke(cr, p.super, p.line, 0.7);
    Funnel(cr, p, iw * 0.3, 1.8, 1.2);
    cairo_save(cr);
    cairo_translate(cr, 0, h * 0.75);
    cairo_restore(cr);
    // A few aircraft parked aft.
    int planes = u.length > 110 ? 4 : 3;
    for (int i = 0; i < planes; ++i) {
        double x = -L / 2 + 9 + (i / 2) * 8, y = (i % 2 == 0 ? -1 : 1) * h * 0.35 - h * 0.05;
        SetColor(cr, p.accent);
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, x - 2.5, y);
        cairo_line_to(cr, x + 2.5, y);
        cairo_move_to(cr, x + 0.8, y - 3.2);
        cairo_line_to(cr, x + 0.8, y + 3.2);
        cairo_stroke(cr);
    }
    if (u.variant == 1) {  // antisub carrier: depth-charge rails aft
        SetColor(cr, p.line);
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, -L / 2 + 1, -h * 0.5);
        cairo_line_to(cr, -L / 2 + 1, h * 0.4);
        cairo_stroke(cr);
    }
}

void DrawSubmarine(cairo_t* cr, const UnitArt& u, int side) {
    // Low in the water: a slim dark hull nearly the sea's colour, foam only along the bow.
    double L = u.length, B = u.beam;
    Rgb hull = side == 0 ? Rgb{50, 70, 94} : Rgb{86, 44, 38};
    Rgb line = side == 0 ? Rgb{24, 34, 48} : Rgb{40, 18, 14};
    Rgb deck = side == 0 ? Rgb{88, 106, 128} : Rgb{128, 76, 62};
    SetColor(cr, SubmarineWash);
    cairo_set_line_width(cr, 1.0);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, L / 2, 0);
        cairo_curve_to(cr, L / 2 - 4, s * B * 0.8, L / 2 - 10, s * B * 0.9, L / 2 - 16, s * B * 0.85);
        cairo_stroke(cr);
    }
    auto hullPath = [&] {
        cairo_save(cr);
        cairo_scale(cr, L / 2, B / 2);
        cairo_new_path(cr);
        cairo_move_to(cr, 1, 0);
        cairo_curve_to(cr, 0.8, -0.9, -0.5, -1.0, -1, -0.25);
        cairo_line_to(cr, -1, 0.25);
        cairo_curve_to(cr, -0.5, 1.0, 0.8, 0.9, 1, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
    // The sea washing over the low hull: a rim of foam that lets the dark boat read on any sea.
    hullPath();
    SetColor(cr, SubmarineWash);
    cairo_set_line_width(cr, SubmarineWashWidth);
    cairo_stroke(cr);
    hullPath();
    FillStroke(cr, hull, line, 0.9);
    SetColor(cr, deck);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, L * 0.35, 0);
    cairo_line_to(cr, -L * 0.35, 0);
    cairo_stroke(cr);
    // Conning tower.
    RoundRect(cr, -L * 0.02, -B * 0.26, L * 0.2, B * 0.52, B * 0.22);
    FillStroke(cr, deck, line, 0.7);
    cairo_arc(cr, L * 0.13, 0, B * 0.14, 0, 2 * M_PI);
    SetColor(cr, line);
    cairo_fill(cr);
    if (u.variant >= 2) {  // deck gun forward
        cairo_arc(cr, L * 0.26, 0, 1.4, 0, 2 * M_PI);
        SetColor(cr, line);
        cairo_fill(cr);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, L * 0.26, 0);
        cairo_line_to(cr, L * 0.33, 0);
        cairo_stroke(cr);
    }
    if (u.variant == 2) {  // fleet boat: a second gun aft
        cairo_arc(cr, -L * 0.2, 0, 1.4, 0, 2 * M_PI);
        SetColor(cr, line);
        cairo_fill(cr);
    }
}

struct PlaneParts {
    double len, span, chordRoot, chordTip, sweep;
    int engines;  // 0 single nose engine, 2 or 4 on the wings
    bool twinBoom, torpedo;
};

void DrawPlane(cairo_t* cr, const UnitArt& u, int side) {
    Rgb body = side == 0 ? Rgb{164, 176, 192} : Rgb{152, 96, 70};
    Rgb line = side == 0 ? Rgb{44, 56, 78} : Rgb{62, 30, 22};
    Rgb tip = side == 0 ? Rgb{56, 92, 164} : Rgb{206, 162, 82};
    Rgb canopy = side == 0 ? Rgb{40, 70, 120} : Rgb{50, 36, 30};
    PlaneParts p{u.length, u.beam, 7, 4, 1, 0, false, false};
    switch (u.art) {
        case Art::Fighter: p = {26, 32, 7, 4, 1, 0, false, false}; break;
        case Art::TwinBoom: p = {28, 40, 7, 4, 0, 2, true, false}; break;
        case Art::TorpedoPlane: p = {30, 38, 8, 5, 1, 0, false, true}; break;
        case Art::TwinNaval: p = {34, 46, 9, 5, 1, 2, false, false}; break;
        case Art::Bomber: p = {36, 48, 10, 5, 1, 2, false, false}; break;
        case Art::HeavyBomber: p = {40, 54, 10, 5, 2, 4, false, false}; break;
        default: p = {44, 60, 11, 5, 3, 4, false, false}; break;
    }
    cairo_scale(cr, 1.3, 1.3);  // aircraft read larger than their hull-sized neighbours
    double L = p.len, S = p.span;
    double wingX = L * 0.08;
    auto wings = [&](double span, double cr0, double ct, double x, double sweep) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + cr0 / 2, 0);
        cairo_line_to(cr, x + ct / 2 - sweep, -span / 2);
        cairo_line_to(cr, x - ct / 2 - sweep, -span / 2);
        cairo_line_to(cr, x - cr0 / 2, 0);
        cairo_line_to(cr, x - ct / 2 - sweep, span / 2);
        cairo_line_to(cr, x + ct / 2 - sweep, span / 2);
        cairo_close_path(cr);
    };
    // Tail plane.
    wings(S * 0.36, 5, 3, -L * 0.4, 0.5);
    FillStroke(cr, body, line, 0.8);
    if (p.twinBoom) {
        for (int s = -1; s <= 1; s += 2) {
            RoundRect(cr, -L * 0.45, s * S * 0.18 - 1.6, L * 0.7, 3.2, 1.5);
            FillStroke(cr, body, line, 0.7);
        }
    }
    // Main wing with coloured tips.
    wings(S, p.chordRoot, p.chordTip, wingX, p.sweep);
    FillStroke(cr, body, line, 0.9);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        double y0 = s * S * 0.42, y1 = s * S / 2;
        cairo_move_to(cr, wingX + p.chordTip / 2 - p.sweep + 0.6, y0);
        cairo_line_to(cr, wingX + p.chordTip / 2 - p.sweep, y1);
        cairo_line_to(cr, wingX - p.chordTip / 2 - p.sweep, y1);
        cairo_line_to(cr, wingX - p.chordTip / 2 - p.sweep - 0.6, y0);
        cairo_close_path(cr);
        SetColor(cr, tip);
        cairo_fill(cr);
    }
    // Engines on the wings, with propeller blades.
    if (p.engines > 0) {
        int per = p.engines / 2;
        for (int s = -1; s <= 1; s += 2)
            for (int e = 0; e < per; ++e) {
                double y = s * S * (per == 1 ? 0.2 : 0.16 + e * 0.16);
                RoundRect(cr, wingX - 3, y - 2, 10, 4, 1.8);
                FillStroke(cr, Shade(body, 0.85), line, 0.7);
                SetColor(cr, line);
                cairo_set_line_width(cr, 1.0);
                cairo_move_to(cr, wingX + 7.6, y - 4);
                cairo_line_to(cr, wingX + 7.6, y + 4);
                cairo_stroke(cr);
            }
    }
    // Fuselage, canopy, nose propeller.
    if (!p.twinBoom || true) {
        cairo_save(cr);
        cairo_scale(cr, L / 2, L * 0.09);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillStroke(cr, body, line, 0.9);
    }
    cairo_save(cr);
    cairo_translate(cr, L * 0.16, 0);
    cairo_scale(cr, L * 0.1, L * 0.045);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, canopy);
    cairo_fill(cr);
    if (p.engines == 0) {
        SetColor(cr, line);
        cairo_set_line_width(cr, 1.1);
        cairo_move_to(cr, L / 2 + 0.8, -5);
        cairo_line_to(cr, L / 2 + 0.8, 5);
        cairo_stroke(cr);
    }
    if (p.torpedo) {
        RoundRect(cr, -L * 0.12, L * 0.09 + 0.6, L * 0.38, 2.2, 1);
        FillStroke(cr, Rgb{70, 70, 74}, line, 0.5);
    }
}

void DrawInstallation(cairo_t* cr, const UnitArt& u, int side, int column) {
    const Palette& p = SidePalette(side);
    Rgb concrete{150, 146, 136}, sand{176, 160, 118}, dark{70, 68, 64};
    if (u.art == Art::Gun) {
        int n = u.fore;
        double r = 14 + n * 2.5;
        // Sandbag ring, concrete floor, the gun house and its barrels (all pointing east).
        cairo_new_path(cr);
        for (int i = 0; i < 8; ++i) {
            double a = M_PI / 8 + i * M_PI / 4;
            if (i == 0)
                cairo_move_to(cr, r * cos(a), r * sin(a));
            else
                cairo_line_to(cr, r * cos(a), r * sin(a));
        }
        cairo_close_path(cr);
        FillStroke(cr, sand, dark, 1.2);
        cairo_arc(cr, 0, 0, r * 0.78, 0, 2 * M_PI);
        FillStroke(cr, concrete, dark, 0.8);
        SetColor(cr, p.line);
        cairo_set_line_width(cr, 1.6 + n * 0.3);
        for (int b = 0; b < n; ++b) {
            double off = (b - (n - 1) / 2.0) * 3.2;
            cairo_move_to(cr, 0, off);
            cairo_line_to(cr, r * 0.78 + 6 + n * 1.5, off);
            cairo_stroke(cr);
        }
        RoundRect(cr, -r * 0.42, -r * 0.36, r * 0.78, r * 0.72, 2.5);
        FillStroke(cr, p.turret, p.line, 1.0);
        cairo_arc(cr, -r * 0.1, 0, r * 0.14, 0, 2 * M_PI);
        SetColor(cr, Shade(p.turret, 1.3));
        cairo_fill(cr);
        return;
    }
    // Radars: a concrete pad, a lattice mast, an antenna turned by the picture column.
    double size = u.variant == 2 ? 1.25 : 1.0;
    RoundRect(cr, -13 * size, -13 * size, 26 * size, 26 * size, 3);
    FillStroke(cr, concrete, dark, 1.0);
    SetColor(cr, dark);
    cairo_set_line_width(cr, 0.8);
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, -9 * size, i * 9 * size);
        cairo_line_to(cr, 9 * size, -i * 9 * size);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, -9 * size, -9 * size, 18 * size, 18 * size);
    cairo_stroke(cr);
    double a = -0.6 + column * 0.7;
    cairo_save(cr);
    cairo_rotate(cr, a);
    RoundRect(cr, -2.5, -15 * size, 5, 30 * size, 2);
    FillStroke(cr, p.super, p.line, 1.0);
    cairo_restore(cr);
    cairo_arc(cr, 0, 0, 3.5, 0, 2 * M_PI);
    FillStroke(cr, p.accent, p.line, 0.8);
    SetColor(cr, p.accent);
    cairo_set_line_width(cr, 1.2);
    for (int k = 1; k <= (u.variant == 1 ? 3 : 2); ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 16 * size + k * 4, a - 0.35, a + 0.35);
        cairo_stroke(cr);
    }
    if (u.variant == 1) {  // antisub radar: a listening ring on the water side
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
}

}  // namespace

void DrawUnitTop(cairo_t* cr, const UnitArt& u, int side, int column) {
    cairo_save(cr);
    switch (u.art) {
        case Art::Submarine: DrawSubmarine(cr, u, side); break;
        case Art::Carrier: DrawCarrier(cr, u, SidePalette(side)); break;
        case Art::Gun:
        case Art::Radar: DrawInstallation(cr, u, side, column); break;
        case Art::Fighter:
        case Art::TwinBoom:
        case Art::TorpedoPlane:
        case Art::TwinNaval:
        case Art::Bomber:
        case Art::HeavyBomber:
        case Art::StratBomber: DrawPlane(cr, u, side); break;
        default: DrawSurfaceShip(cr, u, SidePalette(side)); break;
    }
    cairo_restore(cr);
}

Image DrawUnitSide(const UnitArt* u) {
    const int W = 120, H = 33;
    Surface s(W, H);
    cairo_t* cr = s.cr();
    // Sky and sea behind the silhouette.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 24);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.68, 0.82);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.80, 0.86, 0.91);
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, W, 25);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    bool land = u && (u->art == Art::Gun || u->art == Art::Radar);
    SetColor(cr, land ? Rgb{96, 110, 70} : Rgb{42, 84, 130});
    cairo_rectangle(cr, 0, 25, W, H - 25);
    cairo_fill(cr);
    SetColor(cr, land ? Rgb{120, 132, 86} : Rgb{74, 118, 160});
    cairo_set_line_width(cr, 1);
    for (int x = 3; x < W; x += 11) {
        cairo_move_to(cr, x, 28.5 + (x % 3));
        cairo_line_to(cr, x + 5, 28.5 + (x % 3));
    }
    cairo_stroke(cr);
    if (!u) return s.Over(White);
    Rgb body{78, 88, 102}, line{30, 36, 44}, light{130, 140, 152};
    const double wl = 25;  // waterline
    auto box = [&](double x, double y, double w, double h) {
        cairo_rectangle(cr, x, y, w, h);
        SetColor(cr, body);
        cairo_fill_preserve(cr);
        SetColor(cr, line);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    };
    if (IsAircraft(*u)) {
        double L = 30 + u->length * 1.5, x0 = 60 - L / 2, y = 12;
        cairo_save(cr);
        cairo_translate(cr, 60, y);
        cairo_scale(cr, L / 2, 2.3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, body);
        cairo_fill(cr);
        cairo_new_path(cr);  // tail fin
        cairo_move_to(cr, x0 + 1, y);
        cairo_line_to(cr, x0 - 1, y - 7);
        cairo_line_to(cr, x0 + 4, y - 7);
        cairo_line_to(cr, x0 + 10, y);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_save(cr);  // wing seen edge-on
        cairo_translate(cr, 62, y + 1.5);
        cairo_scale(cr, 9 + u->beam * 0.08, 0.9);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, line);
        cairo_fill(cr);
        SetColor(cr, Rgb{40, 70, 120});
        cairo_save(cr);
        cairo_translate(cr, 60 + L * 0.22, y - 2.5);
        cairo_scale(cr, 4, 2);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        int engines = u->art == Art::HeavyBomber || u->art == Art::StratBomber                         ? 2
                      : (u->art == Art::Bomber || u->art == Art::TwinNaval || u->art == Art::TwinBoom) ? 1
                                                                                                       : 0;
        for (int e = 0; e < engines; ++e) {
            box(60 + 2 - e * 6, y + 2, 9, 3);
        }
        SetColor(cr, line);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, 60 + L / 2 + 1, y - 5);
        cairo_line_to(cr, 60 + L / 2 + 1, y + 5);
        cairo_stroke(cr);
        if (u->art == Art::TorpedoPlane) box(54, y + 4, 14, 2);
        return s.Over(White);
    }
    if (land) {
        SetColor(cr, Rgb{120, 116, 106});
        cairo_new_path(cr);
        cairo_move_to(cr, 30, wl);
        cairo_line_to(cr, 38, wl - 8);
        cairo_line_to(cr, 82, wl - 8);
        cairo_line_to(cr, 90, wl);
        cairo_close_path(cr);
        cairo_fill(cr);
        if (u->art == Art::Gun) {
            int n = u->fore;
            box(48, wl - 14, 22, 6);
            SetColor(cr, line);
            cairo_set_line_width(cr, 1.2 + 0.4 * n);
            cairo_move_to(cr, 68, wl - 11);
            cairo_line_to(cr, 84 + 4 * n, wl - 15 - n);
            cairo_stroke(cr);
        } else {
            SetColor(cr, line);
            cairo_set_line_width(cr, 1.0);
            double top = u->variant == 2 ? 2 : 6;
            cairo_move_to(cr, 52, wl - 8);
            cairo_line_to(cr, 60, top + 4);
            cairo_line_to(cr, 68, wl - 8);
            cairo_move_to(cr, 55, wl - 14);
            cairo_line_to(cr, 65, wl - 14);
            cairo_stroke(cr);
            box(50, top, 20, 3);
        }
        return s.Over(White);
    }
    double L = IsTwoCell(*u) ? u->length * 0.93 : u->length * 1.55;
    double x0 = 60 - L / 2, x1 = 60 + L / 2;
    if (u->art == Art::Submarine) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, wl);
        cairo_curve_to(cr, x0 + 4, wl - 4, x1 - 10, wl - 4, x1, wl);
        cairo_close_path(cr);
        SetColor(cr, body);
        cairo_fill(cr);
        box(60 - 2, wl - 9, 10, 6);
        if (u->variant >= 2) box(60 + L * 0.25, wl - 5, 4, 2);
        return s.Over(White);
    }
    double fb = u->art == Art::Carrier ? 8 : (u->art == Art::Battleship ? 7 : 5.5);
    cairo_new_path(cr);  // hull: sheer rising to the bow
    cairo_move_to(cr, x0 + 2, wl + 2);
    cairo_line_to(cr, x0, wl - fb + 1);
    cairo_line_to(cr, x1 - L * 0.2, wl - fb);
    cairo_line_to(cr, x1 + 1, wl - fb - 2);
    cairo_line_to(cr, x1 - 5, wl + 2);
    cairo_close_path(cr);
    SetColor(cr, body);
    cairo_fill_preserve(cr);
    SetColor(cr, line);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    double deck = wl - fb;
    if (u->art == Art::Carrier) {
        box(x0 - 1, deck - 3, L, 3);
        box(60 + L * 0.05, deck - 11, L * 0.14, 8);
        box(60 + L * 0.09, deck - 15, 4, 4);
        return s.Over(White);
    }
    if (u->art == Art::Merchant || u->art == Art::Auxiliary) {
        box(x0 + 3, deck - 8, L * 0.2, 8);
        box(x0 + 6, deck - 13, 4, 5);
        SetColor(cr, line);
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, 60 + L * 0.1, deck);
        cairo_line_to(cr, 60 + L * 0.1, deck - 14);
        cairo_move_to(cr, 60 - L * 0.12, deck);
        cairo_line_to(cr, 60 - L * 0.12, deck - 12);
        cairo_stroke(cr);
        if (u->art == Art::Auxiliary) box(60 - L * 0.25, deck - 2, L * 0.55, 2);
        return s.Over(White);
    }
    // Warship: superstructure, funnels, mast, turrets fore and aft.
    double big = IsTwoCell(*u) ? 1.0 : 0.7;
    double sw = L * 0.3;
    box(60 - sw / 2, deck - 6 * big, sw, 6 * big);
    box(60 + sw * 0.05, deck - 11 * big, sw * 0.3, 5 * big);
    for (int f = 0; f < u->funnels; ++f) box(60 - sw * 0.35 + f * sw * 0.28, deck - 12 * big, 4 * big, 6 * big);
    SetColor(cr, line);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 60 + sw * 0.2, deck - 11 * big);
    cairo_line_to(cr, 60 + sw * 0.2, deck - 19 * big);
    cairo_stroke(cr);
    double tw = (u->art == Art::Battleship ? 8 : 6) * big, th = (u->art == Art::Battleship ? 4 : 3) * big;
    for (int i = 0; i < u->fore; ++i) {
        double x = 60 + sw / 2 + 2 + i * (tw + 2);
        box(x, deck - th - (i == 1 ? 1.5 : 0), tw, th);
        SetColor(cr, line);
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, x + tw, deck - th * 0.6 - (i == 1 ? 1.5 : 0));
        cairo_line_to(cr, x + tw + tw * 0.8, deck - th * 0.7 - (i == 1 ? 1.5 : 0));
        cairo_stroke(cr);
    }
    for (int i = 0; i < u->aft; ++i) {
        double x = 60 - sw / 2 - 2 - tw - i * (tw + 2);
        box(x, deck - th - (i == 1 ? 1.5 : 0), tw, th);
        SetColor(cr, line);
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, x, deck - th * 0.6 - (i == 1 ? 1.5 : 0));
        cairo_line_to(cr, x - tw * 0.8, deck - th * 0.7 - (i == 1 ? 1.5 : 0));
        cairo_stroke(cr);
    }
    (void)light;
    return s.Over(White);
}

}  // namespace gen
