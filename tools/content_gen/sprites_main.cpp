// Writes every sprite sheet of a program's data tree:
//   gen_sprites <data folder of marvesh> <coast scheme file>
//   gen_sprites --space <data folder of Quorvex>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tools/coast_scheme.h"
#include "tools/content_gen/misc.h"
#include "tools/content_gen/parallel_jobs.h"
#include "tools/content_gen/space_sprites.h"
#include "tools/content_gen/terrain.h"
#include "tools/content_gen/units.h"

using namespace gen;
namespace fs = std::filesystem;

namespace {

constexpr int TS = 64;  // the naval program's cell size
constexpr int Icon = 42;

struct RowArt {
    const UnitArt* u = nullptr;
    int half = 0;  // 0 one cell, 1 a two-cell ship's main half, 2 its companion half
};

const UnitArt* FindType(int type) {
    for (const auto& u : Units)
        if (u.type == type) return &u;
    return nullptr;
}

// Which class each picture row shows; a two-cell ship's main half and its companion half take
// two rows.
std::vector<RowArt> PictureRowTable() {
    std::vector<RowArt> rows(PictureRows);
    for (const auto& u : Units) {
        if (IsTwoCell(u)) {
            if (!rows[u.pictureRow].u && !rows[u.pictureRow + 1].u) {
                rows[u.pictureRow] = {&u, 1};
                rows[u.pictureRow + 1] = {&u, 2};
            }
        } else if (!rows[u.pictureRow].u) {
            rows[u.pictureRow] = {&u, 0};
        }
    }
    return rows;
}

// How a picture sits in its cell: a scale below 1 where the class would reach past its cell's
// margin or over its badge, and aircraft moved off the badge corner (in 64-pixel units).
struct Fit {
    double scale = 1.0;
    double dx = 0, dy = 0;
};

// Aircraft sit a little down and to the left, away from the badge in the top right corner.
constexpr double AircraftShiftX = -4, AircraftShiftY = 5;

Image Render(const UnitArt& u, int side, int s, int w, int h, double angleDeg, int column, Fit fit = {}) {
    Surface surf(w, h);
    cairo_t* cr = surf.cr();
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, s / 64.0, s / 64.0);
    cairo_translate(cr, fit.dx, fit.dy);
    cairo_scale(cr, fit.scale, fit.scale);
    cairo_rotate(cr, angleDeg * M_PI / 180);
    DrawUnitTop(cr, u, side, column);
    return surf.Masked();
}

// Pixels a picture keeps clear of its cell's edges, and around its badge, as the sheet test
// checks them.
constexpr int EdgeMargin = 2;
constexpr int BadgeClearance = 1;

struct Box {
    int x0, y0, x1, y1;  // right and bottom excluded
};

// Where the unit painter draws the badge of a unit on the 64-pixel map cell, by heading: the
// class marker (14 x 10) and the flag (12 x 9), placed by the insets of 64-pixel cells
// (LargeTileInsets: the flag's size, then C = 4 and D = 6). Aircraft wear it in the top right
// corner in every heading; ships by their heading.
std::vector<Box> BadgeBoxes(const UnitArt& u, int heading) {
    constexpr int mw = 14, mh = 10, fw = 12, fh = 9;
    if (u.art == Art::Gun || u.art == Art::Radar) return {};
    if (IsAircraft(u)) return {{50, 3, 50 + mw, 3 + mh}, {36, 3, 36 + fw, 3 + fh}};
    static const int marker[8][2] = {{50, 7}, {50, 3}, {46, 52}, {44, 37}, {7, 7}, {7, 37}, {46, 3}, {44, 37}};
    static const int flag[8][2] = {{-14, 0}, {0, 12}, {0, -11}, {0, 12}, {16, 0}, {0, 12}, {0, 12}, {0, 12}};
    const int mx = marker[heading][0], my = marker[heading][1];
    const int fx = mx + flag[heading][0], fy = my + flag[heading][1];
    return {{mx, my, mx + mw, my + mh}, {fx, fy, fx + fw, fy + fh}};
}

