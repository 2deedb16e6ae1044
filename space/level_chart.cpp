#include "space/level_chart.h"

#include "platform/canvas.h"
#include "platform/file_error.h"
#include "screens/level_nation_text.h"
#include "screens/level_text_space.h"
#include "space/text_tables.h"
#include "state/game_state.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

namespace {

constexpr int UnitHeading = 6;
constexpr int InsigniaBand = 74;  // the insignia's top row lies this far above the first cell row
constexpr int FrameWidth = 51, FrameHeight = 15;
constexpr kit::Color ChartGrey{128, 128, 128};

bool IsTwoCellShip(int type) { return type >= 50 && type <= 79; }

std::string Range(const char* what, long v, int lo, int hi) {
    return std::string(what) + " " + std::to_string(v) + " outside " + std::to_string(lo) + ".." + std::to_string(hi);
}

// Draws one checked entry; T is the cell size, P the first cell row.
void DrawSpaceLevelIcon(kit::Canvas& c, const LevelChartEntry& e) {
    const int t = TileSize;
    const int p = LevelPanelTop;
    c.pen.color = ChartGrey;
    c.pen.width = 3;
    c.pen.mode = kit::PenMode::Copy;
    c.brush.style = kit::BrushStyle::Clear;
    if (e.Group < 10) {
        const int left = t * (6 * e.Group + e.X - 6);
        const int top = (e.Y - 1) * t + p;
        const int row = UnitTypes[e.Picture].PictureRow;
        PlayerUnitImages.Draw(c, left, top, row * 8 + UnitHeading);
        if (IsTwoCellShip(e.Picture)) PlayerUnitImages.Draw(c, left, top + t, row * 8 + 8 + UnitHeading);
        return;
    }
    const int left = t * (6 * (e.Group / 10) - 5) + e.X;
    const int top = e.Y + p - InsigniaBand;
    if (e.Picture == FramePicture)
        c.Rectangle(left, top, left + FrameWidth, top + FrameHeight);
    else
        InsigniaImages.Draw(c, left, top, e.Picture);
}

}  // namespace

LevelChartLine ParseLevelChartLine(std::string_view line) {
    LevelChartLine out;
    if (IsBlankLine(line)) return out;
    long v[4] = {};
    std::size_t pos = 0;
    static const char* const names[4] = {"group", "x", "y", "picture"};
    for (int i = 0; i < 4; ++i)
        if (!ReadTableNumber(line, pos, v[i])) {
            const bool ended = IsBlankLine(line.substr(pos));
            out.Fault = ended ? "only " + std::to_string(i) + " of the four numbers"
                              : std::string("the ") + names[i] + " is no number";
            return out;
        }
    const long group = v[0], x = v[1], y = v[2], picture = v[3];
    if (group == 1 || group == 2 || group == 3) {
        const bool twoCells = IsTwoCellShip(static_cast<int>(picture));
        if (x < 1 || x > LevelPanelCells)
            out.Fault = Range("column", x, 1, LevelPanelCells);
        else if (y < 1 || y > LevelPanelCells - (twoCells ? 1 : 0))
            out.Fault = Range(twoCells ? "row of a two-cell ship" : "row", y, 1, LevelPanelCells - (twoCells ? 1 : 0));
        else if (picture < 1 || picture > UnitTypeCount)
            out.Fault = Range("unit type", picture, 1, UnitTypeCount);
    } else if (group == 10 || group == 20 || group == 30) {
        if (x > 255)
            out.Fault = Range("x", x, 0, 255);
        else if (y > 255)
            out.Fault = Range("y", y, 0, 255);
        else if (picture != FramePicture && picture >= InsigniaPictureCount)
            out.Fault = "picture " + std::to_string(picture) + " is neither an insignia 0.." +
                        std::to_string(InsigniaPictureCount - 1) + " nor the frame " + std::to_string(FramePicture);
    } else {
        out.Fault = "group " + std::to_string(group) + " is none of 1, 2, 3, 10, 20, 30";
    }
    if (out.Fault.empty())
        out.Entry = LevelChartEntry{static_cast<std::uint8_t>(group), static_cast<std::uint8_t>(x),
                                    static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(picture)};
    return out;
}

std::vector<LevelChartEntry> ReadLevelChart() {
    std::vector<LevelChartEntry> entries;
    std::vector<std::string> lines;
    try {
        lines = ReadTextTable(LevelChartFile);
    } catch (const kit::FileError& e) {
        TellTableFaultOnce(LevelChartFile, std::string(e.what()) + "; the level chart is left empty.");
        return entries;
    }
    std::size_t bad = 0, firstBad = 0;
    std::string firstFault;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LevelChartLine l = ParseLevelChartLine(lines[i]);
        if (l.Entry) entries.push_back(*l.Entry);
        if (!l.Fault.empty() && bad++ == 0) {
            firstBad = i + 1;
            firstFault = l.Fault;
        }
    }
    if (bad > 0)
        TellTableFaultOnce(LevelChartFile,
                           TableFaultText(TextTablePath(LevelChartFile), firstBad, firstFault, "it is not drawn", bad));
    return entries;
}

void DrawLevelChart() {
    if (F130_TEKST == nullptr) return;
    kit::Canvas& c = F130_TEKST->Canvas();
    const int t = TileSize;
    const int p = LevelPanelTop;
    const kit::Color fill{LevelPanelRed, LevelPanelGreen, LevelPanelBlue};
    c.pen.color = fill;
    c.pen.width = 1;
    c.pen.mode = kit::PenMode::Copy;
    c.brush.color = fill;
    c.brush.style = kit::BrushStyle::Solid;
    for (int i = 1; i <= 3; ++i) c.Rectangle((6 * i - 5) * t - 3, p - 3, 6 * i * t + 3, p + LevelPanelCells * t + 3);
    for (const LevelChartEntry& e : ReadLevelChart()) DrawSpaceLevelIcon(c, e);
}
