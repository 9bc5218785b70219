#include "events/homepass/RegisterHomePass.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/WalletHooks.h"
#include "events/homepass/HomePassMedals.h"
#include "events/homepass/PassData.h"
#include "match3/scene/LevelHooks.h"

namespace Game {
namespace {

constexpr int kOrder = 0;

void RegisterRecord() {
    UserData::Records().Add<PassData>(PassData::CoderKey);
    WalletHooks& wallet = WalletHooks::Instance();
    wallet.HasPassMaxLives = [] { return PassData::Current().IsGetPassMaxLives; };
    wallet.Receivers[PropID::PassMaxLives] = [](int, bool) { PassData::Current().GetPassMaxLives(); };
    LevelHooks::Instance().OnWon.Add(kOrder, [](GameData& level) { AddLevelMedals(level); });
}

}  // namespace

void RegisterHomePass() {
    RegisterRecord();
}

}  // namespace Game
