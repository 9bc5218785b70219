#pragma once

#include "match3/model/rounds/IRoundElements.h"
#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// A croissant under a lid that opens and closes with the rounds.
class ElementCroissantNode final : public ElementObstacleNode, public IRoundElements {
public:
    void OnRoundStart(const RoundParams& round) override { _round = round.Round; }
    void OnRoundEnd(int round) override;

protected:
    void InitElementNode() override;

private:
    void Open();
    void Close();

    /// 0 for a croissant that has not seen a round start yet, and so sits this one out.
    int _round = 0;
};

}  // namespace Game
