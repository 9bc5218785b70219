/*
 * Keeps the player's update record and decides whether the version reward is due. The record lives
 * in the current user's data, so the setters change memory only and a caller saves afterwards, as
 * IsRewardDue does itself.
 */
#include "events/versionupdate/VersionUpdateData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/platform/ZDAppHelper.h"
#include "framework/util/ZDVersion.h"

namespace Game {

VersionUpdateData& VersionUpdateData::Current() {
    return DataManager::CurrentUser().Get<VersionUpdateData>();
}

std::string VersionUpdateData::ClientVersion() {
    return ZDAppHelper::AppVersion();
}

bool VersionUpdateData::IsRewardDue() {
    VersionUpdateData& data = Current();
    const std::string client = ClientVersion();
    // A record without a version starts at the running one, so the comparison below finds no newer
    // version.
    if (data.RewardsVesion.empty()) {
        data.SetRewardsVesion(client);
        DataManager::SaveUserData();
    }
    if (DataManager::CurrentUser().CurrentLevelID() < RewardLevel) {
        data.SetRewardsVesion(client);
        DataManager::SaveUserData();
        return false;
    }
    // With 1.3.9 stored, client 1.4.0 is due and 1.3.12 is not. A due answer leaves the record
    // unchanged, so it stays due until the stored version is set.
    return ZDVersion(client).HigherThanTwo(ZDVersion(data.RewardsVesion));
}

void VersionUpdateData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyRewardsVersion, RewardsVesion);
    coder.Encode(CoderKeyVersionUpdateTipTime, VersionUpdateTipTime);
    coder.Encode(CoderKeyVersionIconTipTime, UpdateIconTipTime);
}

void VersionUpdateData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyRewardsVersion, RewardsVesion);
    decoder.Decode(CoderKeyVersionUpdateTipTime, VersionUpdateTipTime);
    decoder.Decode(CoderKeyVersionIconTipTime, UpdateIconTipTime);
}

}  // namespace Game
