/*
 * Writes a bitmap to a PNG file with libpng's simplified interface, throwing with its message on
 * failure.
 */
#include "host/desktop/Png.h"

#include <png.h>

#include <stdexcept>

namespace Host {

void WritePng(const std::string& path, const Engine::Bitmap& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = pixels.width;
    image.height = pixels.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A negative stride tells libpng that the bottom row comes first in memory: 640 RGBA pixels
    // give -2560.
    const int bottomUpStride = -pixels.width * pixels.PixelSize();
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.bytes.data(), bottomUpStride, nullptr)) {
        throw std::runtime_error("cannot write " + path + ": " + image.message);
    }
}

}  // namespace Host
