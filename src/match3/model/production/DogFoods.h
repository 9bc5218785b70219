#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementDogFoodBoxNode;
class ElementDogFoodNode;

/// A box of dog food holds two jars, and each jar two bones.
class DogFoods final : public BoardFamily {
public:
    void Init() override;

private:
    void ClearDogFoodBox(const Ref<ElementDogFoodBoxNode>& box);
    void RandomDogFood(const ElementDogFoodBoxNode& box);
    /// The top cells of two free upright blocks, or none.
    std::vector<TilePos> RandomDogFoodPos() const;
    std::optional<TilePos> RandomVerticalDogFood() const;
    void CreateDogFood(const ElementDogFoodBoxNode& box, TilePos cell);

    void ClearDogFood(const Ref<ElementDogFoodNode>& jar);
    void CreateBone2(const ElementDogFoodNode& jar);
};

}  // namespace Game
