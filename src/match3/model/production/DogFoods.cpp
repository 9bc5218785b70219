/*
 * Turns a broken box into two jars and a broken jar into two bones, while Production does the
 * creating, placing and jumping. Both stages look for random cells for the whole pair, and fall
 * back on cells at the broken obstacle if the pair finds no room. A bone sent to a cell that is
 * still Clearing is booked by Production::Place and enters the page later.
 */
#include "match3/model/production/DogFoods.h"

#include "match3/model/production/Production.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/producers/ElementDogFoodNode.h"

namespace Game {
namespace {

constexpr int kJarHeight = 2;

}  // namespace

void DogFoods::Init() {
    Handle(ElementType::DogFoodBox, &DogFoods::ClearDogFoodBox);
    Handle(ElementType::DogFoodRow, &DogFoods::ClearDogFood);
    Handle(ElementType::DogFoodCol, &DogFoods::ClearDogFood);
}

void DogFoods::ClearDogFoodBox(const Ref<ElementDogFoodBoxNode>& box) {
    Board().Family<Production>().ClearContainer(box, Bind(this, [this, box] { RandomDogFood(*box); }));
}

void DogFoods::RandomDogFood(const ElementDogFoodBoxNode& box) {
    std::vector<TilePos> cells = RandomDogFoodPos();
    if (cells.empty()) {
        cells = {box.Cell(), box.Cell().Step(TileDirection::Right)};
    }
    for (const TilePos cell : cells) {
        CreateDogFood(box, cell);
    }
}

std::vector<TilePos> DogFoods::RandomDogFoodPos() const {
    const std::optional<TilePos> first = RandomVerticalDogFood();
    if (!first) {
        return {};
    }
    // Booking the first block closes its cells to IsReplaceable, so the second search cannot
    // overlap it. With a first top at row 3, tops at rows 2, 3 and 4 of that column drop out. The
    // booking is lifted whether or not a second block turns up, or those cells would stay closed
    // to later searches.
    Page().SetBookingTile(*first, 1, kJarHeight);
    const std::optional<TilePos> second = RandomVerticalDogFood();
    Page().RemoveBookingTile(*first, 1, kJarHeight);
    return second ? std::vector{*first, *second} : std::vector<TilePos>();
}

std::optional<TilePos> DogFoods::RandomVerticalDogFood() const {
    const auto& production = Board().Family<Production>();
    std::vector<TilePos> tops;
    for (const TilePos cell : Page().Window()) {
        if (production.IsReplaceable(cell) && production.IsReplaceable(cell.Step(TileDirection::Down))) {
            tops.push_back(cell);
        }
    }
    return tops.empty() ? std::nullopt : std::optional(Random::Rules().Pick(tops));
}

void DogFoods::CreateDogFood(const ElementDogFoodBoxNode& box, TilePos cell) {
    auto& production = Board().Family<Production>();
    const Ref<ElementNode> jar = production.CreateElementFromNode(box, 0, cell);
    production.Place(jar, MatchStatus::Borning);
    production.JumpToPoint(jar, {.PeakScale = 1});
}

void DogFoods::ClearDogFood(const Ref<ElementDogFoodNode>& jar) {
    Board().Family<Production>().ClearContainer(jar, Bind(this, [this, jar] { CreateBone2(*jar); }));
}

void DogFoods::CreateBone2(const ElementDogFoodNode& jar) {
    constexpr int kBones = 2;
    auto& production = Board().Family<Production>();
    const Production::Cells cells = production.GetIdleTilePos(kBones);
    // GetIdleTilePos gives two cells or none, so the bones are never split between random cells
    // and the jar's own.
    for (int index = 0; const TilePos cell : cells.empty() ? jar.Data().Points() : cells) {
        const Ref<ElementNode> bone = production.CreateElementFromNode(jar, index++, cell);
        production.Place(bone, MatchStatus::Borning);
        production.CreateTrail(bone);
        production.JumpToPoint(bone, {});
    }
}

}  // namespace Game
