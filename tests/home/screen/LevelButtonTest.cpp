#include <gtest/gtest.h>

#include "app/data/DataConstant.h"
#include "assets/atlases/components/DynamicWebpImage.h"
#include "economy/wallet/PlayData.h"
#include "engine/ui/Text.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

using Playtest::Driver;

class LevelButtonTest : public HomeTest {
protected:
    void TearDown() override { Speak(ZDLanguageType::English); }

    /// Starts anew at this level, and waits for the home screen's level button.
    void StartAt(int level) {
        Playtest::Progress::SkipTo(level);
        Start();
        Play.Until("the level button", [] { return Driver::Find("LevelBtn/Image") != nullptr; });
    }

    static void Speak(ZDLanguageType language) {
        ZDLanguageManager::Instance().SetGameLangauge(language);
        ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdatedLanguage);
    }
    static Ref<GameObject> Label(const std::string& name) { return Driver::Find("LevelBtn")->Child(name); }
    static std::string Face() { return Driver::Find("LevelBtn/Image")->Get<DynamicWebpImage>()->GetWebpName(); }
    /// The label on show, which must be the only one.
    static const Text& Shown() {
        const bool isFirst = Label("FirstText")->IsActive();
        EXPECT_NE(isFirst, Label("Text")->IsActive());
        return *Label(isFirst ? "FirstText" : "Text")->Get<Text>();
    }
};

constexpr int kSuperHardLevel = 99;

// A level not yet failed has the first try's face and label; a failure changes the label at once, and the face, which
// is chosen once in the button's life, when the home screen is built again: the level's difficulty then shows.
TEST_F(LevelButtonTest, ShowsTheFirstTryUntilTheLevelIsFailed) {
    StartAt(kSuperHardLevel);
    EXPECT_TRUE(Label("FirstText")->IsActive());
    EXPECT_FALSE(Label("Text")->IsActive());
    EXPECT_EQ(Shown().GetText(), "Level 99");
    EXPECT_NE(Face().find("main_first_001"), std::string::npos) << Face();

    DataManager::CurrentUser().GetPlayData().FailGame();
    Speak(ZDLanguageType::German);
    EXPECT_TRUE(Label("Text")->IsActive());
    EXPECT_FALSE(Label("FirstText")->IsActive());
    EXPECT_NE(Face().find("main_first_001"), std::string::npos) << Face();

    StartAt(kSuperHardLevel);
    EXPECT_TRUE(Label("Text")->IsActive());
    EXPECT_NE(Face().find("main_btn_003"), std::string::npos) << Face();
}

// The label's size goes by the level's number and the language, and follows a change of language at once.
TEST_F(LevelButtonTest, SizesItsTextByTheLevelAndTheLanguage) {
    using enum ZDLanguageType;
    const struct {
        int Level;
        std::vector<std::pair<ZDLanguageType, int>> Sizes;
    } cases[] = {
        {99, {{Turkish, 75}, {Russian, 70}, {Japanese, 70}, {Vietnamese, 70}, {English, 75}}},
        {100, {{Japanese, 70}, {Turkish, 70}, {Russian, 65}, {German, 75}}},
        {150, {{Vietnamese, 65}, {Thai, 75}, {English, 75}}},
    };
    for (const auto& [level, sizes] : cases) {
        StartAt(level);
        for (const auto& [language, size] : sizes) {
            SCOPED_TRACE(fmt::format("level {} in {}", level, ZDLanguage::Of(language).Code));
            Speak(language);
            EXPECT_EQ(Shown().FontSize(), size);
            EXPECT_NE(Shown().GetText().find(std::to_string(level)), std::string::npos) << Shown().GetText();
            if (language == Japanese) {
                EXPECT_EQ(Shown().GetText(), fmt::format("レベル{}", level));
            }
        }
    }
}

}  // namespace
}  // namespace Game
