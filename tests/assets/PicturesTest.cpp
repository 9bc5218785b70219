/*
 * Takes encoded pictures along the ways they reach the screen: a texture pool, a cache for raw
 * images, dynamic atlas pages and a ready-made atlas. Results are judged by who still holds a
 * picture, by how often a texture was uploaded and by drawn pixels. The pool, the cache and the
 * atlases are reached through shared instances, so the order of taking and giving back decides
 * what each check sees. Components such as WebpRenderer and DynamicWebpRenderer give their picture
 * back when their object is switched off.
 */
#include "assets/atlases/DynamicImageSprite.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "assets/atlases/components/AtlasUV.h"
#include "assets/atlases/components/DynamicRoomRenderer.h"
#include "assets/atlases/components/DynamicWebpImage.h"
#include "assets/atlases/components/DynmaicWebpImageGroup.h"
#include "assets/pictures/RegisterPictures.h"
#include "assets/pictures/TexturePoolManager.h"
#include "assets/pictures/components/WebpRenderer.h"
#include "assets/pictures/components/ZDRawImageWebp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiComponents.h"
#include "support/DrawingTest.h"

namespace Game {
namespace {

class PicturePipeline : public DrawingTest {
protected:
    // The node stays inactive until WebpFile is set, so that Source finds its picture when it is
    // enabled. The SpriteRenderer is added first because the sprite ends up there.
    template <class Source>
    Ref<GameObject> Show() {
        const Ref<GameObject> node = GameObject::Create("Picture");
        node->SetActive(false);
        node->Add<SpriteRenderer>();
        node->Add<Source>()->WebpFile = _file;
        node->SetActive(true);
        return node;
    }

    // pictures.json maps a picture's name to the key its data is loaded by, so the tests can speak
    // of pictures by name.
    static std::string KeyOf(const std::string& picture) {
        return JsonData::Parse(DataAsset::Load("pictures.json")->Bytes).value()[picture]["key"].AsString();
    }

