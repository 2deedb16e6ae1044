#include "screens/state_dump.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/ai_zones.h"
#include "battle/contacts.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/field_codec.h"
#include "state/game_state.h"
#include "state/map_objects.h"
#include "state/ship_geometry.h"
#include "state/unit_object_fields.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

// The sea zones follow the four fixed zones.
constexpr int FirstSeaZone = 5;

std::string N(long v) { return std::to_string(v); }

// A unit's fields by name, from its saved-game field list.
struct UnitFields {
    std::vector<FieldValue> fields;
    explicit UnitFields(const UnitObject& u) {
        FieldLister l;
        WalkUnitObject(l, u, SpaceMode != 0);
        fields = std::move(l.fields);
    }
    std::string operator[](const char* name) const {
        for (const FieldValue& f : fields)
            if (f.name == name) return f.text;
        return "";
    }
};

// The lines every unit shows, label and field.
struct UnitLine {
    const char* label;
    const char* field;
};
constexpr UnitLine CommonUnitLines[] = {
    {" ZONA ", "ZoneNumber"},    {" TIP ", "TypeId"},   {" IME ", "Name"},         {"X ", "X"},      {"Y ", "Y"},
    {"POZADINA ", "Background"}, {"ISPOD ", "Beneath"}, {"X2 ", "DestX"},          {"Y2 ", "DestY"}, {"  X3 ", "HomeX"},
    {"  Y3 ", "HomeY"},          {"VID ", "Visible"},   {"PALJBA ", "FirePoints"},
};

void AddUnit(std::vector<std::string>& out, const UnitObject& u) {
    const UnitFields f(u);
    for (const UnitLine& l : CommonUnitLines) out.push_back(l.label + f[l.field]);
    out.push_back("FIRE PO DEF. " + N(UnitTypes[u.TypeId].TypeFire));
    out.push_back("BMP " + f["PictureRow"]);
    out.push_back("oklop " + f["Armour"]);
}

int SeaZoneEnd() { return std::min<int>(FirstSeaZone + SeaZoneCount - 1, MaxZones); }

}  // namespace

std::vector<std::string> GameScalarLines() {
    std::vector<std::string> out;
    out.push_back("TIP IGRE: " + N(GameType));
    out.push_back(N(ScenarioRecordNumber) + "BROJ SCENARIJA KOJI SE IGRA");
    out.push_back(N(CampaignState.CampaignNumber) + " BROJ KAMPANJE KOJA SE IGRAD");
    out.push_back(N(CampaignState.CampaignId) + " IDX KAPMANJE NPR 201");
    out.push_back(N(CampaignState.MissionNumber) + " TRENUTNI BROJ SCENARIJA U KAMPANJI");
    out.push_back(N(ScenarioId) + " IDX SCEN NPR 101");
    const UnitObject& first = UnitObjects[EnemyIdBase + 1];
    out.push_back("OBJ60201 " + N(first.X) + " " + N(first.Y));
    out.push_back("GVREME " + N(TurnNumber));
    out.push_back("GMARKobj " + N(SelectedUnit));
    out.push_back("G MOD IGRE " + N(OrderMode));
    out.push_back("G MOD GRUPNI " + N(GroupMode));
    out.push_back("PARE JA " + N(PlayerProductionPoints));
    out.push_back("PARE PC " + N(EnemyProductionPoints));
    out.push_back("BrBROD " + N(PlayerUnitCount));
    out.push_back("BrAVION " + N(PlayerAircraftCount));
    out.push_back("Br PC BROD " + N(EnemyUnitCount));
    out.push_back("NO ZONA " + N(SeaZoneCount));
    out.push_back("TIP IGRE " + N(GameType));
    out.push_back("BB MAPE " + N(MapNumber));
    out.push_back("BR SCEN " + N(ScenarioRecordNumber));
    return out;
}

std::vector<std::string> GroupLines() {
    std::vector<std::string> out;
    for (int g = 1; g <= MaxAiGroups; ++g) {
        const AiGroup& a = AiGroups[g];
        if (a.GroupId == 0) continue;
        out.push_back("GRUPA BR " + N(a.GroupId));
        out.push_back("  ZONA GRUPE " + N(a.GroupZone));
        out.push_back("SEKTOR GRUPE " + N(a.GroupSector));
        out.push_back(std::string("TIP SEKTORA GRUPE ") + (a.GroupSectorKind != 0 ? a.GroupSectorKind : ' '));
        out.push_back("T" + N(static_cast<long>(a.GroupTurns)));
        out.push_back("T U ZONI " + N(a.TurnsInZone));
        out.push_back("BrBRODOVA U GR " + N(a.MemberCount));
        std::string ids = "  BRODOVI ";
        for (int m = 1; m <= 4 && m <= a.MemberCount; ++m) ids += N(a.Members[m]) + " ";
        out.push_back(ids);
    }
    for (int z = FirstSeaZone; z <= SeaZoneEnd(); ++z) {
        out.push_back("ZONA BR:" + N(z));
        out.push_back("LUKA ZONE :" + N(Zones[z].ZonePort));
    }
    return out;
}

