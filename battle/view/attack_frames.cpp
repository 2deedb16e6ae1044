#include "battle/view/attack_frames.h"

#include <algorithm>

#include "battle/view/game_screen.h"
#include "battle/view/map_painters.h"
#include "battle/view/painter_internals.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"

namespace {

bool InView(int x, int y) { return x > ScrollX && x <= ScrollX + ViewCols && y > ScrollY && y <= ScrollY + ViewRows; }

void CopyToCell(int x, int y) {
    CopyCellToMapView((x - ScrollX) * TileSize - TileSize, (y - ScrollY) * TileSize - TileSize);
}

}  // namespace

void RepaintMapCell(int x, int y) {
    if (EKRCanvas == nullptr || !IsOnMap(x, y) || !InView(x, y)) return;
    const MapCellCode code = MapCells[x][y];
    if (IsTerrainCode(code)) {
        ShowMapPosition(code, x, y, (x - ScrollX) * TileSize - TileSize, (y - ScrollY) * TileSize - TileSize);
        return;
    }
    if (!IsUnitCode(code)) return;  // a code that names nothing: the cell keeps what it showed
    DrawUnitObject(0, code, true, 0);
    CopyToCell(x, y);
}

void PutUnitOnMap(UnitId id, std::uint8_t mode) {
    const UnitObject& u = UnitObjects[id];
    if (EKRCanvas == nullptr || !InView(u.X, u.Y)) return;
    DrawUnitObject(mode, id, true, 0);
    CopyToCell(u.X, u.Y);
}

void PutExplosionOnMap(UnitId id, int picture) {
    const UnitObject& u = UnitObjects[id];
    if (EKRCanvas == nullptr || !InView(u.X, u.Y)) return;
    DrawUnitObject(0, id, true, 0);
    const int count = ExplosionImages.Count();
    if (count > 0) ExplosionImages.Draw(CellBitmap, 0, 0, std::clamp(picture, 0, count - 1));
    CopyToCell(u.X, u.Y);
}

void SetMapBrushSolid() {
    if (EKRCanvas != nullptr) EKRCanvas->brush.style = kit::BrushStyle::Solid;
}

bool FireModeCanWait() { return Form1 != nullptr && Form1->Visible() && !kit::App::Terminated(); }

void WaitForPlayerInput() {
    if (FireModeCanWait()) kit::App::ProcessMessages(kit::App::WaitForEvent);
}

void SetHQButtonEnabled(bool enabled) {
    if (Form1 != nullptr) Form1->btHQ.Enabled = enabled;
}
