/*
 * Checks which sprite a piece's picture shows and whether that sprite is still packed in the
 * shared Game atlas. Make builds a picture on a sprite renderer or a UI image, the tests change
 * its item, look or visibility, and ShownName and Packed read the two results. The tests tell the
 * number of uses from outside: a picture stays packed while one use is left and goes with the
 * last. The atlas and the list of last used producers outlive a single picture, so the fixture
 * resets both before each test.
 */
#include "assets/atlases/DynamicAtlasMgr.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "merge/state/MergeHelper.h"
#include "merge/view/ChessWebpImage.h"
#include "merge/view/ChessWebpRenderer.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

constexpr int kCroissant = 300305;
/// A producer whose look follows its taps.
constexpr int kOlivePot = 201001;
/// The olive pot's first product.
constexpr int kOlive = 302301;
/// A box with an opened look.
constexpr int kTreasure = 101401;

class ChessPictureTest : public MergeTest {
protected:
    // A producer left in the list would keep its products packed after release, and a texture left
    // in the atlas would make Packed true before a test has shown anything.
    ChessPictureTest() {
        DataManager::GetMergeData().LastProductList.clear();
        DynamicAtlasMgr::Instance().DestroyAtlas(DynamicAtlasType::Game);
    }

    /// A picture on an object that is made inactive, given its fields, then shown.
    template <class Picture>
    Ref<Picture> Make(std::string_view releaseType = "None", int chessId = -1) {
        const Ref<GameObject> node = GameObject::CreateRect("Picture");
        node->SetActive(false);
        // The component that draws is added before the picture: a SpriteRenderer for
        // ChessWebpRenderer, an Image otherwise. ShownName later reads the sprite from that same
        // component.
        if constexpr (std::is_same_v<Picture, ChessWebpRenderer>) {
            node->Add<SpriteRenderer>();
        } else {
            node->Add<Image>();
        }
        const Ref<Picture> picture = node->Add<Picture>();
        const Fields fields(*picture);
        fields.Read("releaseType", JsonData(std::string(releaseType)), {*node, *node});
        fields.Read("chessId", JsonData(chessId), {*node, *node});
        // Activation comes after both fields are set, so a picture made with an item id can show
        // it at once, as the release type test expects of "None" and "Destroy".
        node->SetActive(true);
        return picture;
    }

    // Cuts a key down to its file name: "Merge/ChessIcon/1021/battery1.bytes" gives "battery1".
    // With no slash, npos + 1 wraps to 0 and nothing is cut from the front; with no dot, the rest
    // is kept whole.
    static std::string NameOf(std::string_view key) {
        key.remove_prefix(key.rfind('/') + 1);
        return std::string(key.substr(0, key.rfind('.')));
    }
    // Asks by the bare name, so keys that differ only in folder or extension give the same answer.
    static bool Packed(const std::string& key) {
        return DynamicAtlasMgr::Instance().GetDynamicAtlasByType(DynamicAtlasType::Game).HasTexture(NameOf(key));
    }
    static std::string Plain(int chessId) { return MergeHelper::GetSpritePathById(chessId); }
    static std::string ShownName(const ChessPicture& picture) {
        // The pointer cast gives null for a picture that is not a renderer, which is then taken as
        // an image; the reference cast throws for any other kind. A picture without a sprite
        // answers with an empty name.
        const auto* renderer = dynamic_cast<const ChessWebpRenderer*>(&picture);
        const SpritePtr& shown = renderer ? renderer->GetSpriteRenderer()->GetSprite()
                                          : dynamic_cast<const ChessWebpImage&>(picture).GetImage()->GetSprite();
        return shown ? shown->name : std::string();
    }
};

TEST_F(ChessPictureTest, ItemsOfOneKindShareOnePackedPictureUntilTheLastGivesItBack) {
    const Ref<ChessWebpImage> first = Make<ChessWebpImage>();
    const Ref<ChessWebpImage> second = Make<ChessWebpImage>();
    first->SetChessId(kCroissant);
    second->SetChessId(kCroissant);
    ASSERT_TRUE(first->GetImage()->GetSprite());
    EXPECT_EQ(first->GetImage()->GetSprite(), second->GetImage()->GetSprite());
    // The croissant has two uses here, and these updates must add none. Then the first picture's
    // move to the pot leaves one, and the second's release leaves zero; an extra use would keep it
    // packed at that check.
    first->UpdateSprite();
    first->UpdateSprite();
    EXPECT_EQ(ShownName(*first), NameOf(Plain(kCroissant))) << "an update while a picture shows changes nothing";

    first->SetChessId(kOlivePot);
    EXPECT_EQ(ShownName(*first), NameOf(Plain(kOlivePot)));
    EXPECT_TRUE(Packed(Plain(kCroissant))) << "the second still shows it";
    second->ReleaseSprite();
    EXPECT_FALSE(second->GetImage()->GetSprite());
    EXPECT_FALSE(Packed(Plain(kCroissant))) << "two updates in a row counted one use";
    first->ReleaseSprite();
    EXPECT_FALSE(Packed(Plain(kOlivePot)));
}

