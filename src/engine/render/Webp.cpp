#include "engine/render/Webp.h"

#include <webp/decode.h>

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
    config.options.use_scaling = size->width != width || size->height != height;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {pixels.bytes.data(), width * pixels.PixelSize(), pixels.bytes.size()};
    const VP8StatusCode status = WebPDecode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    return status == VP8_STATUS_OK ? std::move(pixels) : Bitmap();
}

}  // namespace Engine::Webp
