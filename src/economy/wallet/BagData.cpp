/*
 * Keeps the player's props and routes what is granted to wherever it belongs. Add sends lives and
 * energy to their own data, some ids to registered receivers, card packs and event items onward,
 * and the rest to Store, which holds a count or a deadline for each id. Sub and the clearing
 * methods ask IsEnough first and then change the stored entry. Changes to the entries set
 * IsNeedSave, and encoding the bag resets it.
 */
#include "economy/wallet/BagData.h"
#include "app/data/MissionProgress.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/util/LogHelp.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "economy/wallet/WalletHooks.h"
#include "framework/coding/Coding.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

namespace {

constexpr int kMostReturnMoves = 15;

void PostPropUpdate(PropID id) {
    ZDEventCenter::Instance().PostEvent(DataConstant::Event_PropUpdate, id, 0);
}

void HandToReceiver(PropID id, int value, bool notify) {
    const auto& receivers = WalletHooks::Instance().Receivers;
    // An id that nobody has registered for passes without effect.
    if (const auto receiver = receivers.find(id); receiver != receivers.end()) {
        receiver->second(value, notify);
    }
}

/// Card packs are drawn into cards while the collection is open, and an event's items go to their event: neither is
/// kept in the bag.
bool HandOn(PropID id, int value, bool notify) {
    // An event is offered the item only if it was not unpacked as a card pack.
    return EventRewards::UnpackIfCardPack(id, value) || EventRewards::Deliver(ToInt(id), value, notify);
}

void AddEnergy(int value, bool notify) {
    DataManager::CurrentUser().GetMergeEnergyData().Add(value);
    // The energy itself is added either way; notify governs just the display, which is updated
    // before the bar is told so that it reads the new number.
    if (notify) {
        DataManager::Instance().GetDisPlayMergeEnergyData().UpdateDisplayEnergy();
        ZDEventCenter::Instance().PostEvent(DataConstant::UpdateEnergyBar);
    }
}

}  // namespace

void BagData::Add(PropID id, int value, bool notify) {
    using enum PropID;
    // The parts go through Add again and so take their own routes: two of ThreeOutsiderProps give
    // two each of RowCol, Bomb and Rainbow.
    const auto addEach = [&](std::initializer_list<PropID> bundle) {
        for (const PropID part : bundle) {
            Add(part, value, notify);
        }
    };
    switch (id) {
        case ThreeOutsiderProps: return addEach({RowCol, Bomb, Rainbow});
        case InfiniteThreeOutsiderProps: return addEach({InfiniteScrew, InfiniteTNT, InfiniteRainbow});
        case AvatarAndFrame: return addEach({Avatar, Frame});
        // The receiver is told first, and then the same value is added as ordinary lives.
        case PassMaxLives: HandToReceiver(id, value, notify); [[fallthrough]];
        case Life: return DataManager::CurrentUser().GetLivesData().Add(value, false);
        case InfiniteLife:
            AddInfiniteLife(value);
            if (notify) {
                PostPropUpdate(id);
                ZDEventCenter::Instance().PostEvent(DataConstant::UpdateLifeBar);
            }
            return;
        case MergeEnergy: return AddEnergy(value, notify);
        case Avatar:
        case Frame:
        case Merge_MiniChess_1:
        case Merge_MiniChess_2:
        case Merge_MiniChess_3: return HandToReceiver(id, value, notify);
        default:
            if (!HandOn(id, value, notify)) {
                Store(id, value, notify);
            }
            return;
    }
}

void BagData::Store(PropID id, int value, bool notify) {
    // Creates the entry if the id is new, which is why its ID is written next.
    PropData& prop = _dicProps[id];
    prop.ID = id;
    // Timed props gain time on their deadline, the others gain a count.
    if (IsCdPropItem(id)) {
        prop.AddTime(value);
    } else {
        prop.Add(value);
    }
    // Capped before anyone is told, so no listener sees a 16th.
    if (id == PropID::ReturnMoves) {
        // With 14 held, adding 3 makes 17, which is cut to 15.
        prop.Set(std::min(prop.Count, kMostReturnMoves));
    }
    IsNeedSave = true;
    if (notify) {
        PostPropUpdate(id);
    }
    // Posted even when notify is false. The range relies on the order of PropID, so a value placed
    // between Build_Wood and Build_Hammer counts as a building item too.
    if (id == PropID::BuildGold || (id >= PropID::Build_Wood && id <= PropID::Build_Hammer)) {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_SplashBuildItem);
    }
}