    DataAssetPtr _file = DataAsset::Load(KeyOf("icon_coin"));
};

TEST_F(PicturePipeline, PagesPackLeftmostFirst) {
    DynamicAtlasPage page("Test", 0, 100, 100);
    // Finds a free area, takes it at once and returns the corner where the picture landed. The
    // index goes to Occupy unchecked, so the sizes used with it have to fit.
    const auto place = [&](int width, int height) {
        return page.Occupy(page.GetFreeAreaIndex(width, height, 4), width, height, 4).ToRect().min;
    };
    // -1 means that no free area takes the picture; any other result is an index for Occupy.
    EXPECT_EQ(page.GetFreeAreaIndex(97, 10, 4), -1);
    EXPECT_EQ(page.GetFreeAreaIndex(98, 10, 4), 0);
    EXPECT_EQ(place(30, 20), Vec2(0, 0));
    EXPECT_EQ(place(30, 20), Vec2(0, 24));
    // With a gap of 4 each, the first two pictures take x 0 to 34 down to y 48. The 52 rows left
    // below them cannot hold 60 + 4, so this one starts at x 34.
    EXPECT_EQ(place(60, 60), Vec2(34, 0));
    // Free areas may overlap: the strip from y 64 down spans the full width, and the one from y 48
    // down covers its left end as well.
    EXPECT_EQ(page.FreeAreasList(),
              (std::vector<IntegerRectangle>{{0, 64, 100, 36}, {0, 48, 34, 52}, {98, 0, 2, 100}}));
    // 96 + 4 is exactly the 100 of the lower strip, so a picture that fills an area to its edge is
    // accepted.
    EXPECT_EQ(place(96, 10), Vec2(0, 64));
}

TEST_F(PicturePipeline, ASharedTextureIsPooledUnderItsNameAfterItsLastUser) {
    WebpTexturesPool& shared = WebpTexturesPool::Instance();
    const TexturePtr texture = shared.GetTexture(_file, true);
    const Ref<GameObject> node = Show<WebpRenderer>();
    EXPECT_EQ(node->Get<SpriteRenderer>()->GetSprite()->texture, texture);
    // The texture has two users, this test and the renderer. Giving back the first returns false
    // because the second remains.
    EXPECT_FALSE(shared.ReleaseTexture(_file));
    node->SetActive(false);
    // Once the last user has gone, a lookup by name finds nothing, while asking with the file
    // returns the very same texture.
    EXPECT_EQ(shared.GetTexture(_file->Name), nullptr);
    EXPECT_EQ(shared.GetTexture(_file, true), texture);
    EXPECT_EQ(texture->ApplyCount(), 1) << "it was decoded again";
}

TEST_F(PicturePipeline, AnEmptyNameReleasesNothing) {
    WebpTexturesPool& shared = WebpTexturesPool::Instance();
    const auto nameless = std::make_shared<DataAsset>(DataAsset{.Name = "", .Bytes = _file->Bytes});
    ASSERT_NE(shared.GetTexture(nameless), nullptr);
    // A nameless picture is in use at this point, so a release that matched it would show in the
    // lookup that follows.
    EXPECT_FALSE(shared.ReleaseTexture(std::string()));
    EXPECT_NE(shared.GetTexture(std::string()), nullptr) << "the picture lost its user";
}

TEST_F(PicturePipeline, StoppingARawPictureStopsItsFade) {
    const Ref<ZDRawImageWebp> picture = GameObject::Create("Raw")->Add<ZDRawImageWebp>();
    Tween::Fade(picture->GetRawImage(), 0, 1);
    picture->StopAllActions();
    // Longer than the fade of one second, which would have brought the opacity to 0 had it gone
    // on.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(picture->Opacity(), 1);
}

TEST_F(PicturePipeline, RawPicturesOfOneKeyShareOneEntryTillTheLastGoes) {
    const std::string key = KeyOf("icon_coin");
    ZDWebpTextureCache& cache = ZDWebpTextureCache::Instance();
    const Ref<ZDRawImageWebp> first = GameObject::Create("First")->Add<ZDRawImageWebp>();
    const Ref<ZDRawImageWebp> second = GameObject::Create("Second")->Add<ZDRawImageWebp>();
    // Both loads are under way before either completes.
    first->ReloadWebpTexture(key);
    second->ReloadWebpTexture(key);
    StepSeconds(1);
    ASSERT_NE(first->GetRawImage().GetTexture(), nullptr);
    EXPECT_EQ(second->GetRawImage().GetTexture(), first->GetRawImage().GetTexture());
    EXPECT_FLOAT_EQ(second->Opacity(), 1) << "the second node stayed invisible";

    const WebpTexture2DPtr entry = cache.GetWebpTexture(key);
    ASSERT_NE(entry, nullptr);
    // Pairs with the lookup above, so that the count left is that of the two nodes alone.
    cache.UnloadWebpTexture(entry);
    EXPECT_EQ(entry->ResReference, 2);
    first->Node().Destroy();
    Step();
    EXPECT_EQ(entry->ResReference, 1);
    EXPECT_NE(entry->Texture, nullptr);
    second->Node().Destroy();
    Step();
    EXPECT_EQ(cache.GetWebpTexture(key), nullptr);
}

TEST_F(PicturePipeline, ABatchUploadsOnceAndTheAtlasShowsThePicture) {
    DynamicAtlas& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(DynamicAtlasType::View);
    const Texture& page = *atlas.Page1().GetTexture();
    // The page is shared, so uploads are compared with this starting count and not with a fixed
    // number.
    const int uploads = page.ApplyCount();
    Ref<GameObject> node;
    {
        // While this object lives, pictures enter the page without an upload. The end of its scope
        // brings a single one, which is why the node is declared outside.
        const DynamicAtlasDispose batch;
        node = Show<DynamicWebpRenderer>();
        EXPECT_EQ(page.ApplyCount(), uploads);
    }
    EXPECT_EQ(page.ApplyCount(), uploads + 1);
    EXPECT_NE(ColorAt(Shoot(), {}), 0u);
    node->SetActive(false);
    EXPECT_FALSE(atlas.HasUseAtlas());
}

TEST_F(PicturePipeline, ABoundImageHoldsOnePictureOfTheAtlasAtATime) {
    DynamicAtlas& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(DynamicAtlasType::View);
    const Ref<Image> image = GameObject::Create("Picture")->Add<Image>();
    const std::string coin = KeyOf("icon_coin");
    const std::string star = KeyOf("icon_star");
    {
        DynamicImageSprite binding(coin, DynamicAtlasType::View, image);
        const SpritePtr first = image->GetSprite();
        ASSERT_NE(first, nullptr);
        // Setting the sprite again must not take another share: UpdateSprite would then give back
        // too few, and the coin would stay in the atlas.
        binding.SetSprite();
        binding.SetSprite();
        EXPECT_EQ(image->GetSprite(), first);
        binding.UpdateSprite(star);
        EXPECT_NE(image->GetSprite(), first);
        EXPECT_FALSE(atlas.HasTexture(DataAsset::Load(coin)->Name)) << "the first picture is still held";
        // The share passes to the new object. Both are destroyed at the end of the scope, this one
        // first, and the emptied binding must have nothing left to give back.
        DynamicImageSprite moved = std::move(binding);
        EXPECT_TRUE(atlas.HasUseAtlas());
    }
    EXPECT_FALSE(atlas.HasUseAtlas());
}

TEST_F(PicturePipeline, AGroupGivesBackEachPictureOnceAndLeavesThoseHeldForGood) {
    // The recipe below names its components by type, and they have to be registered before
    // Instantiate can make them.
    RegisterUi();
    RegisterPictures();
    DynamicAtlas& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(DynamicAtlasType::View);
    const std::string coin = DataAsset::Load(KeyOf("icon_coin"))->Name;
    const std::string star = DataAsset::Load(KeyOf("icon_star"))->Name;
    // Doubled braces are fmt's escape for a literal brace; the single pairs take the name, the key
    // and the release type.
    const auto picture = [](const std::string& name, const std::string& key, const char* releaseType) {
        return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
            {{"type": "DynamicWebpImage", "webpFile": "{}", "releaseType": "{}"}}]}})",
                           name, key, releaseType);
    };
    const std::string recipe =
        fmt::format(R"({{"name": "Group", "components": [{{"type": "RectTransform"}},
            {{"type": "DynmaicWebpImageGroup", "imageGroup": ["Coin", "Kept"]}}], "children": [{}, {}]}})",
                    picture("Coin", KeyOf("icon_coin"), "None"), picture("Kept", KeyOf("icon_star"), "NoRelease"));
    const Ref<GameObject> group =
        Instantiate(std::make_shared<Template>("Group", *JsonData::Parse(recipe)), GameObject::Create("Canvas"));
    const Ref<Image> shown = group->Child<Image>("Coin");
    ASSERT_NE(shown->GetSprite(), nullptr);
    EXPECT_TRUE(atlas.HasTexture(star));

    // Switched off with its images, each gives its picture back once between them.
    group->SetActive(false);
    EXPECT_FALSE(atlas.HasTexture(coin));
    EXPECT_TRUE(atlas.HasTexture(star)) << "a picture held for good stays";
    group->SetActive(true);
    EXPECT_NE(shown->GetSprite(), nullptr);
    EXPECT_TRUE(atlas.HasTexture(coin));

    // With a second user of the same picture, the group alone gives back the image's share, and the image,
    // which goes on showing it, gives back nothing more as it goes.
    const Ref<GameObject> other = GameObject::Create("Other", GameObject::Create("Canvas"));
    other->Add<Image>();
    other->Add<DynamicWebpImage>()->WebpFile = DataAsset::Load(KeyOf("icon_coin"));
    other->Get<DynamicWebpImage>()->SetSprite();
    group->Get<DynmaicWebpImageGroup>()->Enable(false);
    EXPECT_NE(shown->GetSprite(), nullptr);
    group->Child("Coin")->SetActive(false);
    // Two shares of the coin became one when the group was disabled. Had the image given back
    // another as it went, none would be left and the atlas would have dropped the picture.
    EXPECT_TRUE(atlas.HasTexture(coin));
    other->SetActive(false);
    EXPECT_FALSE(atlas.HasTexture(coin));
}

