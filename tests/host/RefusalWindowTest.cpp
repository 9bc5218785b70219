#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/catalogue/Catalogue.h"
#include "engine/text/TextShaper.h"
#include "host/desktop/RefusalWindow.h"
#include "host/posix/DiskFileSystem.h"

namespace Host {
namespace {
using namespace Engine;

constexpr int kWidth = 640;
constexpr int kHeight = 300;

/// The baked catalogue, whose type the window draws with.
struct RefusalWindowTest : testing::Test {
    RefusalWindowTest() {
        Catalogue::Open([](const std::string& path) -> std::optional<std::string> {
            const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "catalogue";
            std::ifstream file(folder / path, std::ios::binary);
            return (std::ostringstream() << file.rdbuf()).str();
        });
    }

    static RefusalWindow Refusing(const std::string& folder) {
        const std::string path = "/home/" + folder + "/.local/share/parlow";
        return RefusalWindow(
            {"Parlow cannot start", "Cannot keep saves in " + path + ": Not a directory.", "OK", path});
    }

    /// Every glyph within the window, the reason's above the button.
    static void ExpectWithin(const RefusalWindow::Layout& layout) {
        ASSERT_FALSE(layout.reason.Glyphs().empty());
        for (const TextLayout* text : {&layout.title, &layout.reason, &layout.button}) {
            for (const TextLayout::Glyph& glyph : text->Glyphs()) {
                EXPECT_NE(glyph.id, 0U) << "a character that no font of the catalogue draws";
                EXPECT_GE(glyph.origin.x, 0);
                EXPECT_LE(glyph.origin.x + glyph.size / 2, kWidth);
                EXPECT_LT(glyph.origin.y, kHeight);
            }
        }
        for (const TextLayout::Glyph& glyph : layout.reason.Glyphs()) {
            EXPECT_GT(glyph.origin.y, layout.buttonArea.Top());
        }
    }
};

TEST_F(RefusalWindowTest, DrawsAFolderNamedInTheScriptOfEachLanguageWithinTheWindow) {
    const std::string longName(160, 'x');
    // Latin with its marks, Cyrillic, Vietnamese, Thai, Japanese, Korean, both Chinese and Arabic, and a long name.
    for (const std::string& folder :
         std::vector<std::string>{"Spielstände ça Kayıtlar", "Сохранения Збереження", "Lưu trò chơi", "ของฉัน",
                                  "セーブデータ", "저장 데이터", "存档 存檔", "حفظ", longName}) {
        SCOPED_TRACE(folder);
        ExpectWithin(Refusing(folder).Lay(kWidth, kHeight));
    }
}

TEST_F(RefusalWindowTest, FitsAPathOfAnyLengthByLeavingOutItsMiddle) {
    // Paths as long as a data folder's can be, in names of up to 200 characters; the folder's own name ends them.
    for (const size_t length : {700U, 1100U, 4000U}) {
        SCOPED_TRACE(length);
        std::string path = "/home";
        for (int part = 0; path.size() < length - 12; ++part) {
            path += "/" + std::to_string(part) + std::string(std::min<size_t>(195, length - 12 - path.size()), 'x');
        }
        path += "/ของฉัน-end";
        const RefusalWindow window(
            {"Parlow cannot start", "Another copy of the game is using " + path + ".", "OK", path});
        const RefusalWindow::Layout layout = window.Lay(kWidth, kHeight);
        ExpectWithin(layout);
        // The start of the reason and the end of the path are there, the middle left out.
        EXPECT_LT(layout.reason.Glyphs().size(), path.size());
        EXPECT_GT(layout.reason.Glyphs().size(), 250U) << "as much of it as fits";
        EXPECT_GE(layout.reason.FontSize(), 14);
    }
}

TEST_F(RefusalWindowTest, ShowsNoWindowWhereNoOneCouldSeeOrCloseIt) {
    // What SDL falls back on with no display, here asked for by name.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_TRUE(MissingDisplay());
    EXPECT_FALSE(Refusing("me").Show());
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(RefusalWindowTest, LeavesToTheSystemsBoxOnlyWhatItCanSay) {
    const RefusalWords english{"Parlow cannot start", "Another copy of the game is using /home/me.", "OK", "/home/me"};
    const RefusalWords russian{"Parlow не может запуститься", "Другая копия Parlow уже использует /home/me.", "ОК",
                               "/home/me"};
    RefusalWords named = english;
    named.reason = "Another copy of the game is using /home/ของฉัน.";
    // A dialog program sets any script; the box that SDL draws in core fonts, ASCII alone.
    for (const RefusalWords& words : {english, russian, named}) {
        EXPECT_TRUE(CanSystemBoxSay(words, true));
    }
    EXPECT_TRUE(CanSystemBoxSay(english, false));
    EXPECT_FALSE(CanSystemBoxSay(russian, false));
    EXPECT_FALSE(CanSystemBoxSay(named, false));
}

TEST_F(RefusalWindowTest, SaysTheRefusalInTheLanguageGivenAndInEnglishWhereItHasNoText) {
    const FolderRefusal held(FolderRefusal::Why::Held, "/home/me/saves", 0);
    const std::map<std::string, std::string, std::less<>> russian = {
        {"Refusal.Title", "Parlow не может запуститься"},
        {"Refusal.Held", "Другая копия Parlow уже использует {0}."},
        {"Refusal.Ok", "ОК"}};
    const RefusalLanguage language{[&](std::string_view key) {
                                       const auto found = russian.find(key);
                                       return found == russian.end() ? std::string(key) : found->second;
                                   },
                                   "Fonts/PoetsenOne-Regular.ttf"};
    const RefusalWords words = WordRefusal(held, language);
    EXPECT_EQ(words.title, "Parlow не может запуститься");
    EXPECT_EQ(words.reason, "Другая копия Parlow уже использует /home/me/saves.");
    EXPECT_EQ(words.button, "ОК");
    EXPECT_EQ(words.path, "/home/me/saves");
    EXPECT_EQ(words.font, language.font);

    const RefusalWords english = WordRefusal(FolderRefusal(FolderRefusal::Why::NotAFolder, "/x", ENOTDIR), language);
    EXPECT_EQ(english.title, "Parlow cannot start");
    EXPECT_EQ(english.reason, "Cannot keep saves in /x: Not a directory.");
    EXPECT_EQ(english.button, "OK");
}

TEST_F(RefusalWindowTest, SetsAWordWrittenFromTheRightInTheOrderItIsRead) {
    // Its last letter on the left, its first on the right.
    TextShaper shaper;
    const std::vector<TextShaper::Item> items = shaper.Shape(Markup::Parse("حفظ", false), "");
    ASSERT_EQ(items.size(), 3U);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_NE(items[i].glyph.id, 0U);
        EXPECT_EQ(items[i].glyph.cluster, items.size() - 1 - i);
    }
}

/// Pixels of the picture in an area, from its lower left corner, darker than the paper by far.
int Inked(const Bitmap& picture, const PixelRect& area) {
    int inked = 0;
    for (int y = area.y; y < area.Top(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            inked += picture.At(x, y)[0] < 128 ? 1 : 0;
        }
    }
    return inked;
}

TEST_F(RefusalWindowTest, DrawsTheTitleTheReasonAndAButtonThatDarkensWhileHeld) {
    const RefusalWindow window = Refusing("ของฉัน");
    const Bitmap picture = window.Draw(kWidth, kHeight, false);
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    const RefusalWindow::Layout layout = window.Lay(kWidth, kHeight);
    // The title in the top quarter, the reason between it and the button, on the paper.
    EXPECT_GT(Inked(picture, {0, kHeight * 3 / 4, kWidth, kHeight / 4}), 200);
    EXPECT_GT(Inked(picture, {0, layout.buttonArea.Top(), kWidth, kHeight * 3 / 4 - layout.buttonArea.Top()}), 200);
    EXPECT_EQ(Inked(picture, {0, 0, layout.buttonArea.x, layout.buttonArea.Top()}), 0);

    // The button's face beside its label, and the same place held down.
    const int x = layout.buttonArea.x + 20;
    const int y = layout.buttonArea.y + layout.buttonArea.height / 2;
    const uint8_t* face = picture.At(x, y);
    EXPECT_GT(face[1], face[0] + 40) << "green";
    const Bitmap held = window.Draw(kWidth, kHeight, true);
    EXPECT_LT(held.At(x, y)[1], face[1]);
    // Its label is white on it.
    bool hasLabel = false;
    for (int column = layout.buttonArea.x; column < layout.buttonArea.Right(); ++column) {
        const uint8_t* pixel = picture.At(column, y);
        hasLabel = hasLabel || (pixel[0] > 240 && pixel[1] > 240 && pixel[2] > 240);
    }
    EXPECT_TRUE(hasLabel);
}

}  // namespace
}  // namespace Host
