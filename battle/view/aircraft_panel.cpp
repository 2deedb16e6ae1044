#include "battle/view/aircraft_panel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/messages.h"
#include "battle/movement_rules.h"
#include "battle/view/game_screen.h"
#include "battle/view/strategic_view.h"
#include "battle/view/unit_panel.h"
#include "platform/app.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

namespace {

constexpr int RowLeft = 2, RowRight = 227;  // row background; wider than the panel, which cuts it
constexpr int SelectedTextTop = 228;        // the chosen unit's two lines below the rows
constexpr int StoredPanelHeight = 262;

// Row geometry follows the cell size: 45-pixel rows with 42-pixel pictures at 64.
int RowHeight() { return TileSize / 2 + 13; }
int PictureSize() { return TileSize / 2 + 10; }
int RowTop(int row) { return RowHeight() * (row - 1); }

bool IsDeployedType(int type) { return IsAircraftType(type) || IsPortInstallationType(type); }

// A bought unit still off the map.
bool IsWaiting(const UnitObject& u) { return u.InUse && u.X == 0 && IsDeployedType(u.TypeId); }

int Scaled(int size) { return static_cast<int>(std::lround(size * FontScale)); }

// The listed units in slot order: a row number is a place in this list.
std::vector<UnitId> ListedUnits() {
    std::vector<UnitId> listed;
    for (int slot = 1; slot <= std::min<int>(PlayerUnitCount, SideSlots); ++slot) {
        const UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (IsDeployedType(u.TypeId) && u.PieceRow == 1) listed.push_back(static_cast<UnitId>(PlayerIdBase + slot));
    }
    return listed;
}

// Where the chosen unit's lines go: below the rows, so a long list does not run under them.
int SelectedTop(int rows) { return std::max(SelectedTextTop, RowTop(rows + 1) + 3); }

void SetOrderButtons(bool enabled) {
    TForm1& f = *Form1;
    for (kit::Control* b : {static_cast<kit::Control*>(&f.btHQ), static_cast<kit::Control*>(&f.sbtKupi),
                            static_cast<kit::Control*>(&f.sbtTech), static_cast<kit::Control*>(&f.sbtSTR),
                            static_cast<kit::Control*>(&f.sbtStand)})
        b->Enabled = enabled;
}

// The order buttons, the repair button and the unit panel as they are outside a deployment.
void RestoreOrderButtons() {
    TForm1& f = *Form1;
    SetOrderButtons(true);
    // The view button comes back only where the strategic view can be shown.
    f.sbtSTR.Enabled =
        SpaceMode ? MapCols != 18 && MapRows != 18 : StrategicViewAvailable(MapCols, MapRows, ViewCols, ViewRows);
    if (SelectedUnit >= FirstUnitId && SelectedUnit <= LastUnitId) UpdateRepairButton(SelectedUnit);
    f.PBAVION.Visible = false;
    f.ISPIS.Visible = true;
    DrawUnitInfoPanel(SelectedUnit, 1);
}

// A line of the panel in yellow "CURIER NEW": at size 8, or smaller (down to 6) where the
// line would run past the panel's right edge and lose its last words.
void PanelLine(kit::Canvas& c, int x, int y, const std::string& text) {
    c.brush.style = kit::BrushStyle::Clear;
    c.font.name = "CURIER NEW";
    c.font.style = kit::fsNone;
    c.font.color = kit::colors::Yellow;
    const int room = Form1->PBAVION.Width - x - 1;
    for (int size = 8; size >= 6; --size) {
        c.font.size = Scaled(size);
        if (c.TextWidth(text) <= room) break;
    }
    c.TextOut(x, y, text);
}

void GreyBox(kit::Canvas& c, const kit::Rect& r) {
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Gray, kit::BrushStyle::Solid};
    c.Rectangle(r);
}

// The picture column of a waiting unit in PlayerUnitImages: aircraft seen from above, port
// artillery facing north, radars by their kind.
int PictureColumn(int type) {
    if (IsAircraftType(type)) return 6;
    if (type >= 107) return type - 102;
    return 0;
}

}  // namespace

