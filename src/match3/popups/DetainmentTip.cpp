/*
 * Takes one stake from the resident list and one from the time-limited list, and draws them as two
 * pictures over a single warning. TryShow drives the whole: it asks both lists, fills the two
 * reward nodes through ShowStake and sets the text last. WinStreakStake builds an answer of the
 * same kind from the cached streak.
 */
#include "match3/popups/DetainmentTip.h"

#include "app/util/Cache.h"
#include "app/util/Highlight.h"
#include "engine/ui/Image.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "match3/scene/MagicBoxConfig.h"

namespace Game {

namespace {

constexpr std::string_view kQuestTexts = "TempleQuestText/TempleQuestText.xml";

// Questions after the first that answers are not asked at all.
std::optional<Stake> FirstOf(const Ordered<Stakes::Question>& questions) {
    for (const Stakes::Question& ask : questions) {
        if (std::optional<Stake> stake = ask()) {
            return stake;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Stake> DetainmentTip::WinStreakStake() {
    const int streak = Cache::Instance().WinStreakNum;
    if (streak < 1 || !WinStreakHelper::IsOpenWinStreak()) {
        return std::nullopt;
    }
    // The streak's length picks the picture: 3 loads retention_bg01_3.bytes.
    return Stake{Sprite::Load(fmt::format("Retention/retention_bg01_{}.bytes", streak)),
                 ZDLocalizedString::Localized("MagicBox.LoseMagicBox", "MagicBoxTest/MagicBoxTest.xml"),
                 ZDLocalizedString::Localized("TempleQuest.MagicBox", kQuestTexts)};
}

bool DetainmentTip::TryShow() {
    const std::optional<Stake> resident = FirstOf(Global<Stakes>().Resident);
    const std::optional<Stake> limited = FirstOf(Global<Stakes>().TimeLimited);
    // The exchange is reached only with something at stake, so a press that finds nothing does not
    // use up the one showing.
    if ((!resident && !limited) || std::exchange(_wasShown, true)) {
        return false;
    }
    Node().SetActive(true);
    ShowStake("TipBg/RewardRoot/Reward1", resident);
    ShowStake("TipBg/RewardRoot/Reward2", limited);
    if (resident && limited) {
        const std::string both = ZDLocalizedString::Localized("TempleQuest.Lose2", kQuestTexts);
        UpdateDetainmentTxtContent(Strings::Format(both, resident->Title, limited->Title));
    } else {
        // At least one of the two is set here, since the case of neither has returned above.
        UpdateDetainmentTxtContent((resident ? resident : limited)->Warning);
    }
    return true;
}

void DetainmentTip::ShowStake(std::string_view path, const std::optional<Stake>& stake) {
    Child(path)->SetActive(stake.has_value());
    if (!stake) {
        return;
    }
    if (stake->Picture) {
        Child<Image>(path)->SetSprite(stake->Picture);
    }
    stake->Decorate(*Child(path));
}

void DetainmentTip::UpdateDetainmentTxtContent(std::string_view warning) {
    constexpr int kLongText = 71;
    const std::string text = Highlighted(warning, "#D41503");
    const auto label = Child<ZDLocalizedText>("TipBg/Text");
    // Other languages keep their font size. The length is measured after highlighting: 70 units
    // give size 38, and 71 give 32.
    if (const ZDLanguageType language = ZDLanguageManager::CurrentGameLanguage();
        language == ZDLanguageType::Japanese || language == ZDLanguageType::German) {
        label->SetFontSize(Strings::Utf16Length(text) < kLongText ? 38 : 32);
    }
    label->SetText(text);
}

}  // namespace Game
