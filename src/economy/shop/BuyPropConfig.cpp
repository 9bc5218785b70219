/*
 * Answers what a booster costs and which text keys it has from one constant table; the getters all
 * search it through RowOf, so an id without a row gets the same fallback from each of them.
 */
#include "economy/shop/BuyPropConfig.h"

#include <algorithm>

namespace Game::BuyPropConfig {
namespace {

// Rows fill these members in order, and trailing ones may be left out: RowCol gives no title or
// use, so both are empty.
struct Booster {
    PropID id;
    int cost;
    std::string_view name, description, title, use;
};

constexpr Booster kAnyOther{PropID::None, 900};
constexpr Booster kBoosters[] = {
    {PropID::RowCol, 1200, "Prop.Rocket", "Prop.BuyRocket"},
    {PropID::Bomb, 1500, "Prop.TNT", "Prop.BuyTNT"},
    {PropID::Rainbow, 1500, "Prop.LightBall", "Prop.BuyLightBall"},
    {PropID::Hammer, 1800, "Prop.Hammer1", "Prop.BuyHammer", "Prop.Hammer2", "Prop.UseHammer"},
    {PropID::Darts, 3000, "Prop.Darts1", "Prop.BuyDarts", "Prop.Darts2", "Prop.UseDarts"},
    {PropID::Magnet, 3000, "Prop.Magnet1", "Prop.BuyMagnet", "Prop.Magnet2", "Prop.UseMagnet"},
    {PropID::Shuffle, 1500, "Prop.Windmill1", "Prop.BuyAndUseWindmill", "Prop.Windmill2", "Prop.BuyAndUseWindmill"},
};

// Returns a reference into static data, which stays valid. Darts finds its row and costs 3000; an
// unlisted id gets kAnyOther, with a cost of 900 and empty keys.
const Booster& RowOf(PropID id) {
    const auto* const row = std::ranges::find(kBoosters, id, &Booster::id);
    return row == std::end(kBoosters) ? kAnyOther : *row;
}

}  // namespace

int GetPropCost(PropID id) {
    return RowOf(id).cost;
}

std::string_view GetBuyPropName(PropID id) {
    return RowOf(id).name;
}

std::string_view GetLanuageByBuyProp(PropID id) {
    return RowOf(id).description;
}

std::string_view GetBoosterTitleKey(PropID id) {
    return RowOf(id).title;
}

std::string_view GetBoosterUseKey(PropID id) {
    return RowOf(id).use;
}

}  // namespace Game::BuyPropConfig