// Whether a cell's picture keeps off the boxes and, with edges, off the cell's margin.
bool KeepsClear(const Image& cell, const std::vector<Box>& boxes, bool edges) {
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x) {
            const Rgb c = cell.at(x, y);
            if (c.r == White.r && c.g == White.g && c.b == White.b) continue;
            if (edges && (x < EdgeMargin || y < EdgeMargin || x >= cell.w - EdgeMargin || y >= cell.h - EdgeMargin))
                return false;
            for (const Box& b : boxes)
                if (x >= b.x0 - BadgeClearance && x < b.x1 + BadgeClearance && y >= b.y0 - BadgeClearance &&
                    y < b.y1 + BadgeClearance)
                    return false;
        }
    return true;
}

// The largest scale, in steps of 2 %, at which every heading of a one-cell class keeps its
// margin at both cell sizes and clear of its badge on the map.
Fit FindOneCellFit(const UnitArt& u, int side) {
    Fit fit;
    if (IsAircraft(u)) fit.dx = AircraftShiftX, fit.dy = AircraftShiftY;
    if (u.art == Art::Gun || u.art == Art::Radar) return fit;
    for (; fit.scale > 0.5; fit.scale -= 0.02) {
        bool clear = true;
        for (int h = 0; h < 8 && clear; ++h) {
            clear = KeepsClear(Render(u, side, TS, TS, TS, h * 45.0, 0, fit), BadgeBoxes(u, h), true) &&
                    KeepsClear(Render(u, side, Icon, Icon, Icon, h * 45.0, 0, fit), {}, true);
        }
        if (clear) break;
    }
    return fit;
}

// Cells of the main and companion halves by heading, (column, sub-row) in a two-cell row.
const int MainCell[8][2] = {{3, 0}, {7, 1}, {1, 1}, {8, 1}, {2, 1}, {10, 0}, {0, 0}, {5, 0}};
const int CompanionCell[8][2] = {{2, 0}, {6, 0}, {1, 0}, {9, 0}, {3, 1}, {11, 1}, {0, 1}, {4, 1}};

// One two-cell row of ten blocks of 2s + 1 pixels: the class in every heading and turning step.
Image TwoCellBlock(const UnitArt& u, int side, int s, Fit fit) {
    const int blk = 2 * s + 1;
    Image row(10 * blk, blk, Rgb{40, 40, 48});
    auto put = [&](int bx, int dx, int dy, int w, int h, double angle) {
        row.Blit(Render(u, side, s, w, h, angle, 0, fit), bx * blk + dx, dy);
    };
    put(0, 0, 0, s, 2 * s, 270);
    put(0, s, 0, s, 2 * s, 90);
    put(1, 0, 0, 2 * s, s, 0);
    put(1, 0, s, 2 * s, s, 180);
    put(2, 0, 0, 2 * s, 2 * s, 315);
    put(3, 0, 0, 2 * s, 2 * s, 45);
    put(4, 0, 0, 2 * s, 2 * s, 135);
    put(5, 0, 0, 2 * s, 2 * s, 225);
    put(6, 0, 0, 2 * s, s, 340);
    put(6, 0, s, 2 * s, s, 20);
    put(7, 0, 0, s, 2 * s, 110);
    put(7, s, 0, s, 2 * s, 70);
    put(8, 0, 0, 2 * s, s, 200);
    put(8, 0, s, 2 * s, s, 160);
    put(9, 0, 0, s, 2 * s, 250);
    put(9, s, 0, s, 2 * s, 290);
    return row;
}

// The largest scale, in steps of 2 %, at which a two-cell class's main half keeps clear of its
// badge on the map in every heading (the halves cross their shared edge by design).
Fit TwoCellFit(const UnitArt& u, int side) {
    Fit fit;
    for (; fit.scale > 0.7; fit.scale -= 0.02) {
        const Image row = TwoCellBlock(u, side, TS, fit);
        bool clear = true;
        for (int h = 0; h < 8 && clear; ++h) {
            const int a = MainCell[h][0], b = MainCell[h][1];
            clear = KeepsClear(row.Crop(a * TS + a / 2, b * TS, TS, TS), BadgeBoxes(u, h), false);
        }
        if (clear) break;
    }
    return fit;
}

// The fit of a class on one side, found once and kept: every heading's cell asks for it.
Fit OneCellFit(const UnitArt& u, int side) {
    static std::mutex guard;
    static std::map<std::pair<int, int>, Fit> found;
    {
        std::lock_guard<std::mutex> lock(guard);
        if (auto it = found.find({u.type, side}); it != found.end()) return it->second;
    }
    const Fit fit = FindOneCellFit(u, side);
    std::lock_guard<std::mutex> lock(guard);
    found[{u.type, side}] = fit;
    return fit;
}

