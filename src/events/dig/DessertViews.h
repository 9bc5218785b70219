#pragma once

#include <map>
#include <vector>

#include "app/views/BaseView.h"
#include "app/views/HelpView.h"
#include "app/widgets/EventClock.h"
#include "engine/ui/Text.h"
#include "events/guides/GuideFinger.h"
#include "home/guides/GuideID.h"
#include "home/guides/MergeGuideCfg.h"

namespace Engine {
class ScrollRect;
}

namespace Game {

class MergeGuideLayer;

/// The popup in which the player digs: the board of biscuits, the shapes still to find, the week's eight levels,
/// the shovels and the countdown. A dig spends a shovel; a shape's last cell sends its picture to the panel; the
/// level's last shape pays the level and deals the next board, or after the eighth closes the view for the finish
/// popup. Out of shovels, the player may be offered the week's gift pack, whose button the view holds. The first board
/// a player sees walks them through it. Rules and state are the record's.
class DessertMainView final : public BaseView {
public:
    static constexpr float MaxProgressHandle = 1680;

    /// Runs once when the view has closed, or after the finish popup that follows the last level.
    Action<> OnDismissCallBack;

    void OnBiscuitClick(int index);
    /// The shape's picture on the board, and its icon in the panel; none when absent.
    Ref<GameObject> GetTargetObj(int index) const;
    Ref<GameObject> GetTargetItem(int index) const;
    /// Pays a level: merge items into the board's reward box, everything else into the bag.
    static void ClaimRewards(const std::vector<int>& rewards);
    void OnCloseClicked() override;
    bool OnKeyBackClicked() override;

protected:
    void StartInit() override;
    bool IsCameraMoveOut() const override { return true; }
    void OnShowCompleted() override;
    void OnDismissCompleted() override;
    void OnRecycle() override { OnDismissCallBack = {}; }
    void OnDestroy() override;

private:
    void UpdataTimeTxt();
    void InitBoard();
    void InitTarget();
    void InitProgress();
    void UpdateProgress(Action<> callBack);
    void UpdateProgressPos();
    void SetProgressHandle(float progress) const;
    void SplashShovelNum();
    void SplashGiftButton();
    void SplashLevelTxt();
    void ShowGiftCliam(int giftId);
    void SplashTargetItem(int targetIndex, bool isCollected);
    static void ShowCollectTargetItem(const GameObject& item);
    static void ShowNormalTargetItem(const GameObject& item);
    Ref<GameObject> AddDessertTargettem(int targetId) const;
    void SplashBoardAllPoint();
    void SplashPoint(int cellId);
    void CheckPoint(int row, int col, bool fade);
    bool IsCellRevaled(int row, int col) const;
    void HideBoardAndTarget();
    void ClearTargetItem();
    void ClearBoard();
    void EnterNextLevel();
    void FlyShape(int shapeIndex, bool allCollected, bool lastLevel, bool guided, const std::vector<int>& rewards);
    void LevelEnd(bool lastLevel, const std::vector<int>& rewards);
    void OnHelpBtnClick();
    void OnDessertGiftBtnClick();
    void JudgePopDessertGift();
    void JudgeCloseGift();
    static void ShowFinishTxtTip();
    void CheckGuide(GuideID guideID);
    Ref<GameObject> GetGuideButton(GuideButtonID id) const;
    /// The pointing finger on a control; an empty one gets none.
    void ShowClickCellTip(const Ref<GameObject>& root) { _guideFinger.Show(root); }
    void HidenClickCellTip() const { _guideFinger.Hide(); }
    void UpdateFingerTipSortLayer() const { _guideFinger.UpdateSortLayer(); }
    /// The guide is hidden for a dig, and its step reported once the dig has played.
    void ReportGuideStepAfter(float seconds, float lock);
    void RunDismissCallBack();
    void Lock(float timeout);
    void Unlock();

    std::vector<Ref<GameObject>> _slotList;
    std::vector<Ref<GameObject>> _shadowList;
    std::vector<Ref<GameObject>> _biscuitList;
    std::map<int, Ref<GameObject>> _targetList;
    std::map<int, int> _targetIdList;
    Ref<GameObject> _targetRoot;
    Ref<GameObject> _showAniRoot;
    Ref<GameObject> _targetAniRoot;
    int _curBoardSize = -1;
    Ref<GameObject> _boardObj;
    std::map<int, Ref<GameObject>> _targetItemList;
    Ref<GameObject> _targetItemRoot;
    Ref<ScrollRect> _progressScrollRect;
    Ref<RectTransform> _progressHandleRect;
    Ref<GameObject> _giftRoot;
    std::vector<Ref<GameObject>> _giftList;
    float _oldProgress = 0;
    EventClock _clock;
    Ref<MergeGuideLayer> _mergeGuideLayer;
    GuideFinger _guideFinger;
    bool _allowEscBack = true;
    int _locks = 0;
};

/// Marks a shape's icon in the target panel.
class DessertTargetItem final : public Component {};

/// The week's dig has opened.
class DessertOpenView final : public BaseView {
protected:
    void StartInit() override;
};

/// All eight levels are dug.
class DessertFinishView final : public BaseView {
protected:
    void StartInit() override;
};

/// Asks whether to leave what is left of an ended week: confirm runs the opener's action, cancel only closes.
class DessertRemainView final : public BaseView {
public:
    Event<> OnConfirmAction;

protected:
    void StartInit() override;
    void OnRecycle() override {
        BaseView::OnRecycle();
        OnConfirmAction.Clear();
    }

private:
    void OnConfirmClicked();
};

/// How the dig is played, as an animated page.
class HelpDessertView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "ani_HelpMergeDessertView"; }
};

/// The dig's item on the merge board's order bar: the countdown, the shapes found of the level, the shovels in hand.
class TopMergeDessertItem final : public Component {
public:
    void Init();
    void SplashProgress();
    void SplashRedTip();

protected:
    void OnDestroy() override;

private:
    void OnClickButton();

    EventClock _clock;
    bool _listening = false;
};

}  // namespace Game
