#include "state/mission_setup.h"

#include <cctype>
#include <exception>
#include <string>

#include "platform/file_error.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/deployment.h"
#include "state/engine_calls.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/initial_forces.h"
#include "state/map_object_file.h"
#include "state/objectives.h"
#include "state/port_artillery.h"
#include "state/range_masks.h"
#include "state/rule_messages.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"

namespace {

// A byte lowered by n without wrapping round: a small turn count stays at least one turn, and 0
// (no value) stays 0.
std::uint8_t Lowered(std::uint8_t v, int n) {
    if (v == 0) return 0;
    return static_cast<std::uint8_t>(v > n ? v - n : 1);
}

void AdjustToDifficulty(ObjectiveBlock& o) {
    const int kind = o.ObjectiveKind;
    const bool byTurn = kind == 1 || kind == 5;
    const bool byLimit = kind == 2 || kind == 3 || kind == 4;
    if (Difficulty == 1) {
        if (byTurn) {
            o.MajorThreshold = static_cast<std::uint8_t>(o.MajorThreshold + 2);
            o.VictoryThreshold = static_cast<std::uint8_t>(o.VictoryThreshold + 2);
            o.MinorThreshold = static_cast<std::uint8_t>(o.MinorThreshold + 2);
        } else if (byLimit) {
            o.TimeLimit = static_cast<std::uint8_t>(o.TimeLimit + 3);
        }
    } else if (Difficulty == 3) {
        if (byTurn) {
            o.MajorThreshold = Lowered(o.MajorThreshold, 1);
            o.VictoryThreshold = Lowered(o.VictoryThreshold, 2);
            o.MinorThreshold = Lowered(o.MinorThreshold, 2);
        } else if (byLimit) {
            o.TimeLimit = Lowered(o.TimeLimit, 2);
        }
    }
}

// The fields a record hands to the running mission; number, game type, members and the
// reserved byte keep what CurrentMission held.
void CopyMission(const ScenarioRecord& r) {
    ScenarioRecord& m = CurrentMission;
    m.ScenarioId = r.ScenarioId;
    m.Title = r.Title;
    m.LandTileSet = r.LandTileSet;
    m.SeaStyle = r.SeaStyle;
    m.LandStyle = r.LandStyle;
    m.PlayerNation = r.PlayerNation;
    m.EnemyNation = r.EnemyNation;
    m.SpareText = r.SpareText;
    m.SpareText2 = r.SpareText2;
    m.MapNumber = r.MapNumber;
    m.GeographyNumber = r.GeographyNumber;
    m.CheckWordA = r.CheckWordA;
    m.CheckWordB = r.CheckWordB;
    m.StartPoints = r.StartPoints;
    m.ArtilleryPerPort = r.ArtilleryPerPort;
    m.ArtilleryGrades = r.ArtilleryGrades;
    m.SpareByteA = r.SpareByteA;
    m.SpareByteB = r.SpareByteB;
    m.PortAttackPeriod = r.PortAttackPeriod;
    m.MissionCondition = r.MissionCondition;
    m.PortDefenceSwitch = r.PortDefenceSwitch;
    m.PlayerObjective = r.PlayerObjective;
    m.EnemyObjective = r.EnemyObjective;
    m.TargetName1 = r.TargetName1;
    m.TargetName2 = r.TargetName2;
    m.TargetType1 = r.TargetType1;
    m.TargetType2 = r.TargetType2;
    m.TypeRange1 = r.TypeRange1;
    m.TypeRange2 = r.TypeRange2;
    m.FixedPlacements = r.FixedPlacements;
    m.PlacementHeading = r.PlacementHeading;
    m.PlayerTechGrants = r.PlayerTechGrants;
    m.EnemyTechGrants = r.EnemyTechGrants;
    m.StationChance = r.StationChance;
    m.StationGrades = r.StationGrades;
    m.FieldInstallations = r.FieldInstallations;
    m.FieldGrades = r.FieldGrades;
}

}  // namespace

