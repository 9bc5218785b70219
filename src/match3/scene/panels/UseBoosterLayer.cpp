/*
 * Shows which booster is selected, darkens the level behind it and lifts the booster's button into
 * this layer. `Reload` has to come before `ShowAction`, since the shuffle button appears only if
 * the stored booster is `Shuffle`. `SetBooster` brings in the button and gives it the glow, and
 * `UnSelectedBooster` moves only the glow back.
 */
#include "match3/scene/panels/UseBoosterLayer.h"

#include "economy/shop/BuyPropConfig.h"
#include "engine/ui/Image.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "match3/scene/LevelPools.h"
#include "match3/scene/panels/BoosterButton.h"

namespace Game {

namespace {

struct BoosterPicture {
    PropID booster;
    std::string_view picture;
};

// A booster missing from this table would leave all four pictures hidden.
constexpr BoosterPicture kPictures[] = {
    {PropID::Hammer, "Skill_1"},
    {PropID::Darts, "Skill_2"},
    {PropID::Magnet, "Skill_3"},
    {PropID::Shuffle, "Skill_4"},
};

}  // namespace

void UseBoosterUI::Reload(PropID booster) {
    for (const BoosterPicture& shown : kPictures) {
        Child(shown.picture)->SetActive(shown.booster == booster);
    }
    Child<ZDLocalizedText>("Name")->SetLocalized(BuyPropConfig::GetBoosterTitleKey(booster), LocalizedFileTag::Prop);
    Child<ZDLocalizedText>("Info")->SetLocalized(BuyPropConfig::GetBoosterUseKey(booster), LocalizedFileTag::Prop);
}

Ref<UseBoosterLayer> UseBoosterLayer::Create(const Ref<GameObject>& parent) {
    const auto layer = Instantiate<UseBoosterLayer>("GameScene/UseBoosterLayer", parent);
    layer->_selectEff = layer->Child("RightUI/SelectedEff");
    layer->Child<ZDButton>("Shuffles")->OnClickedEvent += Bind(layer, [layer] { layer->OnShuffeEvent.Run(); });
    return layer;
}

void UseBoosterLayer::Reload(PropID booster) {
    // Stores the new booster and compares the old one in a single step, so selecting the same
    // booster again skips the texts and the pools.
    if (std::exchange(_boosterID, booster) != booster) {
        Child<UseBoosterUI>("LeftUI/UseBoosterUI")->Reload(booster);
        LevelPools::Prepare(booster);
    }
}

void UseBoosterLayer::SetBooster(BoosterButton& button) {
    // `Keep::World` keeps the button where it is on the screen while its parent changes.
    button.Node().SetParent(Child("RightUI"), Keep::World);
    button.ShowSelectedEffect(_selectEff);
}

void UseBoosterLayer::UnSelectedBooster() {
    _selectEff->SetParent(Child("RightUI"), Keep::World);
}

void UseBoosterLayer::ShowAction() {
    constexpr float kShade = 0.85f;
    constexpr float kFadeSeconds = 0.2f;
    ShowParts(true);
    // Has to follow `ShowParts`, which kills the running fade. The shade rises evenly from clear,
    // to 0.425 after 0.1 seconds and 0.85 after 0.2.
    _shadowAction = Tween::Fade(Child<Image>("Shadow"), kShade, kFadeSeconds).Ease(Ease::Linear).Unscaled();
}

void UseBoosterLayer::DismissAction() {
    ShowParts(false);
}

void UseBoosterLayer::ShowParts(bool shown) {
    // The fade is stopped before the colour is reset, or its next step would darken the shade
    // again. Hiding is therefore immediate, and each showing starts from clear.
    _shadowAction.Kill();
    Child<Image>("Shadow")->SetColor(Color::Clear());
    Child("Shuffles")->SetActive(shown && _boosterID == PropID::Shuffle);
    Node().SetActive(shown);
}

}  // namespace Game
