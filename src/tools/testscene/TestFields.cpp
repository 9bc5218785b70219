/*
 * Keeps controls and the values behind them in step: number fields write to a variable of the
 * caller and flag buttons to PlayerPrefs, and the display is refreshed from what was stored.
 */
#include "tools/testscene/TestFields.h"

#include <algorithm>

#include "engine/app/PlayerPrefs.h"
#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace Game::Tests {

int TestFields::Clamped(std::string_view text, int min, int max) {
    // The fallback 0 is clamped too, so unreadable text in a range of 1 to 10 gives 1.
    return std::clamp(ZDString::IntValue(text, 0), min, max);
}

void TestFields::BindNumber(Component& owner, const Ref<InputField>& field, int& value, int min, int max) {
    field->SetText(ZDString::ToString(value));
    // The callback holds `value` by reference, so the caller's variable must stay at its address
    // while the field can still raise this event.
    field->OnEndEdit += Bind(&owner, [field, &value, min, max](const std::string& text) {
        value = Clamped(text, min, max);
        field->SetText(ZDString::ToString(value));
    });
}

void TestFields::ShowFlag(const Ref<Text>& label, std::string_view key, std::string_view onText,
                          std::string_view offText) {
    if (label) {
        label->SetText(std::string(PlayerPrefs::GetInt(std::string(key)) == 0 ? onText : offText));
    }
}

void TestFields::BindFlag(Component& owner, const Ref<ZDButton>& button, const std::string& key, const Ref<Text>& label,
                          const std::string& onText, const std::string& offText) {
    ShowFlag(label, key, onText, offText);
    ButtonManager::AddListener(button, Bind(&owner, [key, label, onText, offText] {
                                   PlayerPrefs::SetInt(key, (PlayerPrefs::GetInt(key) + 1) % 2);
                                   ShowFlag(label, key, onText, offText);
                               }));
}

}  // namespace Game::Tests
