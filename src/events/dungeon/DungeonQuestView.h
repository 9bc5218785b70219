#pragma once

#include <array>

#include "app/views/BaseView.h"
#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/PointerEventData.h"

namespace Game {

class ClockController;
class DungeonQuestAvatarItem;
class DungeonQuestTip;
class GuideMainView;

/// How the main view was opened: at home, or at the end of a level of the round.
enum class QuestViewType { Main = 0, Game = 1 };

/// The climb of the dungeon quest: seven levels over six pillars, the player among the rivals still in, the levels
/// passed, the players left and the time left. Each time a level of the round has ended it plays the jump from the
/// step last shown, lets the fallen drop, commits the level's end to the round and, after the seventh win, pays the
/// pot and opens the prize. Its first opening ever introduces it instead. It is kept for the next opening.
class DungeonQuestView final : public BaseView, public IPointerClickHandler {
public:
    /// Raised once per opening from a level, when the level's flow may go on; then emptied.
    Event<> OnReplaceScene;

    /// Opens the view and plays what there is to show.
    static Ref<DungeonQuestView> Pop(QuestViewType type);
    void Init(QuestViewType type);

    bool IsBlankClick() const { return _isBlankClick; }
    bool IsInJumpAni() const { return _isInJumpAni; }
    bool IsInGuide() const { return _isInGuide; }
    QuestViewType ViewType() const { return _viewType; }
    void SetIsBlankClick(bool flag);

    void OnCloseClicked() override;
    bool OnKeyBackClicked() override;
    void OnPointerClick(const PointerEventData& eventData) override;

    void ShowGuide1();
    void ShowGuide2();
    void ShowGuide3();
    void NextGuide();
    void FinishGuide();

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    void OnShowCompleted() override;
    void OnDismissCompleted() override;

private:
    void InitView();
    void ResetTemp();
    void InitText();
    void InitPillars();
    void InitAvatar();
    void InitAvatarPos();
    void ShowWhicthTypeView();
    void ShowWhitchText();
    void ShowJumpAni();
    void PlayLevelEnd(int lost);
    void CommitLevelEnd();
    void ShowContinue();
    /// Pays the pot of a fresh win into the bag and marks it claimed.
    void PayPrize();
    void OpenRewardView();
    void JudgeShowClock();
    void UpdataTimeTxt();
    GuideMainView& GuideOverlay();
    /// Points the overlay at a tip, with the arrow below it.
    void PointAtTip(int index);
    void ArmNextStep();

    /// Where the players who drop out are shown, 1-based, in the order they are used.
    static constexpr std::array<int, 3> _failAvatarId = {7, 6, 4};

    QuestViewType _viewType = QuestViewType::Main;
    Ref<Animation> _leapAni;
    Ref<Animation> _avatarAni;
    Ref<GameObject> _continue;
    Ref<Animation> _continueAni;
    Ref<GameObject> _infoTF;
    float _defaultInfoPosY = 0;
    Ref<Text> _levelTxt;
    Ref<Text> _playerTxt;
    std::array<Ref<GameObject>, 6> _pillars;
    std::array<Ref<GameObject>, 6> _pillarShadows;
    std::vector<Ref<GameObject>> _breakEffect;
    std::vector<Ref<DungeonQuestAvatarItem>> _avatarItems;
    std::vector<Ref<DungeonQuestTip>> _questTips;
    Ref<GameObject> _timeClockTF;
    Ref<ClockController> _clockController;
    Ref<GuideMainView> _guideView;
    /// The timers of one jump; stopped when the view goes, so that none acts on the kept view.
    Tween _jump;
    /// The players' count that `InitText` showed.
    int _shownPlayers = 0;
    bool _isBlankClick = false;
    bool _isInJumpAni = false;
    /// What the prize paid, once it has.
    int _paidCoins = 0;
    bool _isInGuide = false;
    bool _isInitView = false;
};

}  // namespace Game
