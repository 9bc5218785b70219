/*
 * Takes the player's name, tidying it at each change of the field and saving it on the button.
 * StartInit sends the saved name down the same path, so the field and its buttons agree from the
 * start.
 */
#include "home/settings/NameView.h"

#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"

namespace Game {

// The cut to 9 UTF-16 units comes first, so blanks count towards it: "  Ann   Lee" is cut to "
// Ann   L" and becomes "Ann L".
std::string NameView::Tidy(std::string_view text) {
    constexpr int kLongestName = 9;
    std::string name;
    for (const char c : Strings::Utf16Prefix(text, kLongestName)) {
        if (!Strings::Trim({&c, 1}).empty()) {
            name += c;
        } else if (!name.empty() && !name.ends_with(' ')) {
            name += ' ';
        }
    }
    return name;
}

void NameView::StartInit() {
    BaseView::StartInit();
    _input = Child<InputField>("Container/InputName");
    _input->OnValueChanged.Add(Bind(this, &NameView::OnEnteringName));
    _input->OnEndEdit.Add(Bind(this, &NameView::OnEditorNameExit));
    BindButton("Container/SaveBtn", Bind(this, &NameView::OnSaveBtnClick));
    OnEnteringName(DataManager::CurrentUser().GetProfileData().GetPlayerName());
}

void NameView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    _input->ActivateInputField();
}

void NameView::OnEnteringName(const std::string& text) {
    const std::string name = Tidy(text);
    // Tidying a tidied name changes nothing, so a change event raised by SetText would stop here.
    if (name != _input->GetText()) {
        _input->SetText(name);
    }
    Child("Container/SaveBtn")->SetActive(!name.empty());
    Child("Container/GrayBtn")->SetActive(name.empty());
}

void NameView::OnEditorNameExit(const std::string& text) {
    Log::Info("Finish Editor, PlayerName: {}", text);
}

void NameView::OnSaveBtnClick() {
    if (_input->GetText().empty()) {
        return;
    }
    Log::Info("SaveName!!!");
    // Tidy leaves one blank at the end so that a second word can follow; it comes off here.
    DataManager::CurrentUser().GetProfileData().SavePlayerName(Strings::Trim(_input->GetText()));
    OnCloseClicked();
}

}  // namespace Game
