/*
 * Checks the card albums' data against what the game can show and pay. Each test runs once per
 * album and reads that album's reward table, where a row is one group: its cards, their stars, its
 * colour and its rewards. From the theme and the group's number the tests build the names of the
 * picture sheets, then look up sprites and texts as the rows name them. One more test, apart from
 * the albums, looks for the picture of each pack grade.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/config/ConfigManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/PropConfig.h"
#include "engine/render/Webp.h"
#include "framework/language/ZDLocalizedString.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using Game::AtlasGroupType;
using Game::WebpAtlasManager;

// The theme begins the names of the reward table and of the picture sheets; textPrefix goes before
// a card's name to make its key in textTable.
struct Album {
    std::string theme;
    std::string textPrefix;
    std::string textTable;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Album's namespace; a
// failing case then prints its theme instead of raw bytes.
void PrintTo(const Album& album, std::ostream* out) {
    *out << album.theme;
}

const Album kAlbums[] = {
    {"Asia", "AsiaTravel.", "AsiaTravelText/AsiaTravelText.xml"},
    {"Europe", "EuropeTravel.", "EuropeTravelText/EuropeTravelText.xml"},
    {"Christmas", "ChristmasAlbum.", "ChristmasAlbumText/ChristmasAlbumText.xml"},
};

constexpr int kGroups = 12;
constexpr int kCardsInGroup = 9;

// Keeps empty names, so a stray comma in a table shows up as a wrong number of cards: "a,,b" gives
// three names, and an empty string gives one empty name.
std::vector<std::string> SplitNames(const std::string& joined) {
    std::vector<std::string> names;
    for (size_t start = 0; start <= joined.size();) {
        // Without a further comma this is the string's size, and start then steps past it and ends
        // the loop. For "a,b" start goes 0, 2, 4, and 4 is beyond the size of 3.
        const size_t comma = std::min(joined.find(',', start), joined.size());
        names.push_back(joined.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

class CardAlbums : public testing::TestWithParam<Album> {
protected:
    static JsonData Rows(const Album& album) {
        return JsonData::Parse(DataAsset::Load("Configs/Game/" + album.theme + "CardRewardConf.json")->Bytes).value();
    }

    /// Every reward pays something that the game knows how to give.
    static void ExpectPayable(const JsonData& rewards, int groupId) {
        // The list is flat, with a prop's id and its amount in turn, hence the even length. A
        // failed ASSERT leaves only this helper; the calling test goes on with its next row.
        const auto& pairs = rewards.AsArray();
        ASSERT_FALSE(pairs.empty()) << groupId;
        ASSERT_EQ(pairs.size() % 2, 0U) << groupId;
        const auto& props = Game::ConfigManager::GetConfig<Game::PropConfig>();
        for (size_t i = 0; i < pairs.size(); i += 2) {
            const auto id = static_cast<Game::PropID>(pairs[i].AsInt());
            const Game::PropCfgItem* prop = props.GetItemConfig(id);
            ASSERT_NE(prop, nullptr) << "group " << groupId << " pays prop " << pairs[i].AsInt();
            EXPECT_GT(pairs[i + 1].AsInt(), 0) << groupId;
            // Such a prop must also lead to a chess id, or there would be no piece to hand out.
            if (prop->Type == Game::PropType::Chess) {
                EXPECT_GT(Game::PropFactory::GetChessIdByPropId(id), 0) << pairs[i].AsInt();
            }
        }
    }

    Driver _game;
};

TEST_P(CardAlbums, TwelveGroupsOfNineNamedPicturedCards) {
    const Album& album = GetParam();
    auto& texts = Zendal3D::ZDLocalizedString::Instance();
    // Names are gathered over the whole album, so a card may not return in another group either.
    std::set<std::string> names;
    std::map<int, int> grades;
    std::set<int> groups;
    // Held in a local so that the parsed data outlives the loop over its rows.
    const JsonData rows = Rows(album);
    for (const JsonData& row : rows.AsArray()) {
        const int groupId = row["GroupId"].AsInt();
        EXPECT_TRUE(groups.insert(groupId).second) << "group " << groupId << " twice";
        // Rows numbered above twelve have rewards but no cards to check. They still count as
        // groups: 12 and 2 more make the 14 expected at the end.
        if (groupId > kGroups) {
            ExpectPayable(row["Rewards"], groupId);
            continue;
        }
        const std::string atlas = album.theme + "Atlas" + std::to_string(groupId);
        const std::vector<std::string> cards = SplitNames(row["CardName"].AsString());
        const auto& stars = row["CardStars"].AsArray();
        // The loop below indexes both lists up to nine, so a wrong length has to stop the test
        // here.
        ASSERT_EQ(cards.size(), kCardsInGroup) << atlas;
        ASSERT_EQ(stars.size(), kCardsInGroup) << atlas;
        std::set<int> groupGrades;
        for (int i = 0; i < kCardsInGroup; ++i) {
            const std::string& card = cards[i];
            EXPECT_TRUE(names.insert(card).second) << card << " twice in " << album.theme;
            EXPECT_TRUE(texts.HasString(album.textPrefix + card, album.textTable)) << card;
            const std::string sprite = atlas + "-";
            const SpritePtr picture =
                WebpAtlasManager::Instance().GetSpriteByGroup(AtlasGroupType::Card, atlas, sprite + card);
            EXPECT_TRUE(picture) << atlas << "-" << card;
            const int grade = stars[i].AsInt();
            EXPECT_TRUE(grade >= 1 && grade <= 5) << card;
            groupGrades.insert(grade);
            ++grades[grade];
        }
        // The last card's picture went out of scope with the loop, so the sheet is given back only
        // after its use.
        WebpAtlasManager::Instance().ReleaseAtlasRef(atlas, true);
        EXPECT_TRUE(groupGrades.contains(4) && groupGrades.contains(5)) << atlas << " has no rare card";
        EXPECT_TRUE(texts.HasString(album.textPrefix + "album" + std::to_string(groupId), album.textTable));
        const std::string mainAtlas = album.theme + "MainAtlas";
        EXPECT_TRUE(WebpAtlasManager::Instance().GetSpriteByGroup(AtlasGroupType::Card, mainAtlas,
                                                                  mainAtlas + "-" + row["GroupName"].AsString()))
            << row["GroupName"].AsString();
        EXPECT_TRUE(row["Colour"].AsInt() >= 1 && row["Colour"].AsInt() <= 7) << atlas;
        ExpectPayable(row["Rewards"], groupId);
    }
    EXPECT_EQ(groups.size(), kGroups + 2U);
    // Most cards are common: the rare grades are what a player chases at the end.
    EXPECT_GT(grades[1] + grades[2], grades[4] + grades[5]);
    EXPECT_LT(grades[5], grades[1]);
}

// A card minified in the game samples the sheet around it too, so nothing of a picture may lie in the gaps between
// them: a card's rounded corners would fill with its neighbour's ground.
TEST_P(CardAlbums, NoPictureSpillsIntoTheGapsOfItsSheet) {
    const Album& album = GetParam();
    // Counts the pixels that are not fully transparent on a frame around each picture. The frame's
    // corners are counted twice, which does no harm, as the result is only compared with 0.
    const auto spilt = [](const std::string& sheet, const std::vector<std::string>& pictures) {
        const Ref<Game::WebpAtlas> atlas = WebpAtlasManager::Instance().CreateAtlas(sheet, AtlasGroupType::Card);
        const std::optional<PixelRect> size = Webp::ReadSize(atlas->WebpFile->Bytes);
        const Bitmap pixels = Webp::Decode(atlas->WebpFile->Bytes, size->width, size->height);
        // The decoded rows count from the sheet's bottom, as its pictures' areas do.
        const auto alpha = [&pixels](int x, int y) {
            // The frame of a picture at the sheet's edge lies partly outside the bitmap; those
            // places count as transparent.
            const bool inside = x >= 0 && y >= 0 && x < pixels.width && y < pixels.height;
            return inside ? pixels.At(x, y)[3] : 0;
        };
        constexpr int kRing = 2;
        int count = 0;
        for (const std::string& picture : pictures) {
            const Rect area = atlas->GetSpriteRect(sheet + "-" + picture);
            // The area's max is exclusive. An area from x 10 to 20 holds pixels 10 to 19, so the
            // frame runs at x 8 and x 21, and the pixel right beside the picture is not looked at.
            const int left = static_cast<int>(area.min.x) - kRing;
            const int right = static_cast<int>(area.max.x) - 1 + kRing;
            const int bottom = static_cast<int>(area.min.y) - kRing;
            const int top = static_cast<int>(area.max.y) - 1 + kRing;
            for (int x = left; x <= right; ++x) {
                count += (alpha(x, bottom) > 0) + (alpha(x, top) > 0);
            }
            for (int y = bottom; y <= top; ++y) {
                count += (alpha(left, y) > 0) + (alpha(right, y) > 0);
            }
        }
        WebpAtlasManager::Instance().ReleaseAtlasRef(sheet, true);
        return count;
    };
    std::vector<std::string> groups;
    const JsonData rows = Rows(album);
    for (const JsonData& row : rows.AsArray()) {
        // Only these groups have a sheet of their own. Their names are kept, because the main
        // sheet holds one picture per group.
        if (const int group = row["GroupId"].AsInt(); group >= 1 && group <= kGroups) {
            const std::string sheet = album.theme + "Atlas" + std::to_string(group);
            EXPECT_EQ(spilt(sheet, SplitNames(row["CardName"].AsString())), 0) << sheet;
            groups.push_back(row["GroupName"].AsString());
        }
    }
    EXPECT_EQ(spilt(album.theme + "MainAtlas", groups), 0);
}

TEST_P(CardAlbums, LaterGroupsPayMore) {
    int previous = 0;
    const JsonData rows = Rows(GetParam());
    for (const JsonData& row : rows.AsArray()) {
        if (const int groupId = row["GroupId"].AsInt(); groupId <= kGroups) {
            // The second entry is the amount of the first reward. An equal amount passes, a
            // smaller one fails, and the rows are compared in the order of the table.
            const int coins = row["Rewards"][1].AsInt();
            EXPECT_GE(coins, previous) << "group " << groupId;
            previous = coins;
        }
    }
}

// The theme becomes the end of the test's name, as in LaterGroupsPayMore/Asia, so it must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(, CardAlbums, testing::ValuesIn(kAlbums), [](const auto& info) { return info.param.theme; });

TEST(CardPacks, EveryGradeHasItsPicture) {
    const Driver game;
    for (int stars = 1; stars <= 5; ++stars) {
        const std::string key = "CardCollection/CardCommon/card_icon0" + std::to_string(stars) + ".bytes";
        EXPECT_TRUE(DataAsset::Load(key)) << key;
    }
}

}  // namespace
}  // namespace Playtest
