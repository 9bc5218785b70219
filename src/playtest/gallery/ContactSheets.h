#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace Playtest {

/// Lays pictures of one size out in rows, and writes "<stem>_1.png", "<stem>_2.png" and so on as the sheets fill.
class ContactSheets {
public:
    explicit ContactSheets(std::string stem) : _stem(std::move(stem)) {}

    void Add(Engine::Bitmap picture);
    /// Writes the sheet in hand, full or not.
    void Finish();

private:
    std::string _stem;
    std::vector<Engine::Bitmap> _pictures;
    int _written = 0;
};

}  // namespace Playtest
