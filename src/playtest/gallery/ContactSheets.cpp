/*
 * Collects pictures and writes them out as one sheet when 21 are in hand, or earlier when `Finish`
 * is called.
 */
#include "playtest/gallery/ContactSheets.h"

#include "host/desktop/Png.h"

namespace Playtest {
namespace {

constexpr int kColumns = 7;
constexpr int kRows = 3;
constexpr int kPerSheet = kColumns * kRows;

}  // namespace

void ContactSheets::Add(Engine::Bitmap picture) {
    _pictures.push_back(std::move(picture));
    if (std::ssize(_pictures) == kPerSheet) {
        Finish();
    }
}

void ContactSheets::Finish() {
    if (_pictures.empty()) {
        return;
    }
    const int count = static_cast<int>(_pictures.size());
    const int width = _pictures.front().width;
    const int height = _pictures.front().height;
    // Rounds up, so 8 pictures take (8 + 6) / 7 = 2 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    Engine::Bitmap sheet(width * std::min(count, kColumns), height * rows);
    for (int i = 0; i < count; ++i) {
        // The first row gets the largest y: of 8 pictures, number 0 is pasted at y = height and
        // number 7 at y = 0.
        sheet.Paste(_pictures[i], i % kColumns * width, (rows - 1 - i / kColumns) * height);
    }
    Host::WritePng(fmt::format("{}_{}.png", _stem, ++_written), sheet);
    _pictures.clear();
}

}  // namespace Playtest
