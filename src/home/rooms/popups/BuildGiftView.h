#pragma once

#include "app/views/BaseView.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/presentation/tips/UIPropTipView.h"

namespace Game {

/// The chest of a finished room. It opens by itself, and pays once when it is tapped.
class BuildGiftView : public BaseView {
public:
    /// Pairs of prop id and count.
    void SetRewardsList(std::vector<int> rewards);
    void SetRewards();
    void ShowRewards();
    void OnCloseClicked() override;

protected:
    virtual std::string_view BoxName() const { return "StarBox"; }
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    bool IsAnyClick() const override { return true; }

private:
    Routine Collect();
    void GetRewards() const;

    std::vector<int> _rewards;
    PropViews _propViewList;
};

/// The same for a rescue.
class HelpBuildGiftView final : public BuildGiftView {
protected:
    std::string_view BoxName() const override { return "RescueBox"; }
};

/// Hears the events of the chest's clip.
class OpenBuildGift final : public Component {
public:
    enum class GiftType { None, Showing, Opening, Idle, Opened, Geting };

    GiftType GiftStatus = GiftType::Showing;

    void Expose(Fields& fields) override;
};

/// The bubble under a build view's progress bar, which lists the room's gift. The view opens and closes it.
class UIPropTipView_BuildGift : public UIPropTipView {
protected:
    UIPropTipType GetTipType() const override { return UIPropTipType::Down; }
    Vec3 GetRewardTipPos() const override { return {0, static_cast<float>(RowCount() - 1) * -67.2f, 0}; }
    Vec3 GetRewardTipImgPos() const override {
        switch (RowCount()) {
            case 1: return {0, 93.2f, 0};
            case 2: return {0, 159.7f, 0};
            default: return {};
        }
    }
    bool IsClickShowTip() const override { return false; }
};

/// The same bubble under a rescue's progress bar.
class UIPropTipView_HelpBuildGift final : public UIPropTipView_BuildGift {};

}  // namespace Game
