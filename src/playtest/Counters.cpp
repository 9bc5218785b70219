/*
 * Compares the amounts shown to the player with those in the bag and describes each mismatch; an
 * empty answer means that all agree.
 */
#include "playtest/Counters.h"

#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/wallet/BagData.h"
#include "playtest/Inspector.h"

namespace Playtest::Counters {

using namespace Engine;

std::vector<std::string> OffTheBag() {
    using Game::PropID;
    const Game::BagData& bag = Game::DataManager::GetBagData();
    const Game::RuntimeData& shown = Game::DataManager::Instance().GetRuntimeData();
    std::vector<std::string> wrong;
    // With 90 shown and 100 held, the coin check adds "the coin counters show 90 of 100".
    const auto check = [&](const std::string& what, PropID id, int showing) {
        if (const int held = bag.GetPropCount(id); showing != held) {
            wrong.push_back(fmt::format("{} show {} of {}", what, showing, held));
        }
    };
    check("the coin counters", PropID::Gold, shown.DisplayCoins);
    check("the build coin counters", PropID::BuildGold, shown.DisplayBuildCoins);
    check("the magic stick counters", PropID::MagicStick, shown.DisPlayMagicStick);
    // Active bars are checked one by one against the bag as well, so a single prop can be reported
    // both for its shared display value and for its bar.
    for (const Ref<Component>& found : Inspector::ActiveOfClass("TopBar")) {
        if (const auto bar = found.As<Game::TopBar>()) {
            check(fmt::format("the counter {} of {}", bar->Node().Name(), EnumName(bar->Id())), bar->Id(),
                  bar->ShownNum());
        }
    }
    return wrong;
}

}  // namespace Playtest::Counters
