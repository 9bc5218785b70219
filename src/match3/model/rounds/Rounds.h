#pragma once

#include "match3/model/rounds/IRoundElements.h"

namespace Game {

class ElementPlaneNode;

/// A round is one move with its main explosions. This tells when one starts and ends, and drives the elements that
/// act once in each: croissants, octopuses and targets. A move made during a round starts none of its own.
class Rounds final : public BoardFamily {
public:
    /// The rounds started so far.
    int Round = 0;

    /// Lets a family act for the elements of a kind at the end of a round, in place of their views' `OnRoundEnd`.
    void SetRoundEndHandler(ElementType type, Action<const Ref<ElementNode>&, int> handler) {
        _endHandlers[type] = std::move(handler);
    }
    /// Puts the end of the running round off by so many frames.
    void SetDelayRound(int frame) { _delayRoundFrame = frame; }

    /// The explosions that the round waits for. It ends shortly after the last of them, or when its time is up.
    void AddRoundNode(const Ref<ElementNode>& node);
    void RemoveRoundNode(const Ref<ElementNode>& node, float delayTime = 0);
    void AddEffectByRainbow(TilePos cell) { _rainbowEffectCells.insert(cell); }
    void RemoveRainbowEffect(TilePos cell);
    void AddPlaneByRainbow(const Ref<ElementPlaneNode>& plane);

    void Init() override;
    void OnMoveStarting(const Ref<ElementNode>& node, const Ref<ElementNode>& partner) override;
    bool IsBusy() const override { return _isWaitingRound; }

private:
    void EffectAddRound(const Ref<ElementNode>& special);
    void DoubleEffectRound(const Ref<ElementNode>& first, const Ref<ElementNode>& second);
    void AddRound(float delayTime, MatchType matchType, const Ref<ElementNode>& explodeNode = {});
    void RoundEnd(float delayTime);
    void EndRound(int round);

    void StartRoundElements(const RoundParams& round);
    void EndRoundElements(int round);
    void StopWaiting();
    bool TakesPartInRoundEnd(const ElementData& element) const;
    void SetCroissantAlwaysOpen(bool isOpen);

    /// 0 between rounds.
    int _runningRound = 0;
    int _delayRoundFrame = 0;
    std::vector<Ref<ElementNode>> _roundExplodeNodes;
    std::set<TilePos> _rainbowEffectCells;
    /// Elements have started the round, so the board must not settle before they have ended it.
    bool _isWaitingRound = false;
    std::map<ElementType, Action<const Ref<ElementNode>&, int>> _endHandlers;
};

}  // namespace Game
