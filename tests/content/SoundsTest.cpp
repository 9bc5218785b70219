/*
 * Checks that the files which the sound effects and background music resolve to exist in the baked
 * catalogue. Both halves ask SoundManager for a key and look it up in a set built from the
 * catalogue's paths; effects must also lie in the folder that FolderOf derives from their number.
 */
#include <gtest/gtest.h>

#include "assets/sound/SoundManager.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using Game::SoundEffect;
using Game::SoundManager;

/// The folder below "Audio/Sounds/" that each run of effects keeps its clips in.
std::string FolderOf(SoundEffect effect) {
    // The ranges are inclusive and leave gaps that fall through to "Common": 7 lies between 3 to 6
    // and 8 to 12, so it belongs there, while 8 gives "Build".
    const int value = ToInt(effect);
    const auto within = [&](int first, int last) { return value >= first && value <= last; };
    if (within(3, 6) || within(8, 12)) {
        return "Build";
    }
    if (within(28, 40)) {
        return "Effect";
    }
    if (within(50, 79) || within(112, 113) || within(122, 168)) {
        return "Element";
    }
    if (within(169, 184)) {
        return "Merge";
    }
    return within(185, 191) ? "Help" : "Common";
}

TEST(Content, EverySoundTheGameAsksForIsBaked) {
    Driver game;
    const std::vector<std::string>& paths = Catalogue::Paths();
    const std::set<std::string> baked(paths.begin(), paths.end());
    int silent = 0;
    for (const SoundEffect effect : EnumValues<SoundEffect>()) {
        const std::string key = SoundManager::FileWithSoundEffect(effect);
        if (key.empty()) {
            // An empty key is counted, not failed, so an effect that loses its file shows up only
            // in the total below.
            ++silent;
            continue;
        }
        EXPECT_TRUE(baked.contains(key)) << EnumName(effect) << " asks for " << key;
        EXPECT_TRUE(key.starts_with("Audio/Sounds/" + FolderOf(effect) + "/")) << EnumName(effect) << ": " << key;
    }
    // None, and the effects that are meant to play nothing.
    EXPECT_EQ(silent, 29);
    for (const Game::SoundBackground music : EnumValues<Game::SoundBackground>()) {
        const std::string key = SoundManager::FileWithSoundBackground(music);
        EXPECT_EQ(key.empty(), music == Game::SoundBackground::None) << EnumName(music);
        EXPECT_TRUE(key.empty() || baked.contains(key)) << EnumName(music) << " asks for " << key;
    }
}

}  // namespace
}  // namespace Playtest
