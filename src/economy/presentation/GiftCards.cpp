/*
 * Trims a store price to fit its label and plays the two changes of a gift card, turning golden
 * and being claimed, as tween sequences that belong to the given owner.
 */
#include "economy/presentation/GiftCards.h"

#include "engine/tween/Tween.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game::GiftCards {

namespace {

constexpr float kGoldenFade = 0.2f;
constexpr float kButtonShrink = 0.3f;
constexpr float kMarkGrow = 0.1f;

}  // namespace

int FitPrice(std::string& price) {
    for (const std::string_view ending : {".00", ",00"}) {
        if (price.ends_with(ending)) {
            price.erase(price.size() - ending.size());
            break;
        }
    }
    // Measured after the cut and in UTF-16 units, so a currency sign of several UTF-8 bytes counts
    // once: "€1234,00" becomes "€1234", which is 5 units and gets size 60.
    const size_t length = Strings::Utf16Length(price);
    return length >= 12 ? 36 : length == 11 ? 41 : length >= 8 ? 50 : 60;
}

void TurnGolden(Component& owner, const Ref<Image>& golden, float delay, Action<> done) {
    // Read before the alpha is cleared, because the fade ends at this colour's own alpha.
    const Color colour = golden->GetColor();
    golden->SetColor(colour.WithAlpha(0));
    golden->Node().SetActive(true);
    Tween::Sequence(&owner)
        .AppendInterval(delay)
        .AppendCallback(Bind(&owner, [golden, colour] { golden->SetColor(colour.WithAlpha(0.5f)); }))
        .Append(Tween::Fade(golden, colour.a, kGoldenFade).Ease(Ease::Linear))
        .OnComplete(std::move(done));
}

void MarkClaimed(Component& owner, const Ref<GameObject>& button, const Ref<GameObject>& mark) {
    if (const Ref<ZDButton> press = button->Get<ZDButton>()) {
        // Disabled at once, so that the button takes no second press while it shrinks.
        press->Interactable = false;
    }
    mark->SetLocalScale(0.f);
    mark->SetActive(true);
    Tween::Sequence(&owner)
        .Append(Tween::Scale(button, 0.f, kButtonShrink))
        .AppendCallback(Bind(&owner, [button] { button->SetActive(false); }))
        .Append(Tween::Scale(mark, 1.f, kMarkGrow))
        .Ease(Ease::InOutQuad);
}

}  // namespace Game::GiftCards
