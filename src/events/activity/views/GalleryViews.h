#pragma once

#include "app/views/BaseView.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/config/MergeEnums.h"

namespace Game {

class ActivityMergeData;
class MergeMiniGalleryView;

/// One item of an activity gallery's chain: unseen, seen, made (its energy waits) or claimed.
class GalleryChessItem_Activity final : public Component {
public:
    Event<> OnSplashChessTypeTxt;

    void SetGalleryView(MergeMiniGalleryView* view) { _galleryView = view; }
    void Init(int chessId, int chessType, ChessStatus status);
    void ReInvoke(ChessStatus status);
    int ChessId() const { return _chessId; }
    ChessStatus Status() const { return _status; }
    /// A tap on a made item: one energy, and the item is claimed.
    void OnClickButton();

private:
    void InitGalleryChessItem();
    static void FinishRewardFlyCallBack();
    ActivityMergeData& Record() const;

    int _chessId = -1;
    int _chessType = -1;
    ChessStatus _status = ChessStatus::Lock;
    bool _init = false;
    Ref<ZDButton> _galleryBtn;
    MergeMiniGalleryView* _galleryView = nullptr;
};

/// One chain of an activity gallery, with its title, its completion reward and its items.
class GalleryChessList_Activity final : public Component {
public:
    void SetGalleryView(MergeMiniGalleryView* view) { _galleryView = view; }
    void SetData(int chessType, std::vector<int> chessList);
    void ReInvoke();
    /// Pays the chain's reward when the gallery opens to a chain that was completed and not paid; true if it did.
    bool CheckCouldClaimReward();
    static void ClaimRewards(const std::vector<int>& rewards);
    int ChessType() const { return _chessType; }
    const std::vector<Ref<GalleryChessItem_Activity>>& Items() const { return _galleryChessItemList; }

protected:
    void OnDestroy() override;

private:
    void InitGalleryChessList();
    void InitChessTypeTxt() const;
    void InitRewards() const;
    void OnCheckReward();
    void PayChain(bool unlockTouch);
    ActivityMergeData& Record() const;

    int _chessType = 0;
    MergeMiniGalleryView* _galleryView = nullptr;
    std::vector<int> _chessList;
    std::vector<Ref<GalleryChessItem_Activity>> _galleryChessItemList;
};

/// The gallery of an activity event: its two chains, the bar of claimed items, and the final reward.
class MergeMiniGalleryView : public BaseView {
public:
    bool IsInFlyAnimation = false;

    virtual int GalleryChessList_1_ChessType() const = 0;
    virtual int GalleryChessList_2_ChessType() const = 0;
    virtual ActivityMergeData& GetActivityMergeData() const = 0;
    virtual void PlayChainRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const = 0;
    virtual void PlayFinalRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const = 0;
    void ReinvokeInOnEnable() override;
    bool OnKeyBackClicked() override { return IsAnimating() || BaseView::OnKeyBackClicked(); }

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsOutSideClose() const override { return true; }
    void OnDisable() override;

private:
    /// The ids of each chain, from the open event's table.
    std::vector<int> GalleryChessList_1_ChessList() const;
    std::vector<int> GalleryChessList_2_ChessList() const;
    void SetGalleryChessListView(GalleryChessList_Activity& list);
    std::vector<int> ChainIds(int chessType) const;
    void InitTopProgress() const;
    void UpdateTopProgress();
    void SetProgress(float fraction) const;
    void CheckCouldClaimReward();
    void CheckFinalRewards();
    void OnPreview() const;

    Ref<GalleryChessList_Activity> _galleryChessList_1;
    Ref<GalleryChessList_Activity> _galleryChessList_2;
    Tween _topProgressSequence;
};

class SailingGalleryView final : public MergeMiniGalleryView {
public:
    int GalleryChessList_1_ChessType() const override { return 10001; }
    int GalleryChessList_2_ChessType() const override { return 10002; }
    ActivityMergeData& GetActivityMergeData() const override;
    void PlayChainRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const override;
    void PlayFinalRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const override;
};

class MushroomGalleryView final : public MergeMiniGalleryView {
public:
    int GalleryChessList_1_ChessType() const override { return 20001; }
    int GalleryChessList_2_ChessType() const override { return 20002; }
    ActivityMergeData& GetActivityMergeData() const override;
    void PlayChainRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const override;
    void PlayFinalRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const override;
};

}  // namespace Game
