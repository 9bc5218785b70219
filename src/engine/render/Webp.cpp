/*
 * Converts between WebP data and premultiplied bitmaps. Decoding leaves flipping, scaling and
 * premultiplying to the library, which writes straight into the bitmap's memory; encoding turns
 * rows and colours back by hand into a copy first. Bad input and library failures come back as an
 * empty result.
 */
#include "engine/render/Webp.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <memory>

namespace Engine::Webp {

std::optional<PixelRect> ReadSize(std::string_view bytes) {
    PixelRect size;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &size.width, &size.height)) {
        return std::nullopt;
    }
    return size;
}

Bitmap Decode(std::string_view bytes, int width, int height) {
    const std::optional<PixelRect> size = ReadSize(bytes);
    WebPDecoderConfig config;
    if (!size || width <= 0 || height <= 0 || !WebPInitDecoderConfig(&config)) {
        return {};
    }
    Bitmap pixels(width, height);
    config.options.flip = 1;
    // Scaling is used only when the size asked for differs from the one in the header, as for a
    // 200 by 100 picture wanted at 100 by 50.
    config.options.use_scaling = size->width != width || size->height != height;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
    config.output.colorspace = MODE_rgbA;
    // The library fills the bitmap's own buffer, so that must already have its full size, and
    // WebPFreeDecBuffer below does not free it.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {pixels.bytes.data(), width * pixels.PixelSize(), pixels.bytes.size()};
    const VP8StatusCode status = WebPDecode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    return status == VP8_STATUS_OK ? std::move(pixels) : Bitmap();
}

std::string Encode(const Bitmap& pixels, std::optional<float> quality) {
    if (pixels.IsEmpty() || pixels.format != PixelFormat::Rgba) {
        return {};
    }
    // WebP takes straight colour, top row first; the bitmap holds premultiplied colour, bottom row first.
    constexpr int kChannels = 4;
    const int stride = pixels.width * kChannels;
    std::vector<uint8_t> straight(pixels.bytes.size());
    for (int y = 0; y < pixels.height; ++y) {
        const uint8_t* from = pixels.At(0, y);
        uint8_t* to = straight.data() + static_cast<size_t>(pixels.height - 1 - y) * stride;
        for (int x = 0; x < pixels.width; ++x, from += kChannels, to += kChannels) {
            const int alpha = from[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Divides the alpha out, rounded to nearest: 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128. The cap holds a channel that exceeds its alpha, and alpha 0 must not
                // reach the division.
                to[channel] =
                    alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255, (from[channel] * 255 + alpha / 2) / alpha));
            }
            to[3] = static_cast<uint8_t>(alpha);
        }
    }
    uint8_t* output = nullptr;
    const size_t size = quality ? WebPEncodeRGBA(straight.data(), pixels.width, pixels.height, stride,
                                                 std::clamp(*quality, 0.0f, 100.0f), &output)
                                : WebPEncodeLosslessRGBA(straight.data(), pixels.width, pixels.height, stride, &output);
    // The encoder allocates the output, which has to go back through WebPFree, even if building
    // the string throws. After a failure the pointer is still null and nothing is freed.
    const std::unique_ptr<uint8_t, void (*)(void*)> owned(output, &WebPFree);
    return size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(output), size);
}

}  // namespace Engine::Webp