void DrawAircraftPanel() {
    if (Form1 == nullptr) return;
    TForm1& f = *Form1;
    int waiting = 0;
    for (int slot = 1; slot <= SideSlots; ++slot)
        if (IsWaiting(UnitObjects[PlayerIdBase + slot])) ++waiting;
    // Nothing waits (the buy screen found no free slot for what it sold): the deployment ends
    // at once, or the order buttons would stay disabled for the rest of the mission.
    if (waiting == 0) {
        AircraftToDeploy = 0;
        AircraftDeployMode = 0;
        RestoreOrderButtons();
        return;
    }
    SetOrderButtons(false);
    f.BtREPAIR.Enabled = false;
    AircraftToDeploy = static_cast<std::uint8_t>(waiting);

    const int last = std::min<int>(PlayerUnitCount + PlayerAircraftCount, SideSlots);
    bool numbered = false;
    for (int slot = 1; slot <= last; ++slot) {
        const UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (IsWaiting(u) && u.DestY > 0) numbered = true;
    }
    int k = 0, rows = 0;
    for (int slot = 1; slot <= last; ++slot) {
        UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (!IsWaiting(u)) continue;
        if (!numbered) u.DestY = static_cast<std::uint8_t>(++k);
        rows = std::max<int>(rows, u.DestY);
    }
    // The panel grows when more rows wait than its stored height holds, so every row can be
    // clicked.
    const int wanted = std::max(StoredPanelHeight, SelectedTop(rows) + 24);
    f.PBAVION.Height = std::max(StoredPanelHeight, std::min(wanted, f.ClientHeight() - f.PBAVION.Top));
    f.PBAVION.Visible = true;
    f.PBAVION.BringToFront();
    f.ISPIS.Visible = false;
    kit::Canvas& c = f.PBAVION.Canvas();
    c.brush = kit::Brush{kit::colors::Gray, kit::BrushStyle::Solid};
    c.FillRect(kit::Rect{0, 0, f.PBAVION.Width, f.PBAVION.Height});
    for (int slot = 1; slot <= last; ++slot) {
        UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (!IsWaiting(u)) continue;
        u.PieceRow = 1;
        DrawAircraftRow(static_cast<UnitId>(PlayerIdBase + slot), 1);
    }
}

void DrawAircraftRow(UnitId id, std::uint8_t mode) {
    if (Form1 == nullptr) return;
    kit::Canvas& c = Form1->PBAVION.Canvas();
    const int rowHeight = RowHeight(), pictureSize = PictureSize();
    if (mode == 0) {
        // The placed unit's row turns grey; the row numbers of the others stay.
        if (DeployAircraftId < FirstUnitId || DeployAircraftId > LastUnitId) return;
        UnitObject& placed = UnitObjects[DeployAircraftId];
        if (placed.DestY > 0)
            GreyBox(c, kit::Rect{RowLeft, RowTop(placed.DestY), RowRight, RowTop(placed.DestY) + rowHeight});
        // The chosen unit's lines go with it.
        const int top = SelectedTop(static_cast<int>(ListedUnits().size()));
        GreyBox(c, kit::Rect{1, top, 205, top + 24});
        placed.DestY = 0;
        DeployAircraftId = 0;
        if (AircraftToDeploy > 0) --AircraftToDeploy;
        if (AircraftToDeploy == 0) FinishDeployment();
        return;
    }
    if (id < FirstUnitId || id > LastUnitId) return;
    const UnitObject& u = UnitObjects[id];
    if (u.DestY == 0) return;
    const UnitType& t = UnitTypes[u.TypeId];
    const int y = RowTop(u.DestY);
    GreyBox(c, kit::Rect{RowLeft, y, RowRight, y + pictureSize});
    std::string name = u.Name.Str();
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    PanelLine(c, RowLeft + pictureSize + 10, y + 1, std::string(t.TypeCode.Str()) + "    " + name);
    // The unit's picture on blue, shrunk to the row's picture square.
    kit::Bitmap cell(TileSize, TileSize, kit::colors::Blue);
    PlayerUnitImages.Draw(cell, 0, 0, t.PictureRow * 8 + PictureColumn(u.TypeId));
    c.StretchDraw(kit::Rect{RowLeft, y, RowLeft + pictureSize, y + pictureSize}, cell);
}

void PBAVIONMouseDown(int x, int y) {
    (void)x;
    if (Form1 == nullptr || y < 0) return;
    const int row = y / RowHeight() + 1;
    const std::vector<UnitId> listed = ListedUnits();
    if (row < 1 || row > static_cast<int>(listed.size())) return;
    const UnitId id = listed[row - 1];
    const UnitObject& u = UnitObjects[id];
    if (u.X != 0) return;  // placed already
    DeployAircraftId = id;
    kit::Canvas& c = Form1->PBAVION.Canvas();
    const int top = SelectedTop(static_cast<int>(listed.size()));
    GreyBox(c, kit::Rect{1, top + 2, 205, top + 22});
    const std::string unit = std::string(UnitTypes[u.TypeId].TypeCode.Str()) + "    " + u.Name.Str();
    if (SpaceMode) {
        PanelLine(c, 2, top + 2, "SELECTED: " + unit);
    } else {
        PanelLine(c, 2, top, "Selected: " + unit);
        PanelLine(c, 2, top + 14, "Click on area around port to deploy");
    }
}

void FinishDeployment() {
    AircraftDeployMode = 0;
    for (int slot = 1; slot <= std::min<int>(PlayerUnitCount, SideSlots); ++slot) {
        UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (!IsDeployedType(u.TypeId)) continue;
        u.DestY = 0;
        u.PieceRow = 0;
    }
    if (Form1 != nullptr) RestoreOrderButtons();
    ShowGameMessage(MsgDeploymentDone);
}

void TMavionTimer() {
    if (Form1 == nullptr) return;
    // Nothing to deploy: the timer rests until the buy screen starts a deployment and enables it
    // again, so an idle game screen is not woken every 10 ms for nothing.
    if (AircraftDeployMode == 0) {
        Form1->TMavion.SetEnabled(false);
        return;
    }
    if (kit::App::ActiveForm() != Form1) return;
    Form1->TMavion.SetEnabled(false);
    ShowGameMessage(MsgDeployUnits);
}