TEST_F(PicturePipeline, ARoomPictureComesByItsKeyAndTheFirstToArriveStays) {
    const DynamicAtlas& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(DynamicAtlasType::Room1);
    const std::string coin = DataAsset::Load(KeyOf("icon_coin"))->Name;
    const Ref<GameObject> node = GameObject::Create("Room");
    node->SetActive(false);
    const Ref<SpriteRenderer> renderer = node->Add<SpriteRenderer>();
    const Ref<DynamicRoomRenderer> room = node->Add<DynamicRoomRenderer>();
    room->TextureFile = KeyOf("icon_coin");
    room->Size = {2, 1};
    node->SetActive(true);
    EXPECT_EQ(renderer->GetSprite(), nullptr) << "it loads as it starts";
    Step();
    const SpritePtr first = renderer->GetSprite();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, coin);
    EXPECT_EQ(first->pixelsPerUnit, kPixelsPerUnit);
    EXPECT_EQ(renderer->Size(), Vec2(2, 1));
    EXPECT_TRUE(atlas.HasTexture(coin));

    room->LoadSprite();
    EXPECT_EQ(renderer->GetSprite(), first);
    room->ClearSprite();
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    EXPECT_TRUE(atlas.HasTexture(coin)) << "clearing gives nothing back";
    // Unlike the first time, no frame has to pass: a component that has already started loads as
    // soon as it is enabled without a sprite.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_NE(renderer->GetSprite(), nullptr) << "enabled again without a picture, it loads again";

    const Ref<GameObject> empty = GameObject::Create("Empty");
    empty->Add<SpriteRenderer>();
    empty->Add<DynamicRoomRenderer>();
    // With no TextureFile set, neither the start nor being enabled again may load anything.
    Step();
    empty->SetActive(false);
    empty->SetActive(true);
    EXPECT_EQ(empty->Get<SpriteRenderer>()->GetSprite(), nullptr);
}

