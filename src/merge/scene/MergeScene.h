#pragma once

#include "framework/scenes/ZDSceneBase.h"
#include "framework/widgets/input/ZDEventKeyboard.h"

namespace Game {

class BoardSlotPage;
class MergeBottomLayer;
class MergeGuides;
class MergeTipRootLayer;
class OrderLayer;

/// The merge game's scene. It sets up the board and the layers around it, and carries out what they ask of each other.
class MergeScene final : public ZDSceneBase, public IKeyboardEvent {
public:
    /// Whether the back key may leave the scene.
    bool CouldEscClick = true;

    /// Empty outside the merge scene.
    static const Ref<MergeScene>& Current() { return Global<Ref<MergeScene>>(); }
    /// Leaves for the town when the player came from there, else for the home screen.
    static void ReturnHome();
    static bool CameFromTown();

    const Ref<BoardSlotPage>& GetBoardSlotPage() const { return _boardSlotPage; }
    const Ref<OrderLayer>& GetOrderLayer() const { return _orderLayer; }
    const Ref<MergeBottomLayer>& GetMergeBottomLayer() const { return _mergeBottomLayer; }
    const Ref<MergeTipRootLayer>& GetMergeTipRootLayer() const { return _mergeTipRootLayer; }
    const Ref<MergeGuides>& Guides() const { return _guides; }
    /// How much lower than on the design's screen the board and its bars sit, in the canvas's pixels.
    float BoardDrop() const { return _boardDrop; }

    /// Hides the idle hint, and starts waiting for the next; or does not.
    void CancelPrompt();
    void StopPrompt();

    // MergeScene.Actions.cpp
    void OnDeleteChessFinishOrder(const std::vector<int>& slotLists);
    /// Flies the next waiting reward from the reward box onto a cell.
    void ClaimTopRewards(int slotId);
    void TakeOutChessFormStore(int itemId);
    void TakeOutChessFormProductStore(int index);

    Routine InitResources() override;
    void TransitionDidFinish() override;
    Routine ReleaseResources() override;
    bool OnKeyBackClicked() override;

protected:
    void AwakeWithData(const SceneParamPtr& param) override;
    void OnDestroy() override;

private:
    void Update() override;
    void Init();
    /// What a screen taller than the design has to spare goes above the orders, so that the board and its bar stay
    /// at the bottom, within reach of the thumb, and the sky fills the room under the counters.
    void SettleOnTallScreen();
    void WireOrderBar();
    void WireBoard();
    void WireBottomBar();
    void WireTips();
    void ListenToEvents();
    Routine DetectIdle();
    void HideTip() const;

    void OnSplashOrderLayer(int chessId) const;
    void OnDeleteChess(int slotId);
    void OnSellChess(int slotId);
    void OnWithDrawChess();
    void OnSaveChessToStore(int slotId);
    void OnOpenStoreView();
    void OnStoreViewDismissed() const;
    static void OnShowChessInfoView(int slotId);
    void RemoveFromBoard(int slotId);
    void ShowMergeTipLayer(int slotId) const;
    void HideMergeTip() const;

    Ref<BoardSlotPage> _boardSlotPage;
    Ref<OrderLayer> _orderLayer;
    Ref<MergeBottomLayer> _mergeBottomLayer;
    Ref<MergeTipRootLayer> _mergeTipRootLayer;
    Ref<MergeGuides> _guides;
    float _boardDrop = 0;
    RoutineHandle _tipRoutine;
};

}  // namespace Game
