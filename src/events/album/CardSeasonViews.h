#pragma once

#include "app/views/HelpView.h"
#include "app/widgets/SeasonClock.h"
#include "engine/ui/Text.h"

namespace Game {

/// Opens a season, with its theme and the time it has; "Container/PlayBtn" closes it.
class CardStartView final : public BaseView {
protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return false; }

private:
    void OnPlayBtnClicked() { OnCloseClicked(); }

    SeasonClock _clock;
};

/// Closes a season.
class CardEndView final : public BaseView {
protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return false; }
};

/// The album's rules in three pictures.
class HelpCardView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "ani_HelpCardView"; }
};

/// A template of the collection that nothing opens.
class CardCollectView final : public BaseView {};

/// What a star-shop pack holds; its link opens the collection's page on the web.
class CardPackInformationView final : public BaseView {
public:
    void PlayPopupAnimation() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }

private:
    void OnClickInfo();
};

}  // namespace Game
