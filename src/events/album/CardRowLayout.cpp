/*
 * Places a node's children as a grid of centred rows. Layout splits the child count into row
 * lengths, finds the height of the first row, and hands each row to SetRow, which writes the
 * anchored positions. Positions are measured from the centre, with y falling from row to row.
 */
#include "events/album/CardRowLayout.h"

#include "engine/scene/RectTransform.h"

namespace Game {
namespace {

constexpr int kRowLength = 3;

}  // namespace

std::vector<int> CardRowLayout::RowLengths(int count) {
    switch (count) {
        case 2: return {2};
        case 3: return {2, 1};
        // The default would split four into three and one.
        case 4: return {2, 2};
        case 5: return {3, 2};
        default: break;
    }
    std::vector<int> rows;
    for (int left = count; left > 0; left -= kRowLength) {
        rows.push_back(std::min(left, kRowLength));
    }
    return rows;
}

void CardRowLayout::Layout() const {
    const std::vector<Ref<GameObject>> items = Node().Children();
    if (items.empty()) {
        return;
    }
    const std::vector<int> rows = RowLengths(static_cast<int>(items.size()));
    const auto count = static_cast<float>(rows.size());
    // Two rows with the default sizes and no padding are 220 high, so the first centre is at 110 -
    // 50 = 60 and the second at -60.
    const float startY =
        (spacingY * (count - 1) + cellHeight * count + Pad(2) + Pad(3)) * 0.5f - Pad(2) - cellHeight * 0.5f;
    int start = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        SetRow(items, start, rows[row], static_cast<int>(row), startY);
        start += rows[row];
    }
}

void CardRowLayout::SetRow(const std::vector<Ref<GameObject>>& items, int start, int num, int row, float startY) const {
    const auto count = static_cast<float>(num);
    // Unequal side padding shifts the row by half the difference. Three default cells span 340,
    // giving centres at -120, 0 and 120.
    const float startX =
        Pad(0) - (spacingX * (count - 1) + cellWidth * count + Pad(0) + Pad(1)) * 0.5f + cellWidth * 0.5f;
    for (int k = 0; k < num && start + k < static_cast<int>(items.size()); ++k) {
        const Vec2 place{startX + (cellWidth + spacingX) * static_cast<float>(k),
                         startY - (cellHeight + spacingY) * static_cast<float>(row)};
        const GameObject& item = *items[start + k];
        // A child without a RectTransform is not moved but still uses up its cell.
        if (const Ref<RectTransform> rect = item.Get<RectTransform>()) {
            rect->SetAnchoredPosition(place);
        }
    }
}

void CardRowLayout::Expose(Fields& fields) {
    fields("cellWidth", cellWidth);
    fields("cellHeight", cellHeight);
    fields("spacingX", spacingX);
    fields("spacingY", spacingY);
    fields("padding", padding);
}

}  // namespace Game
