#pragma once

#include "app/config/DataConfig.h"
#include "app/widgets/AlertVideoButton.h"
#include "framework/widgets/pictures/ZDImage.h"
#include "framework/widgets/text/ZDLabelSpriteFrame.h"
#include "match3/model/GameCfg.h"

namespace Game {

/// A button that shows what a refill of the lives costs.
class LifeRefillButton final : public ZDButton {
public:
    void UpdateCoins() {
        Child<ZDLabelSpriteFrame>("Refill/CoinCount")
            ->SetText(std::to_string(DataConfig::GetGameCfg().RefillLifeCoins));
    }
};

/// A video button whose heart turns grey with it.
class LifeVideoButton final : public AlertVideoButton {
public:
    void SetEnabled(bool enabled) override {
        AlertVideoButton::SetEnabled(enabled);
        Child<ZDImage>("LifeIcon")->SetAtlasName(enabled ? "LifeShopAlert-life_1" : "LifeShopAlert-life_2");
    }
};

}  // namespace Game