bool LoadScenarioRecord(std::uint16_t n) {
    ScenarioRecord r;
    const bool found = n >= 1 && ReadScenarioRecord(n, r);
    if (found) {
        CopyMission(r);
        ObjectiveBlocks[1] = r.PlayerObjective;
        ObjectiveBlocks[2] = r.EnemyObjective;
        AdjustToDifficulty(ObjectiveBlocks[1]);
    } else if (!SpaceMode) {
        ShowRuleMessage("nije nasao zapis");
    } else {
        throw kit::FileError(ScenarioFileName(), "no record " + std::to_string(n));
    }
    if (!SpaceMode) {
        // The text becomes part of a file name: only letters and digits may reach it.
        const std::string tiles = CurrentMission.LandTileSet.Str();
        bool plain = true;
        for (unsigned char c : tiles) plain = plain && std::isalnum(c);
        if (!plain) {
            ShowRuleMessage("Scenario " + std::to_string(CurrentMission.ScenarioId) + ": land tile set '" + tiles +
                            "' refused, letters and digits only");
            CurrentMission.LandTileSet = "";
        }
        LoadJungleTiles(CurrentMission.LandTileSet.Str());
    }
    return found;
}

std::uint16_t FindScenarioByCode(std::uint16_t scenarioId) {
    for (const ScenarioRecord& r : ReadScenarioFile())
        if (r.ScenarioId == scenarioId) return r.RecordNumber;
    return 0;
}

void ApplyScenarioTechnology() {
    for (int side = 1; side <= 2; ++side) {
        const auto& grants = side == 1 ? CurrentMission.PlayerTechGrants : CurrentMission.EnemyTechGrants;
        for (int k = 1; k <= 10; ++k) {
            const TechGrant& g = grants[k];
            if (g.Category == 0) continue;
            if (g.Category > TechCategoryMax) {
                ShowRuleMessage("Technology grant of category " + std::to_string(g.Category) + " skipped");
                continue;
            }
            SetTechBonus(side, g.Category, g.Kind, g.Level);
            ApplyTechBonusToSide(side, g.Category, g.Kind, g.Level, 0);
        }
    }
}

bool SetUpNewMission() {
    if (GameType < 1 || GameType > 3) return true;
    ClearWholeMapLayers();
    if (!IN80_INIC_OSTRVA_ZONA_LUKA(CurrentMission.MapNumber)) return false;
    ClearTechBonus();
    try {
        ReadInitialForces(CurrentMission.ScenarioId, 0);
        ReadInitialForces(CurrentMission.ScenarioId, 1);
    } catch (const std::exception& e) {
        ShowRuleMessage(std::string("Initial forces: ") + e.what());
        return false;
    }
    BuildAiGroups();
    PlaceFixedPlayerUnits();
    SpreadComputerGroups();
    GuardComputerPorts();
    PlaceAircraftAtPorts();
    NameTargetUnits();
    if (!SpaceMode) {
        LoadTerrainTexture(CurrentMission.GeographyNumber);
        DrawGeographyLabels(CurrentMission.GeographyNumber);
    }
    return true;
}

bool StartMissionSetUp() {
    MissionSetUpDone = 1;
    if (GameType == 3) ScenarioRecordNumber = FindScenarioByCode(ScenarioId);
    if (!LoadScenarioRecord(ScenarioRecordNumber)) return false;
    if (GameType == 3) {
        MapNumber = CurrentMission.MapNumber;
        PlayerNation = CurrentMission.PlayerNation;
        EnemyNation = CurrentMission.EnemyNation;
        PlayerProductionPoints = CurrentMission.StartPoints + CampaignState.CarriedPoints;
        ClearWholeMapLayers();
        if (!IN80_INIC_OSTRVA_ZONA_LUKA(MapNumber)) return false;
    }
    FillBriefingTexts();
    if (UnitObjects[PlayerIdBase + 1].X == 0 && !SetUpNewMission()) return false;
    PlacePortArtillery(CurrentMission.ArtilleryPerPort, CurrentMission.ArtilleryGrades);
    ApplyScenarioTechnology();
    return true;
}