TEST_F(PicturePipeline, AnAtlasImageHandsItsOwnMaterialTheRectangleOfItsSprite) {
    RegisterPictures();
    WebpAtlasManager& atlases = WebpAtlasManager::Instance();
    const SpritePtr first = atlases.GetSprite("FrameAtlas", "FrameAtlas-avatar_bg_101");
    const SpritePtr second = atlases.GetSprite("FrameAtlas", "FrameAtlas-avatar_bg_106");
    ASSERT_TRUE(first && second);
    // Turns the sprite's rectangle from pixels into fractions of its texture, the form the
    // material gets: pixels 50 to 100 of 200 become 0.25 to 0.5.
    const auto rectOf = [](const SpritePtr& sprite) {
        const Vec2 size = sprite->texture->Size();
        return Vec4(sprite->rect.min / size, sprite->rect.max / size);
    };
    // Were the two rectangles equal, the last check could not tell a refreshed one from the old.
    ASSERT_NE(rectOf(first), rectOf(second));
    const MaterialPtr shared = Material::Load("FlowLight");
    const Ref<GameObject> node = GameObject::Create("Picture");
    node->SetActive(false);
    const Ref<Image> image = node->Add<Image>();
    image->SetSprite(first);
    image->SetMaterial(shared);
    const Ref<AtlasUV> uv = node->Add<AtlasUV>();
    uv->InitAtlasUV();
    EXPECT_EQ(image->GetMaterial(), shared) << "nothing while the object is inactive";

    node->SetActive(true);
    const MaterialPtr own = image->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->GetShader(), Shader::FlowLight);
    EXPECT_EQ(own->GetVector(AtlasUV::kUVRect), rectOf(first));
    // Other images may draw with the same shared material, so the rectangle goes into the image's
    // own copy and leaves this one untouched.
    EXPECT_EQ(shared->GetVector(AtlasUV::kUVRect), Vec4(0));

    image->SetSprite(second);
    // Being enabled again makes no second copy of the material. After a change of sprite,
    // ResetUVRect is the call that brings the rectangle up to date.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(image->GetMaterial(), own) << "handed over once";
    uv->ResetUVRect();
    EXPECT_EQ(image->GetMaterial()->GetVector(AtlasUV::kUVRect), rectOf(second));
    atlases.ReleaseAtlasRef("FrameAtlas", true);
}

TEST_F(PicturePipeline, DamagedDataFailsCleanly) {
    EXPECT_EQ(WebpUtil::NewSprite(std::make_shared<DataAsset>("Noise", "not a picture")), nullptr);
    const auto cut = std::make_shared<DataAsset>("Cut", _file->Bytes.substr(0, _file->Bytes.size() / 2));
    // The result is passed on unchecked: whether half a file yields a null sprite or an unreadable
    // one, SetSprite and the drawing have to cope, and the pixel stays 0.
    GameObject::Create("Cut")->Add<SpriteRenderer>()->SetSprite(WebpUtil::NewSprite(cut));
    EXPECT_EQ(ColorAt(Shoot(), {}), 0u);
}

}  // namespace
}  // namespace Game
