#pragma once

#include "app/views/HelpView.h"
#include "engine/core/OrderedMap.h"
#include "engine/ui/Text.h"
#include "events/activity/ActivityTheme.h"

namespace Game {

class ClockController;

/// The countdown of an activity popup: `path` with its "Text" and, once the time is up, "FinishedTxt".
class ActivityClock {
public:
    /// Aims at the open event's end, or else at the start of the next event week.
    void Bind(Component& view, std::string_view path, const ActivityMergeData& record);
    void Update();
    /// The moment a countdown of the record aims at.
    static int64_t InitEndTiem(const ActivityMergeData& record);

private:
    const ActivityMergeData* _record = nullptr;
    int64_t _endTime = 0;
    Ref<GameObject> _timeTxtTF;
    Ref<Text> _timeText;
    Ref<GameObject> _finishedTF;
    Ref<ClockController> _clockController;
};

/// Opens a theme's event: its countdown, and the button that starts it.
class ActivityStartView : public BaseView {
protected:
    ActivityStartView(const ActivityTheme& theme, std::string_view openButton)
        : _theme(theme), _openButton(openButton) {}

    void StartInit() override;
    bool IsOutSideClose() const override { return true; }

private:
    void OpenSailing();

    const ActivityTheme& _theme;
    std::string_view _openButton;
    ActivityClock _clock;
};

class MergeSailingStartView final : public ActivityStartView {
public:
    MergeSailingStartView() : ActivityStartView(ActivityTheme::Sailing(), "Container/BG/OpenButton") {}
};

class MushroomStartView final : public ActivityStartView {
public:
    MushroomStartView() : ActivityStartView(ActivityTheme::Mushroom(), "Container/OpenButton") {}
};

/// What an ended event paid at its end, flown to the counters as the popup closes. The rewards have been granted
/// before it opens.
class ActivityRewardsView : public BaseView {
public:
    void InitRewards(const OrderedMap<int, int>& rewards);
    void OnCloseClicked() override;

protected:
    struct Paths {
        std::string_view Group, Background, Template, Content;
        /// Card packs show as the merge items that they become on the board, which the close flies.
        bool ShowsCardPacks;
    };

    explicit ActivityRewardsView(const Paths& paths) : _paths(paths) {}

    void StartInit() override;
    bool IsOutSideClose() const override { return true; }

private:
    /// The item that a reward's row shows.
    int PictureOf(int id) const;

    Paths _paths;
    OrderedMap<int, int> _rewards;
    OrderedMap<int, Ref<GameObject>> _rewardItemList;
};

class MergeSailingEndView final : public ActivityRewardsView {
public:
    MergeSailingEndView()
        : ActivityRewardsView({"Container/Rewards", "Container/BG", "RewardRoot/RewardTemp",
                               "RewardRoot/RewardScroll/Viewport/Content", true}) {}

protected:
    void StartInit() override;
};

class MushroomRemainRewardsView final : public ActivityRewardsView {
public:
    MushroomRemainRewardsView()
        : ActivityRewardsView({"Container/Rewards", "", "RewardTemp", "RewardScroll/Viewport/Content", true}) {}

protected:
    void StartInit() override;
};

/// The Mushroom event has ended with nothing left to pay.
class MushroomEndView final : public BaseView {
protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
};

/// Asks whether to leave an ended event while items still wait for its board.
class MergeSailingRemainView final : public BaseView {
public:
    Event<> OnConfirmAction;

protected:
    void StartInit() override;
};

class HelpMergeSailingView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "Ani_HelpMergeSailingView"; }
};

class HelpMushroomView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "Ani_HelpMergeSailingView"; }
};

}  // namespace Game
