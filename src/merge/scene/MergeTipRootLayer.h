#pragma once

#include "framework/widgets/ZDNode.h"

namespace Game {

class ChessBaseData;

/// The small panel that floats over a cell, to skip a wait, unlock a chest, or buy or pop a bubble.
/// A bubble does not burst while its tip is up.
class MergeTipRootLayer final : public ZDNode {
public:
    static bool CouldShowMergeTip(int slotId);

    void Init();
    int CurSlotId() const { return _curSlotId; }
    void ShowWhitchMergeTip(int slotId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The child that suits an item; empty for none.
    static std::string_view TipFor(const ChessBaseData* item);

    void OnClick(std::string_view path, void (*action)(int slotId));
    /// Runs every second.
    void Refresh();
    void ShowBubble(const GameObject& tip, const ChessBaseData& item) const;

    int _curSlotId = -1;
};

}  // namespace Game
