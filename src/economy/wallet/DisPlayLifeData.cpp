/*
 * Keeps a copy of the lives record for the bars to draw, so the number shown can lag behind the
 * real one until it is copied again. The copy is taken at construction, on a posted prop update
 * for lives or unlimited lives, and whenever other code asks for it. The countdowns are worked out
 * from the copied fields and the current time, not from the record.
 */
#include "economy/wallet/DisPlayLifeData.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PropID.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

DisPlayLifeData::DisPlayLifeData() {
    UpdateDisplayLife();
    ZDEventCenter::Instance().AddListener(DataConstant::Event_PropUpdate, Bind(this, &DisPlayLifeData::OnUpdatedProps));
}

void DisPlayLifeData::UpdateDisplayLife() {
    const LivesData& lives = DataManager::CurrentUser().GetLivesData();
    DisPlayLife = lives.RealLive();
    CoolBegin = lives.CoolBegin();
    UnlimitedBegin = lives.UnLimitBegin();
    UnlimitedEnd = lives.UnLimitEnd();
}

bool DisPlayLifeData::IsDisplayFull() const {
    return DisPlayLife >= LivesData::MaxLives();
}

bool DisPlayLifeData::IsDisplayInUnlimited() const {
    const int64_t now = TimeUtil::Now();
    return UnlimitedBegin > 0 && UnlimitedBegin <= now && now <= UnlimitedEnd;
}

int64_t DisPlayLifeData::GetDisplayUnlimitedTime() const {
    return SaturatingSub(UnlimitedEnd, TimeUtil::Now());
}

int64_t DisPlayLifeData::GetDisplayNextLivesTime() const {
    return RefillingStock{DisPlayLife, CoolBegin}.SecondsToNext(TimeUtil::Now(), DataConstant::LifeRefillTime);
}

void DisPlayLifeData::OnUpdatedProps(const std::any& prop) {
    // The pointer form of any_cast gives null for a payload of another type, so such a post is
    // ignored instead of throwing.
    const auto* id = std::any_cast<PropID>(&prop);
    if (id && (*id == PropID::Life || *id == PropID::InfiniteLife)) {
        UpdateDisplayLife();
    }
}

}  // namespace Game
