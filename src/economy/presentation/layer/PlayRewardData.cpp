/*
 * Keeps a table of named flights, false while in the air and true once landed, and raises the
 * finish event when none is false. A flight is recorded first, marked when it lands, and then the
 * check is run.
 */
#include "economy/presentation/layer/PlayRewardData.h"

namespace Game {

void PlayRewardData::RecordEffect(std::string_view effectName) {
    // An entry that is already there keeps its state, so a second recording doesn't set a finished
    // effect running again.
    if (!_dicEffectFinish.emplace(effectName, false).second) {
        Log::Error("RecordEffect has exist!! {}", effectName);
    }
}

void PlayRewardData::SetEffectFinish(std::string_view effectName) {
    if (const auto effect = _dicEffectFinish.find(effectName); effect != _dicEffectFinish.end()) {
        effect->second = true;
    } else {
        Log::Error("SetEffectFinish not init {}", effectName);
    }
}

bool PlayRewardData::IsRunning(std::string_view effectName) const {
    const auto effect = _dicEffectFinish.find(effectName);
    return effect != _dicEffectFinish.end() && !effect->second;
}

bool PlayRewardData::IsAllFinish() const {
    // Also true while nothing is recorded.
    return std::ranges::all_of(_dicEffectFinish, [](const auto& effect) { return effect.second; });
}

bool PlayRewardData::CheckAllFinish() {
    if (!IsAllFinish()) {
        return false;
    }
    // Emptied before it runs, so a handler that checks again can't raise it twice.
    std::exchange(OnPlayFinished, {}).Run();
    Log::Info("Fly All Finish!!");
    return true;
}

PropID PlayRewardData::GetPropIDByIndex(int index) const {
    return index >= 0 && index < std::ssize(Rewards.Props) ? Rewards.Props[static_cast<size_t>(index)].Id
                                                           : PropID::None;
}

Ref<GameObject> PlayRewardData::GetPropTF(int index) const {
    const auto found = PropObjects.find(index);
    return found != PropObjects.end() ? found->second : nullptr;
}

void PlayRewardData::Drop() {
    // Set first, so that whoever hears back already sees the drop.
    _isDropped = true;
    std::exchange(OnPlayFinished, {}).Run();
}

}  // namespace Game
