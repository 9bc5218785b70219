/*
 * Plays effects and music through the sound manager on a silent audio host, then reads back what
 * was started and what still sounds. The fixture sets up a small catalogue of clips. The tests
 * move the clock by hand for the effects' repeat guard, and step the game for the music's fades.
 * Starts counts a record that keeps past voices, while Music looks only at living ones, so
 * together they tell a restart from a piece that goes on.
 */
#include <gtest/gtest.h>

#include "app/data/AppSettings.h"
#include "app/data/DataManager.h"
#include "assets/sound/SoundEngine.h"
#include "assets/sound/SoundManager.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

// Clips are named by their keys, without the extension.
constexpr const char* kSwap = "Audio/Sounds/Common/swap";
constexpr const char* kMain = "Audio/Bgm/main";
constexpr const char* kGame = "Audio/Bgm/game";

using Playing = std::pair<std::string, float>;

class Sounds : public SaveTest {
protected:
    Sounds() {
        UseCatalogue({{"Audio/Sounds/Common/swap.ogg", "swap"},
                      {"Audio/Sounds/Common/match_6.ogg", "match"},
                      {"Audio/Bgm/main.ogg", "main"},
                      {"Audio/Bgm/game.ogg", "game"},
                      {"Configs/Game/Global.json", "[]"}});
        DataManager::Instance().InitFinished();
    }

    /// How often a clip was started.
    int Starts(const std::string& key) const {
        return static_cast<int>(std::ranges::count(audio.Played, key, &Host::SilentAudio::Voice::Key));
    }

    /// The one piece of music that plays, and its volume.
    Playing Music() const {
        for (const auto& [voice, sound] : audio.Alive) {
            if (sound.Key.starts_with("Audio/Bgm")) {
                return {sound.Key, sound.Volume};
            }
        }
        // Silence is an empty key at volume 0.
        return {"", 0};
    }
};

TEST_F(Sounds, AnEffectSoundsAtMostOnceInEightHundredthsOfASecondUnlessTheCallerInsists) {
    SoundManager::PlayEffect(SoundEffect::Swap);
    clock.Now += 0.05;
    SoundManager::PlayEffect(SoundEffect::Swap);
    EXPECT_EQ(Starts(kSwap), 1);
    // Now 0.10 s after the first start. The refused call at 0.05 s did not renew the wait, or this
    // one would be refused too.
    clock.Now += 0.05;
    SoundManager::PlayEffect(SoundEffect::Swap);
    EXPECT_EQ(Starts(kSwap), 2);
    // No time has passed since the last start; the third argument is what lets this through.
    SoundManager::PlayEffect(SoundEffect::Swap, false, true);
    EXPECT_EQ(Starts(kSwap), 3);
    // A clock set back never blocks.
    clock.Now -= 10;
    SoundManager::PlayEffect(SoundEffect::Swap);
    EXPECT_EQ(Starts(kSwap), 4);
}

TEST_F(Sounds, AnEffectPlayedWhileEffectsAreOffStillCountsForTheGuard) {
    DataManager::SharedAppSettings().SetIsEffectSoundOn(false);
    SoundManager::PlayEffect(SoundEffect::Swap);
    DataManager::SharedAppSettings().SetIsEffectSoundOn(true);
    // The muted call started no clip but did set the guard's time, so the swap is still refused
    // here and plays only at 0.10 s.
    clock.Now += 0.05;
    SoundManager::PlayEffect(SoundEffect::Swap);
    EXPECT_EQ(Starts(kSwap), 0);
    clock.Now += 0.05;
    SoundManager::PlayEffect(SoundEffect::Swap);
    EXPECT_EQ(Starts(kSwap), 1);
    EXPECT_EQ(audio.Played.back().Volume, SoundManager::SoundEffectVolume(SoundEffect::Swap));
}

TEST_F(Sounds, EffectsWithoutAClipAndMatchesBeyondTheSixthAreHandledQuietly) {
    EXPECT_EQ(SoundEngine::Instance().PlayEffect(SoundEffect::BonusLife, false), SoundEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(audio.Played.empty());
    SoundManager::PlayMatchSoundEffect(0);
    EXPECT_TRUE(audio.Played.empty());
    SoundManager::PlayMatchSoundEffect(9);
    ASSERT_EQ(audio.Played.size(), 1);
    EXPECT_EQ(audio.Played.back().Key, "Audio/Sounds/Common/match_6");
    EXPECT_FLOAT_EQ(audio.Played.back().Volume, 0.9f);
}

TEST_F(Sounds, AChangeOfMusicFadesTheOldPieceOutAndTheNewOneInOverASecondEach) {
    SoundManager::PlayGameBackground(false);
    EXPECT_EQ(Music(), Playing(kGame, 1));
    SoundManager::PlayGameBackground(false);
    // Asking for the piece that already plays does not start it again.
    EXPECT_EQ(Starts(kGame), 1);

    SoundManager::PlayMainBackground(true);
    StepSeconds(0.5f);
    EXPECT_EQ(Music().first, kGame);
    EXPECT_NEAR(Music().second, 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_EQ(Music().first, kMain);
    // At 1.1 s the old piece is gone and the new one is 0.1 s into its own fade, so at about a
    // tenth of its volume.
    EXPECT_LT(Music().second, 0.2f);
    StepSeconds(1);
    EXPECT_EQ(Music(), Playing(kMain, 1));
    EXPECT_EQ(Starts(kMain), 1);
}

TEST_F(Sounds, WithMusicOffNothingStartsAndWhatPlaysGoesOn) {
    SoundManager::PlayGameBackground(false);
    DataManager::SharedAppSettings().SetIsBackgroundSoundOn(false);
    SoundManager::PlayMainBackground(true);
    SoundManager::PlayMainBackground(false);
    // Longer than the two seconds of a full change, so a fade wrongly begun would have ended by
    // now.
    StepSeconds(2.5f);
    EXPECT_EQ(Starts(kMain), 0);
    EXPECT_EQ(Music(), Playing(kGame, 1));
}

}  // namespace
}  // namespace Game
