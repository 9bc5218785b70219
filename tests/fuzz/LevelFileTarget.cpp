#include "fuzz/FuzzTargets.h"
#include "match3/model/levelfile/LevelCfg.h"

namespace Game::Fuzz {

namespace {

constexpr int kLevelId = 1;

}  // namespace

/// A level file as the designers' tools or a damaged download may leave it. Whatever it holds, reading it gives a
/// level, and a level written out and read again is written out the same: saving a level unchanged changes nothing.
Finding LevelFile(std::string_view bytes) {
    const std::optional<JsonData> document = JsonData::Parse(bytes);
    if (!document) {
        return std::nullopt;
    }
    LevelCfg level(kLevelId, *document);
    (void)level.IsPlayable();
    const std::string written = level.CreateLevelCfgData().ToJson();

    const std::optional<JsonData> reread = JsonData::Parse(written);
    if (!reread) {
        return "a level was written as a document that does not parse: " + written;
    }
    const std::string rewritten = LevelCfg(kLevelId, *reread).CreateLevelCfgData().ToJson();
    if (rewritten != written) {
        return "a level read back from what it wrote writes otherwise " + Difference(written, rewritten);
    }
    return std::nullopt;
}

}  // namespace Game::Fuzz
