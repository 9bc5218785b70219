/*
 * Opens the pass's start popup on the home screen and switches the language under it, there and
 * back, to see that its text is rebuilt in place with the pass's name coloured.
 */
#include <gtest/gtest.h>

#include "app/data/DataConstant.h"
#include "app/views/AlertManager.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/PassData.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "playtest/Progress.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

class PassTexts : public HomeTest {
protected:
    // Progress is set before the test calls Start, so the home screen comes up for a player
    // already at this level.
    PassTexts() { Playtest::Progress::SkipTo(38); }

    // The language is set before the event is posted, so a listener that rebuilds its text reads
    // the new one.
    static void Choose(ZDLanguageType language) {
        ZDLanguageManager::Instance().SetGameLangauge(language);
        ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdatedLanguage);
    }
};

// A text with the pass's name in it, open while the language changes, says the same in the new language.
TEST_F(PassTexts, ATitledTextFollowsALanguageSwitch) {
    Start();
    const PassUIType look = PassData::Current().UIType;
    const Ref<BaseView> view = AlertManager::Instance().PopView(HomePassHelper::GetPassStartAlertType(look));
    ASSERT_TRUE(view);
    Play.Wait(1);
    const Ref<Text> text = view->Child<Text>("Container/Text");
    const std::string colour = "<color=#FE7314>";
    // Worked out anew at each call, in the language of that moment; the literal "The" and "Der"
    // checks prove that the words really changed.
    const auto expected = [&] { return HomePassHelper::TitledText("HomePass.Startpopup_1", look, "#FE7314"); };
    EXPECT_EQ(text->GetText(), expected());
    EXPECT_TRUE(text->GetText().starts_with("The " + colour)) << text->GetText();

    Choose(ZDLanguageType::German);
    Play.Wait(0.1f);
    EXPECT_EQ(text->GetText(), expected()) << "the pass's name follows too";
    EXPECT_TRUE(text->GetText().starts_with("Der " + colour)) << text->GetText();
    Choose(ZDLanguageType::English);
    Play.Wait(0.1f);
    EXPECT_EQ(text->GetText(), expected());
    EXPECT_EQ(Play.TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Game
