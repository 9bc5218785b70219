#pragma once

#include "services/ads/views/WatchAdsBaseNode.h"

namespace Game {

class ChessBaseData;

/// The small panel that floats over a cell, to skip a wait, unlock a chest, or buy or pop a bubble.
/// A bubble does not burst while its tip is up.
class MergeTipRootLayer final : public WatchAdsBaseNode {
public:
    static bool CouldShowMergeTip(int slotId);

    void Init();
    int CurSlotId() const { return _curSlotId; }
    float ShownWidth() const;
    /// Puts the shown tip above the cell, or below it, within the board's width; its tail points at the cell.
    void PlaceBy(Vec2 cell, bool isBelow);
    void ResetCurSlotId() { _curSlotId = -1; }
    void ShowWhitchMergeTip(int slotId);
    /// Chooses and fills the tip anew, or hides the layer if none suits any more. Runs every second.
    void SplashCurBottomInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;

private:
    /// The child that suits an item; empty for none.
    static std::string_view TipFor(const ChessBaseData* item);

    void OnClick(std::string_view path, Action<> action);
    void HideAllTip() const;
    void Hide() const { Node().SetActive(false); }
    void ShowWait(const GameObject& tip, const ChessBaseData& item) const;
    void ShowBubble(const GameObject& tip, const ChessBaseData& item) const;
    void WatchVideo(VideoAdType placement);
    void ResumeClocks();

    int _curSlotId = -1;
    /// A video is on, and until it is over the tip and all bubbles stand still.
    bool _stopClockTime = false;
};

}  // namespace Game
