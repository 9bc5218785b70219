/*
 * Opens a font from memory and serves it through two libraries: HarfBuzz shapes text and gives
 * metrics in font units, which are turned into ems, while FreeType looks up characters and draws
 * glyphs in pixels. Both work on the one face held in Handles, which also owns the bytes that the
 * face reads.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb-ot.h>

#include <cstddef>
#include <cstring>

namespace Engine {

struct Font::Handles {
    // FreeType does not copy a memory font, so the bytes must outlive the face; they do, as
    // members are destroyed after the destructor's body.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    ~Handles() {
        // The shaper refers to the face, and closing the library closes its faces, so the shaper
        // goes first. After a failed Open it is still null, which HarfBuzz accepts.
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    // The shaper keeps its default scale of one em in font units: with 2048 units to the em, 1024
    // gives 0.5.
    float Ems(hb_position_t units) const { return static_cast<float>(units) / face->units_per_EM; }
};

Font::Font(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Open(std::string bytes) {
    auto handles = std::make_unique<Handles>();
    handles->bytes = std::move(bytes);
    // Taken after the move, because moving a short string changes the address of its characters.
    const auto* data = reinterpret_cast<const FT_Byte*>(handles->bytes.data());
    if (FT_Init_FreeType(&handles->library) ||
        FT_New_Memory_Face(handles->library, data, std::ssize(handles->bytes), 0, &handles->face) ||
        !FT_IS_SCALABLE(handles->face)) {
        return nullptr;
    }
    hb_face_t* face = hb_ft_face_create_referenced(handles->face);
    handles->shaper = hb_font_create(face);
    // The shaper holds its own reference to the face, so this one can be given up.
    hb_face_destroy(face);
    return std::unique_ptr<Font>(new Font(std::move(handles)));
}

bool Font::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(_handles->face, character) != 0;
}

float Font::CapHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(_handles->shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return _handles->Ems(height);
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u16string_view text, size_t begin, size_t end) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text is passed with a range, so that letters outside it still affect joining and
    // clusters count from the start of the text, not from `begin`.
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    // Left unset, the language would come from the machine's locale. The direction comes from the script: a run of a
    // script written from the right (a folder's name in Arabic) comes out in the order in which it is read on the
    // line, left to right; every other script is written from the left.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is unset, so the language has to be set before.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          _handles->Ems(places[i].x_advance),
                          {_handles->Ems(places[i].x_offset), _handles->Ems(places[i].y_offset)}});
    }
    return glyphs;
}

Font::Raster Font::Rasterize(uint32_t glyph, int pixelsPerEm) const {
    FT_Face face = _handles->face;
    // This changes the size of the shared face, even though the method is const; shaping does not
    // notice, since it works in font units.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap coverage(static_cast<int>(source.width), static_cast<int>(source.rows), PixelFormat::Distance);
    for (int row = 0; row < coverage.height && coverage.width > 0; ++row) {
        // FreeType's first row is the top one and the bitmap's is the bottom one, so of 10 rows
        // row 0 goes to 9. Rows are stepped by the pitch, which may exceed the width.
        std::memcpy(coverage.At(0, coverage.height - 1 - row),
                    source.buffer + static_cast<ptrdiff_t>(row) * source.pitch, source.width);
    }
    // The top is measured up from the baseline: a top of 7 with 10 rows gives a bottom of -3,
    // below the line.
    return {std::move(coverage), face->glyph->bitmap_left, face->glyph->bitmap_top - static_cast<int>(source.rows)};
}

}  // namespace Engine
