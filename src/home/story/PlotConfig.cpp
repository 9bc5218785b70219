/*
 * Reads a plot's steps and the roles' names from JSON rows into maps keyed by id. PlotView asks
 * for steps 1, 2, 3 and on until one is missing, so a gap in the ids ends a plot there.
 */
#include "home/story/PlotConfig.h"

namespace Game {

namespace {

// Keeps the array's order, on which the pairs depend: [3, 1, 5, 2] is role 3 with face 1, then
// role 5 with face 2.
std::vector<int> Numbers(const JsonData& array) {
    std::vector<int> numbers;
    for (const JsonData& number : array.AsArray()) {
        numbers.push_back(number.AsInt());
    }
    return numbers;
}

}  // namespace

void PlotConfig::Parse(const JsonData& json) {
    for (const JsonData& row : json.AsArray()) {
        // The type is cast straight from its number, so the order of PlotEventType is part of the
        // file format: 1 is NormalSpeak and 4 is MiddleClear.
        _items.emplace(row["Id"].AsInt(), {.Id = row["Id"].AsInt(),
                                           .EventType = static_cast<PlotEventType>(row["EventType"].AsInt()),
                                           .Event = row["Event"].AsString(),
                                           .Speaker = row["Speaker"].AsInt(),
                                           .RoleLeft = Numbers(row["RoleLeft"]),
                                           .RoleRight = Numbers(row["RoleRight"]),
                                           .Key = row["Key"].AsString(),
                                           .EventEnds = row["EventEnds"].AsInt(),
                                           .EventKeyframe = row["EventKeyframe"].AsInt(),
                                           .Illustration = row["Illustration"].AsString()});
    }
}

void RoleIdConfig::Parse(const JsonData& json) {
    for (const JsonData& row : json.AsArray()) {
        _names.emplace(row["RoleId"].AsInt(), row["Role"].AsString());
    }
}

}  // namespace Game
