#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The merge shop's daily gift, which is had for a video.
class MergeShopAdsItem final : public Component {
public:
    void Init(int chessId);
    void OnGetChessReward() const;
    void HideHelpBtn() const { Child("HelpBtn")->SetActive(false); }

protected:
    void OnEnable() override { SplashRedPoint(); }

private:
    void SplashRedPoint() const;

    int _chessId = -1;
};

}  // namespace Game
