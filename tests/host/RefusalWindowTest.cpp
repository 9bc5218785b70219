#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/catalogue/Catalogue.h"
#include "engine/text/TextShaper.h"
#include "host/desktop/RefusalWindow.h"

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
        return {"Parlow cannot start",
                "Cannot keep saves in /home/" + folder + "/.local/share/parlow: Not a directory."};
    }
};

TEST_F(RefusalWindowTest, DrawsAFolderNamedInTheScriptOfEachLanguageWithinTheWindow) {
    const std::string longName(160, 'x');
    // Latin with its marks, Cyrillic, Vietnamese, Thai, Japanese, Korean, both Chinese and Arabic, and a long name.
    for (const std::string& folder :
         std::vector<std::string>{"Spielstände ça Kayıtlar", "Сохранения Збереження", "Lưu trò chơi", "ของฉัน",
                                  "セーブデータ", "저장 데이터", "存档 存檔", "حفظ", longName}) {
        SCOPED_TRACE(folder);
        const RefusalWindow::Layout layout = Refusing(folder).Lay(kWidth, kHeight);
        ASSERT_FALSE(layout.reason.Glyphs().empty());
        for (const TextLayout* text : {&layout.title, &layout.reason, &layout.button}) {
            for (const TextLayout::Glyph& glyph : text->Glyphs()) {
                EXPECT_NE(glyph.id, 0U) << "a character that no font of the catalogue draws";
                EXPECT_GE(glyph.origin.x, 0);
                EXPECT_LE(glyph.origin.x + glyph.size / 2, kWidth);
                EXPECT_LT(glyph.origin.y, kHeight);
            }
        }
        // The reason stands above the button, however long it is.
        for (const TextLayout::Glyph& glyph : layout.reason.Glyphs()) {
            EXPECT_GT(glyph.origin.y, layout.buttonArea.Top());
        }
    }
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
