/*
 * Gives the board's answers to the player: floating texts, sounds, and the offer of energy when it
 * runs out. Texts and flights go through one shared RewardsEffect, whose root is set again at each
 * request.
 */
#include "merge/board/BoardFeedback.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

// The place in the run of merge notes and the time of the last merge, kept between calls as one
// global.
struct MergeScale {
    int MergeSoundIndex = 0;
    int64_t CurSoundTime = 0;
};

}  // namespace

std::string BoardFeedback::Text(std::string_view key) {
    return ZDLocalizedString::Localized(key, "CheckerboardText/CheckerboardText.xml");
}

RewardsEffect& BoardFeedback::Flights() {
    RewardsEffect::Instance().SetRoot(EffectMgr::GetOverUITransform());
    return RewardsEffect::Instance();
}

// Flights and TopFlights return the same object and differ only in the root they set, so a
// reference kept from one is moved by a later call of the other.
RewardsEffect& BoardFeedback::TopFlights() {
    RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
    return RewardsEffect::Instance();
}

void BoardFeedback::Tip(std::string_view key, Vec3 position, MergeTextType colour) {
    // Under a guide's explanation, but over a popup that has asked for the tip.
    (AlertManager::Instance().IsHavePopView() ? TopFlights() : Flights())
        .CreateMergeTipTxt(Text(key), colour, position);
}

void BoardFeedback::BoardFull(Vec3 position) {
    Tip("Checkerboard.boradfull", position);
    SoundManager::PlayEffect(SoundEffect::Merge_BoardFull);
}

bool BoardFeedback::HasRoomFor(const GameObject& control) {
    constexpr Vec3 kLift{0, 0.5f, 0};
    // A slot id of -1 means that the saved board has no free cell.
    const bool hasRoom = MergeData::Current().ReturnEmptySlotId() != -1;
    if (!hasRoom) {
        BoardFull(control.Position() + kLift);
    }
    return hasRoom;
}

void BoardFeedback::PlayMergeSound() {
    constexpr SoundEffect kNotes[] = {SoundEffect::Merge_ChessMerge1, SoundEffect::Merge_ChessMerge2,
                                      SoundEffect::Merge_ChessMerge3, SoundEffect::Merge_ChessMerge4};
    constexpr int kPauseSeconds = 2;
    auto& scale = Global<MergeScale>();
    const int64_t now = TimeUtil::Now();
    // The time is stored at every merge, so the pause is measured from the last one, not from the
    // start of the run. Merges at seconds 100, 101 and 102 play notes 1, 2 and 3; one at 104 comes
    // 2 seconds later and starts at note 1 again. A fifth quick merge wraps round to note 1.
    if (now - std::exchange(scale.CurSoundTime, now) >= kPauseSeconds) {
        scale.MergeSoundIndex = 0;
    }
    SoundManager::PlayEffect(kNotes[scale.MergeSoundIndex++ % std::size(kNotes)]);
}

bool BoardFeedback::SpendEnergy(EnergyAssistType assist) {
    if (!DataManager::CurrentUser().GetMergeEnergyData().Use(assist)) {
        MergeGamePage::Instance()->PopBuyEnergyView();
        Log::Info("No MergeEnergy!!!");
        return false;
    }
    // The displayed amount is brought up to date before the event, so that a listener redrawing
    // the bar finds the new value.
    DataManager::Instance().GetDisPlayMergeEnergyData().UpdateDisplayEnergy();
    ZDEventCenter::Instance().PostEvent("Update_EnergyBar");
    return true;
}

}  // namespace Game
