#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Lays a node's children out in centred rows of fixed cells, so that small counts look balanced: two in a row, three
/// as two over one, four as two over two, five as three over two, and any other count in rows of three.
class CardRowLayout final : public Component {
public:
    float cellWidth = 100;
    float cellHeight = 100;
    float spacingX = 20;
    float spacingY = 20;
    /// Left, right, top and bottom.
    std::vector<int> padding{0, 0, 0, 0};

    void Layout() const;
    void SetRow(const std::vector<Ref<GameObject>>& items, int start, int num, int row, float startY) const;
    /// How many items each row holds.
    static std::vector<int> RowLengths(int count);

private:
    float Pad(size_t side) const { return side < padding.size() ? static_cast<float>(padding[side]) : 0.f; }

public:
    void Expose(Fields& fields) override;
    void OnFieldsChanged() override { Layout(); }
};

}  // namespace Game
