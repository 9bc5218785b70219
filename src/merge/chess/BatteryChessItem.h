#pragma once

#include "merge/chess/ChessBase.h"

namespace Game {

class BatteryChessData;

/// A battery, which pays out energy on a tap and then has to charge.
class BatteryChessItem final : public ChessBase {
public:
    bool IsMerge() const override { return false; }
    void UpdateChessItem() override;
    void ClickEvent() override;
    void SplashCdClock() override { OnClolckUpdate(); }

private:
    BatteryChessData& Battery() const;
    void OnEnable() override;
    void OnDisable() override;
    void InitChessSprite() override;
    bool HasMaxLevelMark() const override { return false; }
    void OnClolckUpdate();
    void SplashBattertProgress();
    static void ShowReward();

    Overlay _cdClock{"CdClock"};
    Overlay _batteryAdd{"Merge_Battery_Add"};
    Overlay _batteryUp{"Merge_Battery_Up"};
    Overlay _batteryProgress{"Merge_Battery_Progress"};
};

}  // namespace Game
