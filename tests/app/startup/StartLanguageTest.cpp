#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/data/AppSettings.h"
#include "app/data/DataManager.h"
#include "app/startup/StartLanguage.h"
#include "engine/ports/Ports.h"
#include "framework/language/LocalizedConstant.h"
#include "host/desktop/RefusalWindow.h"
#include "host/posix/DiskFileSystem.h"
#include "playtest/Driver.h"

namespace Game {
namespace {

// A refused start reads the language that the player chose from the saves that the game wrote, else takes the system's.
TEST(StartLanguage, ReadsThePlayersChoiceFromTheSavesOrTheirBackup) {
    Playtest::Driver game;
    game.Step(3);
    DataManager::SharedAppSettings().SetLanguageSetting(ZDLanguageType::Russian);
    DataManager::SaveAppData();
    game.Step(2);
    const std::string folder = game.DataDirectory();
    const std::string key = Ports::GetSettings().Text("save_key");
    EXPECT_EQ(ChosenLanguageIn(folder, key), ZDLanguageType::Russian);
    EXPECT_EQ(StartLanguage(ChosenLanguageIn(folder, key), ZDLanguageType::German), ZDLanguageType::Russian);

    // A damaged record is passed over for its backup, where the game made one.
    std::filesystem::copy_file(folder + "/appdata.bin", folder + "/appdatabk.bin",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder + "/appdata.bin", std::ios::binary) << "not a record";
    EXPECT_EQ(ChosenLanguageIn(folder, key), ZDLanguageType::Russian);

    // No saves, or a file in the folder's place: the system's language, where the game offers it.
    EXPECT_EQ(ChosenLanguageIn(folder + "/appdata.bin", key), ZDLanguageType::None);
    EXPECT_EQ(StartLanguage(ZDLanguageType::None, ZDLanguageType::Thai), ZDLanguageType::Thai);
    EXPECT_EQ(StartLanguage(ZDLanguageType::None, ZDLanguageType::Polish), ZDLanguageType::English);
}

// Every language of the game says each refusal in its own words, in its type, within the window.
TEST(StartLanguage, EveryLanguageSaysARefusalInTheWindowsType) {
    Playtest::Driver game;
    game.Step(3);
    using enum Host::FolderRefusal::Why;
    const std::string english = DefaultTextsIn(ZDLanguageType::English).GetString("Refusal.Held");
    for (const ZDLanguageType language : OfferedLanguages()) {
        SCOPED_TRACE(ZDLanguage::GetName(language));
        const ZDLocalizedTextFile texts = DefaultTextsIn(language);
        const Host::RefusalLanguage words{[&](std::string_view key) { return texts.GetString(key); },
                                          LocalizedConstant::GetLocalizedFont(language)};
        if (language != ZDLanguageType::English) {
            EXPECT_NE(texts.GetString("Refusal.Held"), english);
        }
        for (const auto why : {Held, NotAFolder, NoRight, Unusable, Unlockable}) {
            const Host::FolderRefusal refusal(why, "/home/ของฉัン/セーブ 저장 存档 сохранения", EIO);
            const Host::RefusalWords said = Host::WordRefusal(refusal, words);
            EXPECT_EQ(said.title, texts.GetString("Refusal.Title"));
            EXPECT_NE(said.reason.find(refusal.Folder), std::string::npos) << said.reason;
            const Host::RefusalWindow::Layout layout = Host::RefusalWindow(said).Lay(640, 300);
            for (const TextLayout* text : {&layout.title, &layout.reason, &layout.button}) {
                ASSERT_FALSE(text->Glyphs().empty());
                for (const TextLayout::Glyph& glyph : text->Glyphs()) {
                    EXPECT_NE(glyph.id, 0U) << said.reason;
                    EXPECT_LE(glyph.origin.x + glyph.size / 2, 640);
                }
            }
        }
    }
}

}  // namespace
}  // namespace Game
