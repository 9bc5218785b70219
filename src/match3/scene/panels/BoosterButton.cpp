/*
 * Draws a booster's button from three flags, locked, guide and selected, and from the stock in the
 * player's bag. Every change of a flag ends in Redraw, which sets all the parts anew, so no part
 * depends on the state before. A stock update for this booster arrives as an event and redraws it
 * too.
 */
#include "match3/scene/panels/BoosterButton.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

int BoosterButton::GetUnlockLevel(PropID booster) {
    switch (booster) {
        case PropID::Hammer: return 8;
        case PropID::Darts: return 14;
        case PropID::Magnet: return 17;
        case PropID::Shuffle: return 19;
        // Any other booster, None included, gets 21.
        default: return 21;
    }
}

void BoosterButton::Init() {
    ZDEventCenter::Instance().AddListener(DataConstant::Event_PropUpdate, Bind(this, &BoosterButton::OnPropUpdate));
}

void BoosterButton::OnDestroy() {
    ZDButton::OnDestroy();
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void BoosterButton::OnPropUpdate(const std::any& prop) {
    // The pointer form of the cast gives null for another type instead of throwing, so events for
    // other things are passed over.
    if (const auto* id = std::any_cast<PropID>(&prop); id && *id == BoosterPropID) {
        UpdatedBooster(_isGuide, _isLocked);
    }
}

void BoosterButton::UpdatedBooster(bool guide, bool locked) {
    _isGuide = guide;
    _isLocked = locked;
    // Setting the state anew also drops a selection, even when only the stock has changed.
    _selectedBooster = false;
    Redraw();
}

void BoosterButton::MarkSelected(bool selected) {
    // A locked booster cannot become selected.
    _selectedBooster = selected && !_isLocked;
    Redraw();
}

void BoosterButton::Redraw() {
    const int count = DataManager::GetBagData().GetPropCount(BoosterPropID);
    const bool free = _isGuide && !_isLocked;
    Child("Icon")->SetActive(!_isLocked);
    Child("Locked")->SetActive(_isLocked);
    Child("Free")->SetActive(free);
    Child("Ring")->SetActive(_selectedBooster);
    // The free mark takes the place of both the count and the plus. An unlocked booster outside
    // its lesson shows a plus at 0 and the count at 5, which gives way to the ring once selected.
    Child("CountBg")->SetActive(count > 0 && !free && !_selectedBooster);
    Child("Plus")->SetActive(count < 1 && !free && !_isLocked);
    Child<Text>("Locked/Text")->SetText(Strings::Format("Lv{0}", GetUnlockLevel(BoosterPropID)));

    const std::string digits = std::to_string(count);
    const auto label = Child<Text>("CountBg/CountLabel");
    label->SetText(digits);
    // Longer numbers get smaller type: 7 is set at 50, 12 at 40, and four digits or more at 20.
    label->SetFontSize(60 - 10 * std::min<int>(digits.size(), 4));
}

void BoosterButton::ShowSelectedEffect(const Ref<GameObject>& effect) {
    const Ref<GameObject> anchor = Find("Selected");
    if (anchor && effect) {
        effect->SetParent(anchor);
        // Place and scale are reset after the reparenting, so the shared effect fits whichever
        // button it is hung on.
        effect->SetLocalPosition(Vec3(0));
        effect->SetLocalScale(1);
        effect->SetActive(true);
    }
}

void BoosterButton::SetGary(bool grey) {
    for (const char* picture : {"NormalImage", "Icon"}) {
        // A null material takes the grey off again.
        Child<Image>(picture)->SetMaterial(grey ? Material::Load("Grey") : nullptr);
    }
}

void BoosterButton::Expose(Fields& fields) {
    ZDButton::Expose(fields);
    fields("prop", BoosterPropID);
}

}  // namespace Game