std::vector<std::string> ZoneLines() {
    std::vector<std::string> out;
    for (int z = FirstSeaZone; z <= SeaZoneEnd(); ++z) {
        const Zone& zone = Zones[z];
        out.push_back("------------- ");
        out.push_back("ZONA " + N(z));
        for (int s = 1; s <= zone.SectorCount && s <= MaxZoneSectors; ++s) {
            const ZoneSector& sector = zone.Sectors[s];
            out.push_back("SEKTOR/TIP " + N(s) + " " + (sector.SectorKind != 0 ? sector.SectorKind : ' '));
            out.push_back("   VELICINA" + N(sector.UsableRails));
            for (int r = 1; r <= RailsPerSector; ++r) {
                const SectorRail& rail = sector.Rails[r];
                const long dx = std::labs(static_cast<long>(rail.EndX) - static_cast<long>(rail.StartX));
                const long dy = std::labs(static_cast<long>(rail.EndY) - static_cast<long>(rail.StartY));
                out.push_back("    SINA " + N(r));
                out.push_back("    FU   " + N(rail.FixedCoordinate));
                out.push_back("    EKS0X " + N(static_cast<long>(rail.StartX)) + " EKS0Y " +
                              N(static_cast<long>(rail.StartY)));
                out.push_back("    EKS1X " + N(static_cast<long>(rail.EndX)) + " EKS1Y " +
                              N(static_cast<long>(rail.EndY)));
                out.push_back("     L RASPONA " + N(std::max(dx, dy) + 1));
                out.push_back("     TIP SH " + N(rail.Grade));
            }
        }
    }
    return out;
}

std::vector<std::string> UnitLines() {
    std::vector<std::string> out;
    out.push_back(" GNOBROD " + N(PlayerUnitCount));
    out.push_back(" GNOAVION " + N(PlayerAircraftCount));
    std::string targets = "AODSTREL ";
    for (int i = 1; i <= TargetList.Count && i <= 20; ++i) targets += N(TargetList.Entries[i]) + " ";
    out.push_back(targets);
    std::string pursued = "AGONIC ";
    for (int i = 1; i <= PursuitSlots; ++i)
        if (PursuitList.Entries[i] != 0) pursued += N(PursuitList.Entries[i]) + " ";
    out.push_back(pursued);
    for (int slot = 1; slot <= SideSlots && slot <= PlayerUnitCount; ++slot) {
        const UnitId id = static_cast<UnitId>(PlayerIdBase + slot);
        const UnitObject& u = UnitObjects[id];
        if (!u.InUse) continue;
        out.push_back("       OBJ " + N(id));
        AddUnit(out, u);
    }
    for (int slot = 1; slot <= SideSlots && slot <= EnemyUnitCount; ++slot) {
        const UnitId id = static_cast<UnitId>(EnemyIdBase + slot);
        const UnitObject& u = UnitObjects[id];
        if (!u.InUse) continue;
        const UnitFields f(u);
        out.push_back("BROD " + N(id) + " " + f["X"] + " " + f["Y"]);
        out.push_back("    GRUPA " + f["GroupNumber"]);
        out.push_back("    ZONA " + f["ZoneNumber"]);
        out.push_back("    STANJE " + f["AiState"]);
        AddUnit(out, u);
        if (IsTwoCellType(u.TypeId) && id + CompanionOffset <= LastUnitId) {
            const UnitObject& second = UnitObjects[static_cast<UnitId>(id + CompanionOffset)];
            out.push_back("  NPOZADINA " + N(second.Background));
            out.push_back("  VID2 " + N(second.Visible));
        }
        out.push_back("  SEKTOR " + f["SectorNumber"]);
        out.push_back("  SINA " + f["RailNumber"]);
    }
    return out;
}

TFservis::TFservis() : kit::Form("Fservis") {
    Width = 800;
    Height = 600;
    WindowState = kit::WindowState::Maximized;
    Color = kit::colors::BtnFace;
    Font.name = "Courier New";
    Font.size = 8;
    kit::ListBox* lists[] = {&LB, &LB2, &LB3, &LB4};
    const char* names[] = {"LB", "LB2", "LB3", "LB4"};
    for (int i = 0; i < 4; ++i) lists[i]->Setup(this, names[i], 4 + i * 199, 4, 195, 592);
    OnPaint = [this] { FormPaint(); };
    // The screen covers the game screen and has no button: Escape puts it away.
    KeyPreview = true;
    OnKeyDown = [this](int& key, kit::ShiftState) {
        if (key == kit::keys::Escape) Close();
    };
}

void TFservis::FormPaint() {
    // The four lists share the width of the screen.
    kit::ListBox* lists[] = {&LB, &LB2, &LB3, &LB4};
    const int w = (ClientWidth() - 20) / 4;
    for (int i = 0; i < 4; ++i) lists[i]->SetBounds(4 + i * (w + 4), 4, w, ClientHeight() - 8);
    const std::vector<std::string> content[] = {GameScalarLines(), GroupLines(), ZoneLines(), UnitLines()};
    for (int i = 0; i < 4; ++i) {
        lists[i]->Clear();
        for (const std::string& line : content[i]) lists[i]->AddItem(line);
    }
}