// MR_new / MR_newPC: 18 two-cell rows of ten blocks of 2s + 1 pixels.
Image TwoCellSheet(int s, int side) {
    const int blk = 2 * s + 1;
    Image sheet(10 * blk, TwoCellRows * blk, Rgb{40, 40, 48});
    for (const auto& u : Units) {
        if (!IsTwoCell(u) || u.companionRow - 100 >= TwoCellRows) continue;
        sheet.Blit(TwoCellBlock(u, side, s, TwoCellFit(u, side)), 0, (u.companionRow - 100) * blk);
    }
    return sheet;
}

Image PictureCell(const RowArt& ra, int heading, int s, int side, const Image& twoCell) {
    if (!ra.u) return Image(s, s);
    const UnitArt& u = *ra.u;
    if (ra.half != 0) {
        int r = u.companionRow - 100;
        const int(*tab)[2] = ra.half == 1 ? MainCell : CompanionCell;
        int a = tab[heading][0], b = tab[heading][1];
        return twoCell.Crop(a * s + a / 2, (2 * r + b) * s + r, s, s);
    }
    if (u.art == Art::Radar) {
        const UnitArt* r = heading >= 5 ? FindType(102 + heading) : &u;
        return Render(*r, side, s, s, s, 0, heading);
    }
    if (u.art == Art::Gun) return Render(u, side, s, s, s, 0, 0);
    return Render(u, side, s, s, s, heading * 45.0, 0, OneCellFit(u, side));
}

Image ObjectSheet(int firstRow, int rows, int s, int side, const Image& twoCell) {
    static const std::vector<RowArt> table = PictureRowTable();
    Sheet sheet(8, rows, s, s, 1);
    for (int j = 0; j < rows; ++j)
        for (int h = 0; h < 8; ++h) sheet.Put(h, j, PictureCell(table[firstRow + j], h, s, side, twoCell));
    return sheet.img;
}

