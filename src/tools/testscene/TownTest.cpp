/*
 * Binds five numbered buttons to five effect objects of the town. A click finds the button's
 * label, the town and the effect's object in turn, stops if one is missing, then flips the object
 * and rewrites the label.
 */
#include "tools/testscene/TownTest.h"

#include "framework/widgets/buttons/ButtonManager.h"
#include "merge/town/map/TownManager.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

/// The town's effect objects, by button.
constexpr std::array kEffects{"MergeScene_Fish", "MergeScene_Caustics", "MergeScene_Leaf", "MergeScene_Seagull",
                              "MergeScene_Wave"};

}  // namespace

void TownTest::Start() {
    // Sized by the effect list and in the same order: entry 0 toggles effect 0 and belongs to
    // "Button1".
    constexpr std::array<void (TownTest::*)(), kEffects.size()> kButtons{
        &TownTest::OnButton1Clicked, &TownTest::OnButton2Clicked, &TownTest::OnButton3Clicked,
        &TownTest::OnButton4Clicked, &TownTest::OnButton5Clicked};
    for (size_t i = 0; i < kButtons.size(); ++i) {
        if (const auto button = Node().Find<ZDButton>(Strings::Format("Button{0}", i + 1))) {
            ButtonManager::AddListener(button, Bind(this, kButtons[i]));
        }
    }
}

Ref<TownManager> TownTest::GetTownManager() {
    // A failed lookup is not remembered, so a town that appears later is found on a later click.
    if (!_townManager) {
        _townManager = TownManager::Current();
    }
    return _townManager;
}

void TownTest::Toggle(int effect) {
    const auto label = Node().Find<Text>(Strings::Format("Button{0}/Text", effect + 1));
    if (!label) {
        return;
    }
    const Ref<TownManager> town = GetTownManager();
    if (!town) {
        if (effect == 0) {
            Log::Info(">>>>>>>>>>");
        }
        return;
    }
    const Ref<GameObject> child = town->Node().Find(kEffects[effect]);
    if (!child) {
        return;
    }
    child->SetActive(!child->IsActiveSelf());
    // Read after the flip, so the label names what the next click does: once effect 0 becomes
    // visible, the key is "Town.1.Hide".
    label->SetText(TestText(Strings::Format("Town.{0}.{1}", effect + 1, child->IsActiveSelf() ? "Hide" : "Show")));
}

}  // namespace Game::Tests
