/*
 * Checks drawing by its pixels: a test builds a small scene, shoots a frame and reads the colour
 * at chosen points, with the centre at {0, 0}. Flat coloured squares make it plain which renderer
 * won a pixel. Sorting, masks, materials and clipping come first, then the sharing and early
 * decoding of pictures, then text. The last tests look at text layouts directly, without drawing
 * them.
 */
#include "engine/app/Application.h"
#include "engine/render/Pictures.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Webp.h"
#include "engine/render/shapes/LineRenderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "support/DrawingTest.h"

namespace Game {
namespace {

constexpr uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

using Rendering = DrawingTest;

// Makes a square of 1.8 units around its position, wide enough to cover the centre and the points
// half a unit away that the tests sample. Squares with the same order and depth are stacked as
// they were made, the later on top.
Ref<SpriteRenderer> AddSquare(uint32_t color, int order = 0, const Ref<GameObject>& parent = nullptr) {
    const auto square = GameObject::Create("Square", parent)->Add<SpriteRenderer>();
    square->SetSprite(Sprite::White());
    square->DrawMode = SpriteDrawMode::Sliced;
    square->SetSize(Vec2(1.8f));
    square->SetColor(Color::Hex(color));
    square->SetSortingOrder(order);
    return square;
}

TEST_F(Rendering, SortsByLayerThenOrderThenDepthWithGroupsAsOne) {
    const auto group = GameObject::Create("Group")->Add<SortingGroup>();
    const auto red = AddSquare(kRed, 1);
    // The 100 counts only inside the group. Against the other squares the group's own order
    // counts, so green stays below their 1 until the group is given 2.
    AddSquare(kGreen, 100, group->Node());
    const auto blue = AddSquare(kBlue, 1);
    EXPECT_EQ(ColorAt(Shoot(), {}), kBlue);
    // With layer and order equal, the depth decides: at -1 red is nearer and covers blue, though
    // it was made first.
    red->Node().SetPosition(Vec3(0, 0, -1));
    EXPECT_EQ(ColorAt(Shoot(), {}), kRed);
    group->SetSortingOrder(2);
    EXPECT_EQ(ColorAt(Shoot(), {}), kGreen);
    // The layer is compared before the order, so blue now beats the group's 2 with its own order
    // of 1.
    blue->SetSortingLayerName("TopLayer");
    EXPECT_EQ(ColorAt(Shoot(), {}), kBlue);
}

TEST_F(Rendering, MasksReachTheirRangeAndLeaveNothingBehind) {
    const auto mask = GameObject::Create("Mask")->Add<SpriteMask>();
    mask->SetSprite(Sprite::Whole(Texture::White(), Vec2(0.5f), 8));
    mask->IsCustomRangeActive = true;
    // The front order belongs to the range: green at 2 is still masked and leaves the centre to
    // red. Blue at 3 is beyond the mask's reach, so it has no inside to be visible in and is not
    // drawn at all.
    mask->FrontSortingOrder = 2;
    AddSquare(kRed, 1)->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    AddSquare(kGreen, 2)->MaskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    AddSquare(kBlue, 3)->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    const Bitmap frame = Shoot();
    EXPECT_EQ(ColorAt(frame, {}), kRed);
    EXPECT_EQ(ColorAt(frame, {0.5f, 0}), kGreen);
}

TEST_F(Rendering, MaterialsShadeTheirOwnRendererOnly) {
    // Each case sets one property of a shader and names a point that must keep the square's red
    // and one that must show the black background.
    const struct {
        const char* shader;
        const char* property;
        float value;
        Vec2 shown, hidden;
    } cases[] = {
        {"RadialFill", "_FillAmount", 0.25f, {-0.5f, 0.5f}, {0.5f, 0.5f}},
        {"LevelFill", "_Height", 0.5f, {0, -0.5f}, {0, 0.5f}},
        {"DissolveLeft", "_Progress", 0.5f, {0.5f, 0}, {-0.5f, 0}},
    };
    const auto square = AddSquare(kRed);
    for (const auto& [shader, property, value, shown, hidden] : cases) {
        SCOPED_TRACE(shader);
        square->SetMaterial(Material::Load(shader));
        square->GetMaterial()->SetFloat(property, value);
        const Bitmap frame = Shoot();
        EXPECT_EQ(ColorAt(frame, shown), kRed);
        EXPECT_EQ(ColorAt(frame, hidden), kBlack);
        // Setting the value through the renderer must not reach the material that others load
        // under the same name, which still reads 0.
        EXPECT_EQ(Material::Load(shader)->GetFloat(property), 0);
    }
    // The red square still wears the last case's material, which leaves only its right half. The
    // point at x 0.5 is therefore where green can be added to red.
    AddSquare(kGreen, 1)->SetMaterial(Material::Load("Additive"));
    EXPECT_EQ(ColorAt(Shoot(), {0.5f, 0}), kRed | kGreen);
}

TEST_F(Rendering, TheViewportClipsALine) {
    const auto line = GameObject::Create("Line")->Add<LineRenderer>();
    line->Positions = {{-5, 0, 0}, {5, 0, 0}};
    // The viewport keeps the middle half of the width. The line runs well past it, so it is seen
    // at x 0.4 but cut off at 0.6; at y 0.6 the point is simply outside the line's thickness.
    _camera->Viewport = {{0.25f, 0}, {0.75f, 1}};
    const Bitmap frame = Shoot();
    EXPECT_EQ(ColorAt(frame, {0.4f, 0.4f}), kWhite);
    EXPECT_EQ(ColorAt(frame, {0.4f, 0.6f}), kBlack);
    EXPECT_EQ(ColorAt(frame, {0.6f, 0.4f}), kBlack);
}

TEST_F(Rendering, HundredsOfPicturesShareOneDrawCallAndDecodeOnce) {
    int decodes = 0;
    for (int i = 0; i < 300; ++i) {
        AddSquare(kWhite)->SetSprite(Sprite::Whole(Texture::Create(128, 128, [&](int width, int height) {
            ++decodes;
            return Texture::White()->Read().Extract({0, 0, width, height});
        })));
    }
    // A step runs the world without drawing. Pictures are decoded only when a frame needs them, so
    // the count is still 0.
    Step();
    EXPECT_EQ(decodes, 0);
    Shoot();
    // The second frame must use what the first decoded, leaving the count at 300. One draw call
    // for 300 separate textures also means that they cannot each be bound on their own.
    EXPECT_EQ(ColorAt(Shoot(), {}), kWhite);
    EXPECT_EQ(decodes, 300);
    EXPECT_EQ(Global<FrameRenderer>().DrawCalls(), 1);
}

TEST_F(Rendering, TheFirstFramesPicturesAreDecodedAheadAndDrawnAsIfDecodedAtTheirDraw) {
    constexpr std::string_view kKey = "Splash/splash_bg.bytes";
    std::map<std::string, int> reads;
    const auto shelf = Application::ReadAhead([&](const std::string& path) -> std::optional<std::string> {
        ++reads[path];
        std::ifstream file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "catalogue" / path);
        return (std::ostringstream() << file.rdbuf()).str();
    });
    EXPECT_EQ(reads[std::string(kKey)], 1);
    ASSERT_TRUE(Catalogue::Open(shelf));
    // The first scene loads before the first frame is drawn.
    Catalogue::ReleaseUnused();
    // Drawn at a tenth of its size, it shows its smallest levels, which were made ahead too.
    const auto show = [](const SpritePtr& sprite) {
        const auto title = GameObject::Create("Title")->Add<SpriteRenderer>();
        title->SetSprite(sprite);
        title->Node().SetLocalScale(0.1f);
        const Bitmap frame = Shoot();
        // Destroyed at once, so that the next frame shows its own sprite alone.
        title->Node().DestroyNow();
        return frame;
    };
    const Bitmap ahead = show(Pictures::Get("splash_bg"));
    // Still one read: the picture came from what was read ahead, not from the file again.
    EXPECT_EQ(reads[std::string(kKey)], 1);
    // The same picture with nothing prepared: it is loaded and decoded when drawn, which accounts
    // for the second read.
    const Bitmap atDraw = show(Sprite::Whole(Texture::Create(
        1080, 2340, [&](int width, int height) { return Webp::Decode(DataAsset::Load(kKey)->Bytes, width, height); })));
    EXPECT_EQ(reads[std::string(kKey)], 2);
    // Without this, two empty frames would pass as equal.
    EXPECT_NE(ColorAt(ahead, {}), kBlack);
    EXPECT_EQ(ahead.bytes, atDraw.bytes);
}

TEST_F(Rendering, TextHasItsTaggedColourInsideItsOutline) {
    const auto text = GameObject::Create("Text")->Add<TextMesh>();
    text->SetText("<color=#FF0000>I</color>");
    text->FontSize = 150;
    // The tag colours only the fill. From the centre outwards the samples meet the red stem, the
    // blue outline and then the background.
    text->Paint = {.outlineColor = Color::Hex(kBlue), .outlineWidth = 20};
    const Bitmap frame = Shoot();
    EXPECT_EQ(ColorAt(frame, {}), kRed);
    EXPECT_EQ(ColorAt(frame, {0.22f, 0}), kBlue);
    EXPECT_EQ(ColorAt(frame, {0.45f, 0}), kBlack);
}

TEST_F(Rendering, TextStaysWhereItWasWhenTheGlyphAtlasGrows) {
    const auto text = GameObject::Create("Text")->Add<TextMesh>();
    text->SetText("<color=#FF0000>I</color>");
    text->FontSize = 150;
    text->Paint = {.outlineColor = Color::Hex(kBlue), .outlineWidth = 20};
    Shoot();
    const int firstHeight = Global<GlyphAtlas>().GetTexture()->Height();
    std::u32string many;
    // These ranges hold 94, 191 and 256 characters, enough new glyphs to make the atlas taller.
    // The first text was laid out against the smaller atlas, so positions kept as a share of the
    // old height would now point at other glyphs.
    for (const auto [first, last] : {std::pair(U'!', U'~'), {U'\u00C0', U'\u017E'}, {U'\u0400', U'\u04FF'}}) {
        for (char32_t letter = first; letter <= last; ++letter) {
            many += letter;
        }
    }
    const auto crowd = GameObject::Create("Crowd")->Add<TextMesh>();
    crowd->SetText(Strings::ToUtf8(many));
    crowd->FontSize = 1;
    Shoot();
    // If the atlas had not grown, the checks below would prove nothing.
    ASSERT_GT(Global<GlyphAtlas>().GetTexture()->Height(), firstHeight);

    // Hides the crowd, whose letters could otherwise cover the sampled points.
    crowd->Node().SetActive(false);
    const Bitmap frame = Shoot();
    EXPECT_EQ(ColorAt(frame, {}), kRed);
    EXPECT_EQ(ColorAt(frame, {0.22f, 0}), kBlue);
    EXPECT_EQ(ColorAt(frame, {0.45f, 0}), kBlack);
}

// The bake keeps only the ideographs and syllables that the content uses, which are those of the languages' names.
TEST_F(Rendering, EveryScriptFindsItsGlyphsAndWrapsInsideItsBox) {
    for (const char* text : {"Collect all the stars", "Собери все звёзды", "Thu thập tất cả ngôi sao",
                             "简体中文繁體中文", "にほんごの日本語です", "한국어 한국어 한국어", "เก็บดาวให้ครบทุกดวง"}) {
        SCOPED_TRACE(text);
        // Several of these texts have no spaces at all, so fitting a width of 200 on more than one
        // line needs breaks between characters or words that no space marks.
        const TextLayout layout(text, {}, {Vec2(0), Vec2(200)});
        EXPECT_GT(layout.LineCount(), 1);
        EXPECT_LE(layout.Size().x, 201);
        // Glyph 0 is what a font gives for a character it does not have.
        EXPECT_EQ(std::ranges::count(layout.Glyphs(), 0u, &TextLayout::Glyph::id), 0);
    }
}

TEST_F(Rendering, BestFitShrinksRatherThanSplittingAWord) {
    const TextLayout layout("Congratulations", {.bestFit = true, .maxSize = 80}, {Vec2(0), Vec2(300)});
    EXPECT_EQ(layout.LineCount(), 1);
    // The word must also fill the box: a width between 289 and 301 shows that it was shrunk no
    // further than needed.
    EXPECT_NEAR(layout.Size().x, 295, 6);
}

// A line that is not to wrap takes a second one where its box is high enough, rather than shrink to half its size; a
// box with no room for two, or a text with no place to break, keeps it on one, as does one that would be hardly larger
// on two; none takes a third.
TEST_F(Rendering, BestFitBreaksALongLineOnceWhereItsBoxHasRoomForTwo) {
    struct Case {
        const char* Text;
        Vec2 Box;
        int Lines;
    };
    constexpr const char* kRussian = "Пройди с первой попытки — получишь 3 волшебные палочки!";
    const Case cases[] = {
        {kRussian, {800, 80}, 2},
        {"Win at the first try for 3 magic sticks!", {800, 80}, 1},
        {kRussian, {800, 50}, 1},
        // A caption would gain a point or two on two lines, and breaks where its neighbours do not.
        {"Римские каникулы", {260, 66}, 1},
        {"Пройди с первой попытки, получишь 3 волшебные палочки и ещё немного монет!", {800, 200}, 2},
        {"12345678901234567890", {300, 200}, 1},
    };
    // Wrapping is off, so a second line can only come from the best fit, which may choose sizes
    // from 24 to 48.
    const TextStyle style{.size = 48, .wrap = false, .bestFit = true, .minSize = 24, .maxSize = 48};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} in {}x{}", test.Text, test.Box.x, test.Box.y));
        const TextLayout layout(test.Text, style, {Vec2(0), test.Box});
        EXPECT_EQ(layout.LineCount(), test.Lines);
        EXPECT_LE(layout.Size().x, test.Box.x * 1.01f);
        EXPECT_LE(layout.Size().y, test.Box.y * 1.01f);
        if (test.Lines == 2) {
            // The size at which the text would just fit the box on one line. If it measured 1200
            // at size 48, a box of 800 would allow 32, and the two lines would have to be larger
            // than 36.
            const float onOneLine = style.size * test.Box.x / TextLayout::Measure(test.Text, style).x;
            EXPECT_GT(layout.FontSize(), onOneLine + 4) << "it was shrunk on one line";
        }
    }
}

}  // namespace
}  // namespace Game
