#include "screens/briefing_texts.h"

#include "battle/view/painter_internals.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/unit_types.h"

namespace {

// The type's name as the unit table holds it; a type number past the table names nothing, so a
// bad record cannot stop the briefing.
std::string TypeName(std::uint8_t type) {
    if (type > MaxUnitTypeId) return {};
    return UnitTypes[type].TypeName.Str();
}

std::string Plural(std::uint8_t count) { return count == 1 ? "" : "s"; }

// The target of an escort after "to Port " or "to Station ": the naval port's place name, or
// the station's two lines read as one name in space. A second line "Station" is left out, as the
// sentence already says it; a station without a name is given by its column-row, as on the map.
std::string TargetPlace(std::uint8_t port) {
    if (!SpaceMode) return PlaceName(port);
    std::string first, second;
    SpacePlaceName(port, first, second);
    if (!first.empty()) return second == "Station" ? first : SpaceStationText(first, second);
    if (port < 1 || port > MaxPorts || port > PortList[0].X) return {};
    return std::to_string(PortList[port].X) + "-" + std::to_string(PortList[port].Y);
}

// The connecting words and the target's name, without a doubled blank when there is no name.
std::string ToTarget(std::uint8_t port) {
    const std::string place = TargetPlace(port);
    const std::string to = SpaceMode ? " to Station" : " to Port";
    return SpaceMode && place.empty() ? to : to + " " + place;
}

}  // namespace

std::string ObjectiveText(std::uint8_t side) {
    const ObjectiveBlock& o = ObjectiveBlocks[side];
    const std::string ports = SpaceMode ? "stations" : "ports";
    const std::string time = std::to_string(o.TimeLimit);
    switch (o.ObjectiveKind) {
        case 1: return "Conquer all enemy major " + ports;
        case 2: return "Defend your major " + ports + " for " + time + " turns";
        case 3:
            return "Eliminate " + std::to_string(o.ObjectiveCount) + " enemy " + TypeName(o.ObjectiveType) +
                   Plural(o.ObjectiveCount);
        case 4:
            return "Escort " + std::to_string(o.VictoryThreshold) + " " + TypeName(o.ObjectiveType) +
                   Plural(o.ObjectiveCount) + ToTarget(o.ObjectivePort) + " in " + time + " turns";
        case 5: return "Destroy all enemy units.";
        case 6: return "Destroy as many as possible enemy transporters in " + time + " turns";
        default: return {};
    }
}

void MissionConditionText(std::uint8_t code, std::string& first, std::string& second) {
    const std::string title = CurrentMission.Title.Str();
    const bool freeHunt = SpaceMode ? title.rfind("Free Hunt", 0) == 0 : title.find("FREE HUNT") != std::string::npos;
    if (freeHunt) {
        first.clear();
        second = "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS";
        return;
    }
    switch (code) {
        case 0:
            first = "None";
            second.clear();
            return;
        case 1:
            first = "Our factories are under attack:";
            second = "No purchases in this mission.";
            return;
        case 2:
            first = "Storm ocean:";
            second = "Submarines can not operate.";
            return;
        case 3:
            first = "No airfields on islands:";
            second = "Planes can not operate.";
            return;
        case 4:
            first = "Bad weather:";
            second = "Carriers and planes can not operate";
            return;
        default: first.clear(); second.clear();
    }
}
