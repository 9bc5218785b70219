/*
 * Fills the button's label and face from the current user's data. Enabling it subscribes to
 * language changes, writes the label and then picks the face; a later language change runs the
 * label half alone, through Reload. Label and face both ask IsFirstTry, so "FirstText" goes with
 * the first try's picture, while the difficulty comes from the current level's config.
 */
#include "home/screen/LevelButton.h"

#include "app/config/DataConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "assets/ResManager.h"
#include "assets/atlases/components/DynamicWebpImage.h"
#include "economy/wallet/PlayData.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "match3/model/levelfile/LevelCfg.h"

namespace Game {
namespace {

constexpr int kManyDigitsLevel = 100;
constexpr const char* kLevelTextFile = "LevelBeginText/LevelBeginText.xml";

bool IsFirstTry() {
    return DataManager::CurrentUser().GetPlayData().IsFirstSuccess();
}

// A level without a config counts as Normal, so the face and the outline still get a value.
LevelDifficulty CurrentDifficulty() {
    const auto level = DataConfig::Instance().GetLevelCfg(DataManager::CurrentUser().CurrentLevelID());
    return level ? level->Difficulty : LevelDifficulty::Normal;
}

}  // namespace

void LevelButton::OnEnable() {
    ZDEventCenter::Instance().AddListener(DataConstant::CustomEvent_UpdatedLanguage, Bind(this, &LevelButton::Reload));
    SetLevel();
    JudgeShowWhicthBtn();
}

void LevelButton::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void LevelButton::SetLevel() {
    const bool isFirstTry = IsFirstTry();
    const Ref<GameObject> first = Child("FirstText");
    const Ref<GameObject> plain = Child("Text");
    first->SetActive(isFirstTry);
    plain->SetActive(!isFirstTry);
    const Ref<Text> text = (isFirstTry ? first : plain)->Get<Text>();
    if (!text) {
        return;
    }
    const std::string format = ZDLocalizedString::Localized("LevelBegin.Levels", kLevelTextFile);
    text->SetText(Strings::Format(format, DataManager::CurrentUser().UnlockedLevelID));
    ResizeLevelTxtSize(*text);
}

int LevelButton::LevelTextSize(int unlockedLevel, ZDLanguageType language) {
    using enum ZDLanguageType;
    // The number 99 has two digits and 100 has three: in Russian the size drops from 70 to 65
    // there, in Turkish from 75 to 70, while Japanese stays at 70.
    const bool isLong = unlockedLevel >= kManyDigitsLevel;
    switch (language) {
        case Russian:
        case Vietnamese: return isLong ? 65 : 70;
        case Japanese: return 70;
        case Turkish: return isLong ? 70 : 75;
        default: return 75;
    }
}

void LevelButton::ResizeLevelTxtSize(Text& text) {
    text.SetFontSize(
        LevelTextSize(DataManager::CurrentUser().UnlockedLevelID, ZDLanguageManager::CurrentGameLanguage()));
}

std::string LevelButton::FaceKey() {
    // File numbers start at one, so a difficulty of value 0 reads main_btn_001.bytes.
    return IsFirstTry() ? "MainScene/main_first_001.bytes"
                        : fmt::format("MainScene/main_btn_00{}.bytes", ToInt(CurrentDifficulty()) + 1);
}

void LevelButton::JudgeShowWhicthBtn() {
    // The exchange returns the old flag and sets it in one step: the first call passes, and later
    // enables refresh the label but keep the face.
    if (std::exchange(_isInitBtn, true)) {
        return;
    }
    const DataAssetPtr asset = ResManager::Instance().TextAssetGroup.GetOrWait(FaceKey());
    if (const Ref<DynamicWebpImage> image = Child<DynamicWebpImage>("Image"); image && asset) {
        image->SetWebpFile(asset, false, false);
    }
    // One label serves the three difficulties, so it takes the outline of the face it stands on.
    const size_t difficulty = ToInt(CurrentDifficulty());
    // A difficulty beyond the configured colours leaves the outline as it was.
    if (difficulty < _textEdges.size()) {
        for (const Ref<Shadow>& edge : Child("Text")->GetAll<Shadow>()) {
            edge->EffectColor = _textEdges[difficulty];
        }
    }
}

}  // namespace Game
