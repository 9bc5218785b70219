/*
 * Changes a spawn rule in place: the colour weights, the special kinds with their odds, and the
 * elements placed first. Weights are changed on an editable copy that is then written back whole.
 * Special kinds lie in one vector and are found by type, so at most one entry per kind may exist,
 * which adding sees to. The limits on kinds and total odds are tested before anything is written.
 */
#include "tools/editor/model/EditTileGeneratorCfg.h"

#include "tools/editor/model/EditAlert.h"

namespace LevelEditor {
namespace {

using S = SpecialElementType;

/// Kinds of which the generator keeps at least one on the board.
constexpr S kKeptOnBoard[] = {S::Bear, S::RingBox, S::Octopus};

}  // namespace

void EditNormalElementOdds::UpdateColors(const std::vector<ElementColor>& elementColors) {
    // The colours are listed first, because erasing from the map while walking it would invalidate
    // the iterator the loop stands on.
    std::vector<ElementColor> held;
    for (const auto& [color, odds] : ElementOdds) {
        held.push_back(color);
    }
    for (const ElementColor color : held) {
        if (std::ranges::find(elementColors, color) == elementColors.end()) {
            ElementOdds.erase(color);
        }
    }
    // A colour that stays keeps its weight: with weights A 30 and B 20 and new colours B and C, B
    // stays at 20, A goes and C starts at 10.
    for (const ElementColor color : elementColors) {
        if (!Contains(color)) {
            SetOdds(color, kDefaultOdds);
        }
    }
}

EditTileGeneratorCfg::EditTileGeneratorCfg(int generatorID, const std::vector<ElementColor>& elementColors) {
    GeneratorID = generatorID;
    for (const ElementColor color : elementColors) {
        NormalOdds.ElementOdds[color] = EditNormalElementOdds::kDefaultOdds;
    }
    Invisibility = true;
}

EditTileGeneratorCfg::EditTileGeneratorCfg(const TileGeneratorCfg& generatorCfg) {
    GeneratorID = generatorCfg.GeneratorID;
    NormalOdds = generatorCfg.NormalOdds;
    SpecialElementOddsCfg = generatorCfg.SpecialElementOddsCfg;
    InitialElementCfgs = generatorCfg.InitialElementCfgs;
    Invisibility = generatorCfg.Invisibility;
}

void EditTileGeneratorCfg::SetNormalElementOdds(ElementColor elementColor, int odds) {
    // The base class holds the plain type, which has no setters of the editor's. Assigning back
    // drops only the derived part, and that adds no fields.
    EditNormalElementOdds edited(NormalOdds);
    edited.SetOdds(elementColor, odds);
    NormalOdds = edited;
}

void EditTileGeneratorCfg::UpdateNormalElementOdds(const std::vector<ElementColor>& elementColors) {
    EditNormalElementOdds edited(NormalOdds);
    edited.UpdateColors(elementColors);
    NormalOdds = edited;
}

bool EditTileGeneratorCfg::Contains(SpecialElementType specialElementType) const {
    return GetSpecialElementOdds(specialElementType) != nullptr;
}

SpecialElementOdds* EditTileGeneratorCfg::GetEditSpecialElementOdds(SpecialElementType specialElementType) {
    const auto found = std::ranges::find(SpecialElementOddsCfg, specialElementType, &SpecialElementOdds::Type);
    return found == SpecialElementOddsCfg.end() ? nullptr : &*found;
}

SpecialElementOdds* EditTileGeneratorCfg::AddSpecialElementOdds(SpecialElementType specialElementType) {
    if (Contains(specialElementType)) {
        return nullptr;
    }
    if (std::ssize(SpecialElementOddsCfg) >= kMostSpecialKinds) {
        ShowError("特殊元素概率最多只能设置3个!");
        return nullptr;
    }
    EditSpecialElementOdds added(specialElementType);
    if (std::ranges::find(kKeptOnBoard, specialElementType) != std::end(kKeptOnBoard)) {
        added.SetMinCount(1);
    }
    // The vector stores the plain type, so the caller gets the stored entry and not `added`; later
    // changes must go through this pointer.
    return &SpecialElementOddsCfg.emplace_back(added);
}

void EditTileGeneratorCfg::RemoveSpecialElementOdds(SpecialElementType specialElementType) {
    std::erase_if(SpecialElementOddsCfg, [&](const auto& entry) { return entry.Type == specialElementType; });
}

void EditTileGeneratorCfg::SetSpecialElementOdds(SpecialElementType specialElementType, int odds) {
    // The total is taken as if the new odds were already in place. With 40, 30 and 20, raising the
    // second to 50 gives 110 and is refused, while 40 gives exactly 100 and passes.
    int total = 0;
    for (const SpecialElementOdds& entry : SpecialElementOddsCfg) {
        total += entry.Type == specialElementType ? odds : entry.Odds;
    }
    if (total > kMostSpecialOdds) {
        ShowError("特殊元素的总概率不可以超过100");
        return;
    }
    // A kind the rule does not have passes the test above with the others' total, and nothing is
    // written for it.
    if (SpecialElementOdds* entry = GetEditSpecialElementOdds(specialElementType)) {
        entry->Odds = odds;
    }
}

int EditTileGeneratorCfg::GetTotalSpecialElementOdds() const {
    int total = 0;
    for (const SpecialElementOdds& entry : SpecialElementOddsCfg) {
        total += entry.Odds;
    }
    return total;
}

void EditTileGeneratorCfg::AddInitialElementCfg(int index, const ElementCfg& elementCfg) {
    // An index equal to the size is allowed here and appends; deleting needs an existing element,
    // so there the same index is out of range.
    if (index >= 0 && index <= std::ssize(InitialElementCfgs)) {
        InitialElementCfgs.insert(InitialElementCfgs.begin() + index, elementCfg);
    }
}

void EditTileGeneratorCfg::DeleteInitialElementCfg(int index) {
    if (index >= 0 && index < std::ssize(InitialElementCfgs)) {
        InitialElementCfgs.erase(InitialElementCfgs.begin() + index);
    }
}

void EditTileGeneratorCfg::UpdateInitialElementColor(const std::vector<ElementColor>& elementColors) {
    std::erase_if(InitialElementCfgs, [&](const ElementCfg& element) {
        const bool isColored = element.Type == ElementType::Normal || element.Type == ElementType::Flower;
        return isColored && IsRealColor(element.Color) &&
               std::ranges::find(elementColors, element.Color) == elementColors.end();
    });
}

}  // namespace LevelEditor