TEST_F(ChessPictureTest, EachLookHasItsPictureAndShowingAgainShowsThePlainOne) {
    const Ref<ChessWebpRenderer> picture = Make<ChessWebpRenderer>();
    picture->SetChessId(kOlivePot, 0);
    EXPECT_EQ(ShownName(*picture), NameOf(Plain(kOlivePot))) << "phase 0 is the plain look";

    // The rows run in order on one picture, each starting from the plain look that the previous
    // row's hiding and showing left. Each setter must lead to the sprite named by its key.
    const struct {
        std::function<void()> set;
        std::string key;
    } looks[] = {
        {[&] { picture->SetChessId(kOlivePot, 2); }, MergeHelper::GetSpritePathByPhase(kOlivePot, 2)},
        {[&] { picture->SetOpenJboxChessId(kTreasure); }, MergeHelper::GetSpritePathByOpenJBox(kTreasure)},
        {[&] {
             picture->UpdateSprite();
             // An update does nothing while a picture shows, so the plain one is released before
             // the update with a path of its own.
             picture->ReleaseSprite();
             picture->UpdateSprite("Merge/ChessIcon/1021/battery1.bytes");
         },
         "Merge/ChessIcon/1021/battery1.bytes"},
    };
    for (const auto& look : looks) {
        look.set();
        ASSERT_EQ(ShownName(*picture), NameOf(look.key));
        picture->Node().SetActive(false);
        EXPECT_FALSE(Packed(look.key)) << look.key;
        picture->Node().SetActive(true);
        // The id is read from the picture because the rows set different items; the special look
        // must not come back with it.
        EXPECT_EQ(ShownName(*picture), NameOf(Plain(picture->ChessId()))) << look.key;
        EXPECT_FALSE(Packed(look.key)) << look.key;
    }
}

TEST_F(ChessPictureTest, TheReleaseTypeSaysWhenThePictureIsGivenBack) {
    const struct {
        std::string_view type;
        bool shownWhenMade, packedAfterHiding, packedAfterDestruction;
    } cases[] = {
        {"None", true, false, false},
        {"Destroy", true, true, false},
        {"NoRelease", false, true, true},
    };
    for (const auto& each : cases) {
        const Ref<ChessWebpRenderer> picture = Make<ChessWebpRenderer>(each.type, kCroissant);
        EXPECT_EQ(Packed(Plain(kCroissant)), each.shownWhenMade) << each.type;
        // "NoRelease" shows nothing when made, so this call gives it its picture. For the other
        // two it repeats the item already shown, and "None" must still be unpacked after one
        // hiding.
        picture->SetChessId(kCroissant);
        picture->Node().SetActive(false);
        EXPECT_EQ(Packed(Plain(kCroissant)), each.packedAfterHiding) << each.type;
        picture->Node().DestroyNow();
        EXPECT_EQ(Packed(Plain(kCroissant)), each.packedAfterDestruction) << each.type;
        // The "NoRelease" row ends with its picture packed even after destruction, so the atlas is
        // dropped by hand to leave none of it behind.
        DynamicAtlasMgr::Instance().DestroyAtlas(DynamicAtlasType::Game);
    }
}

TEST_F(ChessPictureTest, TheItemsOfAProducerUsedLatelyKeepTheirPictureOnTheBoard) {
    DataManager::GetMergeData().LastProductList = {kOlivePot};
    // The rest depends on the olive counting as a product of the listed pot; otherwise its release
    // would unpack it as usual.
    ASSERT_TRUE(DataManager::GetMergeData().IsInLastProductList(kOlive));
    const Ref<ChessWebpRenderer> onBoard = Make<ChessWebpRenderer>();
    onBoard->SetChessId(kOlive);
    onBoard->ReleaseSprite();
    EXPECT_FALSE(onBoard->GetSpriteRenderer()->GetSprite());
    EXPECT_TRUE(Packed(Plain(kOlive))) << "the use is kept for the producer's next item";

    const Ref<ChessWebpImage> listed = Make<ChessWebpImage>();
    listed->SetChessId(kOlive, 2);
    EXPECT_FALSE(listed->GetImage()->GetSprite()) << "no look by phase";
    listed->SetChessId(kOlive);
    EXPECT_EQ(ShownName(*listed), NameOf(Plain(kOlive))) << "an image gives its use back as usual";
    listed->ReleaseSprite();
    onBoard->SetChessId(kOlive);
    // One use was kept by the first release, and the image has taken and returned its own. The
    // board picture now holds a second, and with the list empty its release returns that one: 1 +
    // 1 - 1 leaves 1, so the olive stays packed.
    DataManager::GetMergeData().LastProductList.clear();
    onBoard->ReleaseSprite();
    EXPECT_TRUE(Packed(Plain(kOlive))) << "the use kept before is still counted";
}

TEST_F(ChessPictureTest, OnTheBoardTheItemsThatAMergeUsesUpGiveTheirPictureBack) {
    constexpr int kTag = 300101;
    Enter({{30, kTag}, {31, kTag}});
    // Counts the pictures on show by their plain path, so the test sees both the pictures' own
    // state and, through Packed, the atlas's.
    const auto shownBy = [](int chessId) {
        return std::ranges::count_if(World::FindAll<ChessPicture>(Search::All),
                                     [&](const Ref<ChessPicture>& each) { return each->IsShowing(Plain(chessId)); });
    };
    ASSERT_EQ(shownBy(kTag), 2);
    EXPECT_TRUE(Packed(Plain(kTag)));
    Drag(30, 31);
    // Dropping 300101 on its twin must leave 300102 in cell 31; without that merge the checks
    // below would say nothing about used up items.
    ASSERT_EQ(At(31), kTag + 1);
    EXPECT_EQ(shownBy(kTag), 0);
    EXPECT_FALSE(Packed(Plain(kTag))) << "each item gave its use back";
    EXPECT_TRUE(Packed(Plain(kTag + 1)));
}

}  // namespace
}  // namespace Game