Image Blank(int w, int h) { return Image(w, h); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: gen_sprites <marvesh data folder> <coast scheme file>\n"
                     "       gen_sprites --space <quorvex data folder>\n");
        return 2;
    }
    try {
        if (std::string(argv[1]) == "--space") return gen::WriteSpaceSheets(argv[2]) ? 1 : 0;
        const fs::path root = argv[1];
        const fs::path B = root / "BMP", S = B / "str64";
        fs::create_directories(S);
        const coast::Scheme scheme = coast::LoadScheme(argv[2]);
        auto save = [](const Image& img, const fs::path& p) { SaveBmp(img, p.string()); };

        std::vector<std::function<void()>> jobs;
        // Templates and the label strip.
        jobs.push_back([&] {
            save(Blank(TS, TS), S / "0.BMP");
            save(Blank(2 * TS, 2 * TS), S / "0kosi.BMP");
            save(Blank(2 * TS, TS), S / "0kosiMildH.BMP");
            save(Blank(TS, 2 * TS), S / "0kosiMildV.BMP");
            save(Blank(16 * TS, TS), S / "0-blank.BMP");
            save(Blank(Icon, Icon), B / "0.BMP");
            save(Blank(2 * Icon, 2 * Icon), B / "0kosi.BMP");
            save(Blank(2 * Icon, Icon), B / "0kosiMildH.BMP");
            save(Blank(Icon, 2 * Icon), B / "0kosiMildV.BMP");
            save(Blank(16 * Icon, Icon), B / "0-blank.BMP");
        });
        jobs.push_back([&] {
            Sheet sim(30, 1, TS, TS, 1);
            for (int i = 0; i < 30; ++i) sim.Put(i, 0, Symbol(i, TS));
            save(sim.img, S / "MR_SIM.BMP");
        });
        jobs.push_back([&] {
            Sheet zem(5, 10, TS, TS, 1);
            for (int i = 0; i < 50; ++i) zem.Put(i % 5, i / 5, LandTile(i, TS, scheme));
            save(zem.img, S / "MR_ZEM.BMP");
        });
        jobs.push_back([&] {
            Sheet flags(8, 1, 52, 33, 1), small(8, 1, 18, 13, 1), tiny(8, 1, 12, 9, 1);
            for (int n = 1; n <= 8; ++n) {
                flags.Put(n - 1, 0, Flag(n, 52, 33));
                small.Put(n - 1, 0, Flag(n, 18, 13));
                tiny.Put(n - 1, 0, Flag(n, 12, 9));
            }
            save(flags.img, B / "ZASTAVE.BMP");
            save(small.img, B / "MR_MZAS.BMP");
            save(tiny.img, B / "MR_nanoZas.BMP");
        });
        jobs.push_back([&] {
            const char* names[3] = {"MR_OZN.BMP", "MR_OZN2.BMP", "MR_OZNpc.BMP"};
            for (int v = 0; v < 3; ++v) {
                Sheet m(3, 17, 14, 10, 1);
                for (int k = 0; k < MarkerRows; ++k) {
                    const char* code = nullptr;
                    for (const auto& u : Units)
                        if (u.mapSpriteRow == k) {
                            code = u.code;
                            break;
                        }
                    m.Put(k % 3, k / 3, Marker(code, v));
                }
                save(m.img, B / names[v]);
            }
        });
        for (int side = 0; side < 2; ++side)
            for (int s : {TS, Icon}) {
                if (side == 1 && s == Icon) continue;
                jobs.push_back([&, side, s] {
                    const fs::path dir = s == TS ? S : B;
                    const std::string pc = side ? "pc" : "";
                    Image two = TwoCellSheet(s, side);
                    save(two, dir / (side ? "MR_newPC.BMP" : "MR_new.BMP"));
                    save(ObjectSheet(0, 16, s, side, two), dir / ("MR_OBJ" + pc + ".BMP"));
                    save(ObjectSheet(16, 17, s, side, two), dir / ("MR_OBJ2" + pc + ".BMP"));
                    save(ObjectSheet(33, 12, s, side, two), dir / ("MR_OBJ3" + pc + ".BMP"));
                    save(ObjectSheet(57, 3, s, side, two), dir / ("MR_OBJ4" + pc + ".BMP"));
                });
            }
        jobs.push_back([&] {
            Image velika(8 * 121, 2 * 102, Rgb{40, 40, 48});
            for (int i = 0; i < LargePictures; ++i) {
                int b = i < 24 ? 0 : 1, k = i < 24 ? i : i - 24, c = k / 3, j = k % 3;
                const UnitArt* found = nullptr;
                for (const auto& u : Units)
                    if (u.largeIndex == i) {
                        found = &u;
                        break;
                    }
                velika.Blit(DrawUnitSide(found), 121 * c, 102 * b + 34 * j);
            }
            save(velika, B / "VELIKA.BMP");
        });
        jobs.push_back([&] {
            Sheet bum(5, 3, TS, TS, 1);
            for (int k = 0; k < 15; ++k) bum.Put(k % 5, k / 5, Explosion(k, 15, TS));
            save(bum.img, S / "MR_BUM.BMP");
            Sheet steta(4, 1, 17, 17, 1), tech(5, 1, 13, 15, 1);
            for (int k = 0; k < 4; ++k) steta.Put(k, 0, DamageIcon(k));
            for (int k = 0; k < 5; ++k) tech.Put(k, 0, TechIcon(k));
            save(steta.img, B / "MR_STETA.BMP");
            save(tech.img, B / "ssMR_TECH.BMP");
        });
        // The ground textures of every land tile set the scenarios name ("" is the start-up one).
        for (const char* set : {"", "1", "2", "3", "4", "5", "6", "9", "14", "17", "19", "20", "21"})
            jobs.push_back([&, set] { save(JungleSheet(TS, set), S / ("jungle" + std::string(set) + ".BMP")); });
        for (int light = 0; light < 2; ++light)
            jobs.push_back([&, light] {
                const std::string base = light ? "MR_pozMore_light" : "MR_pozMore";
                save(SeaSheetPlain(TS, light), S / (base + "0.BMP"));
                save(SeaSheetWaves(TS, 3, light), S / (base + "1.BMP"));
                save(SeaSheetWaves(TS, 6, light), S / (base + "2.BMP"));
            });
        jobs.push_back([&] { save(TextureSheet(TS), S / "MR_TEX.BMP"); });

        return gen::RunJobs(jobs, "gen_sprites") ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_sprites: %s\n", e.what());
        return 1;
    }
}