void BagData::Add(const std::vector<int>& rewards, int quantity, bool notify) {
    // The list holds pairs of id and amount, and a last element without a partner is ignored. With
    // quantity 3, {id, 2} adds 6; a product too large for an int is clamped.
    for (size_t i = 0; i + 1 < rewards.size(); i += 2) {
        Add(static_cast<PropID>(rewards[i]), SaturatingMul(quantity, rewards[i + 1]), notify);
    }
}

void BagData::Add(const std::vector<Prop>& rewards, bool notify) {
    for (const Prop& reward : rewards) {
        Add(reward.Id, reward.Num, notify);
    }
}

void BagData::AddInfiniteLife(int seconds) {
    DataManager::CurrentUser().GetLivesData().AddUnlimited(seconds);
}

bool BagData::Sub(PropID id, int value, bool notify) {
    if (!IsEnough(id, value)) {
        LogHelp::Warning(Strings::Format("Is Not Enough id={0} count={1}", id, value));
        return false;
    }
    // A value of 0 is enough even for an id that was never stored. There is no entry to change
    // then, and the result is false.
    PropData* prop = _dicProps.Find(id);
    if (prop) {
        prop->Sub(value);
        IsNeedSave = true;
    }
    if (notify) {
        PostPropUpdate(id);
    }
    // Coins count as spent only past the check above, so a refused payment is not reported.
    if (id == PropID::Gold) {
        WeeklyMission::MissionProgress::Report(WeeklyMission::WeeklyMissionTaskType::ConsumeCoin, value);
        WalletHooks::Instance().CoinsSpent.Run(value);
    }
    return prop != nullptr;
}

bool BagData::Sub(const std::vector<int>& rewards, bool notify) {
    for (size_t i = 0; i + 1 < rewards.size(); i += 2) {
        if (!Sub(static_cast<PropID>(rewards[i]), rewards[i + 1], notify)) {
            return false;
        }
    }
    return true;
}

bool BagData::IsEnough(PropID id, int value) const {
    // For a timed prop any time left is enough, whatever the value.
    return IsCdPropItem(id) ? GetInfiniteItemTime(id) > 0 : GetPropCount(id) >= value;
}

int BagData::GetPropCount(PropID id) const {
    const PropData* prop = _dicProps.Find(id);
    return prop ? prop->Count : 0;
}

int64_t BagData::GetPropDeadTime(PropID id) const {
    const PropData* prop = _dicProps.Find(id);
    // An id that was never stored counts as running out at this moment, so it has no time left.
    return prop ? prop->Deadline : TimeUtil::Now();
}

int64_t BagData::GetInfiniteItemTime(PropID id) const {
    const PropData* prop = _dicProps.Find(id);
    // Negative once the deadline has passed, so callers have to compare with 0 and not test for
    // it.
    return prop ? SaturatingSub(prop->Deadline, TimeUtil::Now()) : 0;
}

bool BagData::ClearInfiniteProp(PropID id) {
    if (!IsEnough(id)) {
        LogHelp::Warning(Strings::Format("Is Not Enough id={0}", id));
        return false;
    }
    PropData* prop = _dicProps.Find(id);
    if (prop) {
        prop->ClearTime();
        IsNeedSave = true;
    }
    return prop != nullptr;
}

void BagData::ClearProp(PropID id) {
    Sub(id, GetPropCount(id));
    if (IsCdPropItem(id)) {
        ClearInfiniteProp(id);
    }
}

void BagData::SubDeleteProps() {
    if (_deleteProps.empty()) {
        return;
    }
    // The list is emptied before the loop, so ids that a listener of Sub adds meanwhile go into a
    // fresh list and do not disturb this one.
    for (const PropID id : std::exchange(_deleteProps, {})) {
        Sub(id, 1);
    }
    // The emptied list is saved with the bag, so a save is due even if no Sub found anything to
    // take.
    IsNeedSave = true;
}

void BagData::EncodeWithCoder(ZDEncoder& coder) const {
    // The keys must stay the same as in InitWithCoder, or saved bags could not be read back.
    coder.Encode("1", _dicProps);
    coder.Encode("2", _deleteProps);
    IsNeedSave = false;
}

void BagData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", _dicProps);
    decoder.Decode("2", _deleteProps);
}

}  // namespace Game
