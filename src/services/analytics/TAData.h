#pragma once

#include "framework/coding/IZDCoding.h"
#include "framework/language/ZDLanguage.h"
#include "services/analytics/ABTestGroups.h"

namespace Game {

/// The facts about the player that the analytics service was last told.
class TAData final : public Zendal3D::IZDCoding {
public:
    // These two last only for the run.
    bool EventIsAppLaunched = false;
    double EventLastAppStartTime = 0;

    /// No start has ever been reported from this device.
    bool IsFirstLaunched = true;
    Zendal3D::ZDLanguageType GameLanguage = Zendal3D::ZDLanguageType::None;
    int UnlockLevel = 0;
    int Coins = 0;
    double LastGameTime = 0;
    bool IsVideoCompleted = false;
    Game::ABTestTag ABTestTag = Game::ABTestTag::None;
    Game::ABTestLevel ABTestLevel = Game::ABTestLevel::None;
    Game::ABTestFunc ABTestFunc = Game::ABTestFunc::None;
    Game::ABTestFunc3 ABTestFunc3 = Game::ABTestFunc3::None;
    int TownLevel = 0;

    /// Whether the instant falls on today's local date; 0 never does.
    static bool IsToday(double timestamp);

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;
};

}  // namespace Game
