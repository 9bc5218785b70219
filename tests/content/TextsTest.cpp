#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <regex>

#include "app/time/TimeUtil.h"
#include "app/util/CommonUtil.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using Game::StringUtil;
using Game::TimeUtil;
using Zendal3D::ZDLanguageManager;
using Zendal3D::ZDLanguageType;
using Zendal3D::ZDLocalizedString;

std::string Lower(const std::string& text) {
    std::string lower;
    icu::UnicodeString::fromUTF8(text).toLower().toUTF8String(lower);
    return lower;
}

/// The real game's tables, in whichever language a test speaks; English again afterwards.
class Texts : public testing::Test {
protected:
    Texts() { game.Step(3); }
    void TearDown() override { Speak(ZDLanguageType::English); }

    static void Speak(ZDLanguageType language) { ZDLanguageManager::Instance().SetGameLangauge(language); }

    Driver game;
};

// Durations are written in each language's short units, glued to their numbers as every language has them.
TEST_F(Texts, DurationsReadInTheUnitsOfTheirLanguage) {
    constexpr int64_t kSevenDaysFiveHours = int64_t{7 * 24 + 5} * 3600;
    constexpr int kHour = 3600;
    constexpr int kHourAndAHalf = 5400;
    const struct {
        ZDLanguageType language;
        const char* days;
        const char* hour;
        const char* hourAndAHalf;
    } cases[] = {
        {ZDLanguageType::English, "7d 5h", "1h", "1h30m"},
        {ZDLanguageType::German, "7T 5h", "1h", "1h30min"},
        {ZDLanguageType::French, "7j 5h", "1h", "1h30min"},
        {ZDLanguageType::Russian, "7д 5ч", "1ч", "1ч30м"},
        {ZDLanguageType::Turkish, "7g 5sa", "1sa", "1sa30dk"},
        {ZDLanguageType::SimpleChinese, "7天 5时", "1时", "1时30分"},
    };
    for (const auto& [language, days, hour, hourAndAHalf] : cases) {
        SCOPED_TRACE(static_cast<int>(language));
        Speak(language);
        EXPECT_EQ(TimeUtil::SecStringFormat_Activity(kSevenDaysFiveHours), days);
        EXPECT_EQ(TimeUtil::SecStringFormat_GetInfinitePropReward(kHour), hour);
        EXPECT_EQ(StringUtil::NumToString(kHourAndAHalf), hourAndAHalf);
    }
}

// A race goes by one name: the mission that counts its rounds calls it what the race's own popups do. Russian and
// Ukrainian decline the name inside the mission's sentence, so they are read by eye.
TEST_F(Texts, TheMissionsCallEachRaceByItsOwnName) {
    const std::pair<const char*, const char*> races[] = {{"Breakout.TitleBalloon", "MissionText.BalloonRaces"},
                                                         {"Breakout.TitleSpace", "MissionText.SpaceRace"}};
    for (const ZDLanguageType language : ZDLanguageManager::Instance().SupportLanguages) {
        if (language == ZDLanguageType::Russian || language == ZDLanguageType::Ukrainian) {
            continue;
        }
        Speak(language);
        for (const auto& [title, mission] : races) {
            const std::string name = Lower(ZDLocalizedString::Localized(title, "BreakoutText/BreakoutText.xml"));
            const std::string task = Lower(ZDLocalizedString::Localized(mission, "MissionText/MissionText.xml"));
            EXPECT_NE(task.find(name), std::string::npos)
                << static_cast<int>(language) << ": " << task << " / " << name;
        }
    }
}

// An amount written into a text reads as the game writes every count, with a space between the groups of three digits,
// in every language; a placeholder stands for an amount that the game fills in so.
TEST_F(Texts, AmountsInTheTextsAreGroupedAsEveryCountIs) {
    const std::pair<const char*, const char*> texts[] = {
        {"HomePass.banktext_5", "HomePassText/HomePassText.xml"},
        {"HomePass.banktext_6", "HomePassText/HomePassText.xml"},
        {"MergePass.DeluxeInfo", "MergePassText/MergePassText.xml"},
        {"MergePass.UpgradeInfo", "MergePassText/MergePassText.xml"},
        {"TempleQuest.Start", "TempleQuestText/TempleQuestText.xml"},
        {"TempleQuest.Prize", "TempleQuestText/TempleQuestText.xml"},
        {"piggybank_illustrate.just", "PiggyBankText/PiggyBankText.xml"},
        {"PiggyBank.collectInfo_2", "GameText/GameText.xml"},
        {"Town.Illustrations", "TownText/TownText.xml"},
    };
    const std::regex ungrouped("[0-9]{4,}");
    for (const ZDLanguageType language : ZDLanguageManager::Instance().SupportLanguages) {
        Speak(language);
        for (const auto& [key, file] : texts) {
            const std::string text =
                Strings::Format(ZDLocalizedString::Localized(key, file), Game::CommonUtil::NumberFormatting(10000));
            EXPECT_NE(text, key) << static_cast<int>(language) << ": " << key << " is missing";
            EXPECT_FALSE(std::regex_search(text, ungrouped)) << static_cast<int>(language) << ": " << text;
        }
    }
}

}  // namespace
}  // namespace Playtest
