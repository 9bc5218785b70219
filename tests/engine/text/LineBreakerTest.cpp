#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/text/LineBreaker.h"

namespace Engine {
namespace {

/// The text with a bar at each place where a line may start.
std::string Pieces(std::string_view text) {
    const std::u16string units = Strings::ToUtf16(text);
    const std::vector<bool> starts = LineBreaker().FindStarts(units);
    std::u16string marked;
    for (size_t at = 0; at < units.size(); ++at) {
        if (at > 0 && starts[at]) {
            marked += u'|';
        }
        marked += units[at];
    }
    return Strings::ToUtf8(marked);
}

TEST(LineBreaker, ThaiBreaksBetweenWordsAndKeepsTheSyllablesOfWordsTheDictionaryLacks) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    // Texts of the game: the dictionary knows the words of the first; the others hold names and loanwords that it
    // cuts by guess, into a lone final ("item", "Greta", "Hugo", "Otto", "bistro"), the tail of a vowel ("order"), or
    // a lone first letter of a cluster ("flamenco", "spa"), or a lone final before a space ("Mei").
    const Case cases[] = {
        {"อัลบั้มใหม่มาแล้ว! รับซองการ์ดจากด่าน", "อัลบั้ม|ใหม่|มา|แล้ว! |รับ|ซอง|การ์ด|จาก|ด่าน"},
        {"รับซองการ์ดจากด่าน ออเดอร์ และกิจกรรม", "รับ|ซอง|การ์ด|จาก|ด่าน |ออ|เดอร์ |และ|กิจกรรม"},
        {"ไอเทมเหล่านี้จะถูกนำออกจากโกดัง", "ไอ|เทม|เหล่า|นี้|จะ|ถูก|นำ|ออก|จาก|โกดัง"},
        {"เกรตาถามว่าเตาอบของเธอยังอยู่ไหม", "เกร|ตา|ถาม|ว่า|เตา|อบ|ของ|เธอ|ยัง|อยู่|ไหม"},
        {"คุณคงเป็นฮิวโก้", "คุณ|คง|เป็น|ฮิว|โก้"},
        {"ออตโต้จะกลับมา", "ออต|โต้|จะ|กลับ|มา"},
        {"บิสโทร", "บิส|โทร"},
        {"ชุดฟลาเมงโก", "ชุด|ฟลา|เมง|โก"},
        {"แอคคอร์เดียน", "แอค|คอร์|เดียน"},
        {"สปาสุดหรู", "สปา|สุด|หรู"},
        {"ฉันเหมย ฉันเย็บผ้า", "ฉัน|เหมย |ฉัน|เย็บ|ผ้า"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Pieces(test.Text), test.Expected);
    }
}

TEST(LineBreaker, OtherScriptsBreakAsTheUnicodeRulesSay) {
    EXPECT_EQ(Pieces("Collect all the stars!"), "Collect |all |the |stars!");
    EXPECT_EQ(Pieces("简体中文，繁體"), "简|体|中|文，|繁|體");
    EXPECT_EQ(Pieces("にほんごの日本語です"), "に|ほ|ん|ご|の|日|本|語|で|す");
    EXPECT_EQ(Pieces("한국어 한국어"), "한|국|어 |한|국|어");
}

TEST(LineBreaker, AnAmountGroupedByThreesStaysOnOneLine) {
    EXPECT_EQ(Pieces("From 3 000 coins"), "From |3 000 |coins");
    EXPECT_EQ(Pieces("share 10 000 000 coins"), "share |10 000 000 |coins");
    EXPECT_EQ(Pieces("bis zu 5 000. Nur"), "bis |zu |5 000. |Nur");
    EXPECT_EQ(Pieces("最多5 000，赛季"), "最|多|5 000，|赛|季");
    EXPECT_EQ(Pieces("7 levels, 99 players"), "7 |levels, |99 |players") << "a count that is no group";
    EXPECT_EQ(Pieces("Level 3 2025"), "Level |3 |2025") << "four digits are no group";
}

}  // namespace
}  // namespace Engine
