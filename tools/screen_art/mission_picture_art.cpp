// The mission pictures: for every picture code of the mission picture screen, the waters of the
// first shipped mission that shows it, as the tactical view draws them at the mission's start,
// with both sides' forces in sight, under a vignette and a dark band for the screen's caption.
// Codes whose missions are not in the scenario base, and the fallback, show a stretch of sea of
// the first mission, chosen by the code.
//   gen_mission_picture_art <marvesh data folder> [<folder for PNG copies to look at>]
// Writes BMP/1/<code>.JPG, 768 x 576 each, the codes' letter case kept.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>

#include "platform/picture.h"
#include "screens/mission_picture.h"
#include "state/short_string.h"
#include "state/unit_objects.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/screen_art/game_view.h"

namespace fs = std::filesystem;

namespace {

constexpr int Cols = 12, Rows = 9;  // 768 x 576 at 64 pixels a cell
constexpr std::uint16_t LastScenarioId = 500;
constexpr std::uint16_t FallbackMission = 37;

// Every unit of both sides shown, as the mission's forces.
void ShowAllUnits() {
    for (int id = FirstUnitId; id <= LastUnitId; ++id)
        if (UnitObjects[id].InUse || UnitObjects[id].TypeId != 0) UnitObjects[id].Visible = 1;
}

// The window's corner where the mission shows most: its ships, its ports and some coast, with
// more sea than land.
void MissionWindow(int& x0, int& y0) {
    double best = -1;
    x0 = y0 = 1;
    for (int wx = 1; wx <= std::max(1, int(MapCols) - Cols + 1); ++wx)
        for (int wy = 1; wy <= std::max(1, int(MapRows) - Rows + 1); ++wy) {
            double score = 0;
            int land = 0;
            for (int x = wx; x < wx + Cols && x <= MapCols; ++x)
                for (int y = wy; y < wy + Rows && y <= MapRows; ++y) {
                    const MapCellCode c = MapCells[x][y];
                    if (IsUnitCode(c)) {
                        score += 5;
                        continue;
                    }
                    const CellCodeDigits d = SplitCellCode(c);
                    if (d.Class >= FirstObjectClass && d.Class <= FirstObjectClass + 3) score += 8;
                    if (d.Family >= FirstLandFamily) ++land;
                }
            const double share = double(land) / (Cols * Rows);
            score += share < 0.5 ? 40 * share : 40 * (1 - share);
            if (score > best) {
                best = score;
                x0 = wx;
                y0 = wy;
            }
        }
}

// A stretch of the map picked by the code's letters, for a code without a mission of its own.
void CodeWindow(const std::string& code, int& x0, int& y0) {
    unsigned h = 2166136261u;
    for (char c : code) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    x0 = 1 + int(h % unsigned(std::max(1, int(MapCols) - Cols + 1)));
    y0 = 1 + int((h / 977) % unsigned(std::max(1, int(MapRows) - Rows + 1)));
}

gen::Image Finish(const kit::Bitmap& view) {
    const gen::Image base = game_view::ToImage(view);
    const int w = base.w, h = base.h;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const gen::Rgb c = base.at(x, y);
            row[x] = (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_t* cr = cairo_create(s);
    // A vignette toward the edges, and a band under the caption at the top.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.35, w / 2.0, h / 2.0, w * 0.62);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0.05, 0.55);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, 34);
    cairo_pattern_add_color_stop_rgba(band, 0, 0, 0, 0, 0.75);
    cairo_pattern_add_color_stop_rgba(band, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 0, 0, w, 34);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_set_source_rgb(cr, 0.78, 0.66, 0.30);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    gen::Image out(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            out.at(x, y) = gen::Rgb{std::uint8_t(row[x] >> 16), std::uint8_t(row[x] >> 8), std::uint8_t(row[x])};
    }
    cairo_surface_destroy(s);
    return out;
}

void Draw(const fs::path& data, const fs::path& previews) {
    game_view::Start(data.string());
    // The first shipped mission of each code.
    std::map<std::string, std::uint16_t> missionOf;
    for (std::uint16_t id = 1; id <= LastScenarioId; ++id) {
        ShortString<4> code;
        BriefingPictureCode(id, code);
        if (missionOf.count(code.Str()) || FindScenarioByCode(id) == 0) continue;
        missionOf[code.Str()] = id;
    }
    const fs::path dir = data / "BMP" / "1";
    fs::create_directories(dir);
    int count = 0;
    const char* const* codes = MissionPictureCodes(count);
    for (int i = 0; i < count; ++i) {
        const std::string code = codes[i];
        const auto found = missionOf.find(code);
        const bool own = found != missionOf.end() && game_view::SetUpMission(found->second);
        if (!own && !game_view::SetUpMission(FallbackMission))
            throw std::runtime_error("the scenario base has no mission " + std::to_string(FallbackMission));
        ShowAllUnits();
        int x0 = 1, y0 = 1;
        if (own)
            MissionWindow(x0, y0);
        else
            CodeWindow(code, x0, y0);
        const gen::Image img = Finish(game_view::Compose(x0, y0, Cols, Rows));
        gen::SaveJpeg(img, (dir / (code + ".JPG")).string(), 85);
        if (!previews.empty()) {
            fs::create_directories(previews);
            kit::SavePng(game_view::ToBitmap(img), (previews / (code + ".png")).string());
        }
    }
    kit::Headless::Stop();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: gen_mission_picture_art <marvesh data folder> [<preview folder>]\n");
        return 2;
    }
    try {
        Draw(argv[1], argc == 3 ? fs::path(argv[2]) : fs::path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_mission_picture_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
