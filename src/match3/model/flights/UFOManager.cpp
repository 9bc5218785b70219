/*
 * Keeps the flights in start order beside two sets of claims, by kind and by cell, which the
 * searches count so as not to send too many flights to one target. A claim pairs its cell or kind
 * with the flight's number, so repeating it changes nothing. Removing the last flight clears the
 * cell claims and posts the event.
 */
#include "match3/model/flights/UFOManager.h"

#include "app/data/DataConstant.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

UFOManager::Flight UFOManager::GetUFO(int ufoID) const {
    const auto found = std::ranges::find(_ufos, ufoID, &UFOData::ID);
    return found == _ufos.end() ? nullptr : *found;
}

void UFOManager::ForeachUFO(Vec2 position, const std::function<void(const Flight&)>& callback) const {
    constexpr float kSamePlace = 1e-5f;
    // Works on a copy, so the callback may add or remove flights.
    for (const Flight& ufo : std::vector(_ufos)) {
        if (glm::distance(ufo->TargetPos, position) < kSamePlace) {
            callback(ufo);
        }
    }
}

void UFOManager::AddUFO(Flight ufo) {
    // A number already in the air is ignored, claim included.
    if (!GetUFO(ufo->ID)) {
        LockTile(ufo->TargetTilePos, ufo->ID);
        _ufos.push_back(std::move(ufo));
    }
}

void UFOManager::RemoveUFO(int ufoID) {
    if (const Flight ufo = GetUFO(ufoID)) {
        // The held pointer keeps the record alive after the erase.
        std::erase(_ufos, ufo);
        RemoveLockTile(ufo->TargetTilePos, ufoID);
        DispatchUFOClean();
    }
}

void UFOManager::DispatchUFOClean() {
    if (IsEmpty()) {
        _tileUFOs.clear();
        ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_UFOClean);
    }
}

int UFOManager::GetUFOCount(ElementType lockType) const {
    return static_cast<int>(std::ranges::count(_flyingUFOs, lockType, &std::pair<ElementType, int>::first));
}

int UFOManager::GetUFOCountByElementType(ElementType type) const {
    return static_cast<int>(std::ranges::count(_ufos, type, &UFOData::TargetElementType));
}

int UFOManager::GetLockTileUFOCount(TilePos cell) const {
    return static_cast<int>(std::ranges::count(_tileUFOs, cell, &std::pair<TilePos, int>::first));
}

}  // namespace Game
