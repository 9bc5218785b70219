#pragma once

#include "app/views/BaseView.h"
#include "app/views/HelpView.h"

namespace Game {

/// Tells a player who has won every level that more are on their way.
class ComingSoonView final : public BaseView {
protected:
    bool IsOutSideClose() const override { return true; }

    void StartInit() override {
        BaseView::StartInit();
        BindButton("Container/PlayBtn", Bind(this, &BaseView::OnCloseClicked));
    }
};

/// Shows where stars come from and what they are for.
class HelpStarView final : public HelpView {
    std::string HelpAniName() const override { return "Ani_EarnStar"; }
};

/// Shows where magic sticks come from and what they are for.
class HelpMagicStickView final : public HelpView {
    std::string HelpAniName() const override { return "Ani_HelpMagicStickView"; }
};

/// Shows where the town's cash comes from and what it is for.
class HelpCashView final : public HelpView {
    std::string HelpAniName() const override { return "Ani_HelpMaterialView"; }
};

}  // namespace Game
