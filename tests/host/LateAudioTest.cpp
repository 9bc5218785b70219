/*
 * Checks how sounds are kept while the audio device is still opening. The fixture's opener blocks
 * on a promise, so a test can play, pause and stop sounds first, then call Open and see what
 * reaches the silent device. A second test gives an opener that finds no device.
 */
#include <gtest/gtest.h>

#include <thread>

#include "host/desktop/LateAudio.h"
#include "host/headless/SilentAudio.h"

namespace Host {
namespace {

/// A device that opens when the test says so.
struct LateDevice : testing::Test {
    LateDevice()
        : audio([this] {
              isOpening.get_future().wait();
              auto silent = std::make_unique<SilentAudio>();
              device = silent.get();
              return silent;
          }) {}
    ~LateDevice() override {
        // An opener still waiting is let go here, before the members are destroyed. A promise set
        // twice throws, hence the check.
        if (!isOpen) {
            isOpening.set_value();
        }
    }

    void Open() {
        isOpening.set_value();
        isOpen = true;
        while (!audio.IsOpen()) {
            std::this_thread::yield();
            audio.Poll();
        }
    }

    std::promise<void> isOpening;
    bool isOpen = false;
    SilentAudio* device = nullptr;
    // Declared last, so that it is built after the promise its opener waits on and destroyed
    // before it.
    LateAudio audio;
};

TEST_F(LateDevice, PlaysWhatWasAskedBeforeItOpenedAsItWasLastLeft) {
    using Playback = Engine::AudioPort::Playback;
    const std::string ogg = "OggS";
    const auto first = audio.Play(Playback{"Bgm/home", ogg, 1, true, true});
    const auto music = audio.Play(Playback{"Bgm/game", ogg, 1, true, true});
    const auto swap = audio.Play(Playback{"swap", ogg});
    const auto stopped = audio.Play(Playback{"pop", ogg});
    audio.SetVolume(music, 0.5f);
    audio.SetPaused(swap, true);
    audio.Stop(stopped);
    EXPECT_FALSE(audio.IsAlive(first));
    EXPECT_TRUE(audio.IsAlive(music));
    EXPECT_FALSE(audio.IsAlive(stopped));

    Open();
    // Of four sounds asked for, two arrive: the second music ended the first, and "pop" was
    // stopped. The paused "swap" is still handed over.
    ASSERT_EQ(device->Played.size(), 2);
    EXPECT_EQ(device->Played[0].Key, "Bgm/game");
    EXPECT_EQ(device->Played[0].Volume, 0.5f);
    EXPECT_EQ(device->Played[1].Key, "swap");
    EXPECT_TRUE(audio.IsAlive(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsAlive(music));

    const auto later = audio.Play(Playback{"Bgm/home", ogg, 1, true, true});
    EXPECT_TRUE(audio.IsAlive(later));
    EXPECT_EQ(device->Played.back().Key, "Bgm/home");
}

TEST(LateAudio, PlaysNothingWhenThereIsNoDevice) {
    LateAudio audio([] { return std::unique_ptr<Engine::AudioPort>(); });
    // IsOpen turns true once the opener has answered, even with null.
    while (!audio.IsOpen()) {
        audio.Poll();
    }
    EXPECT_FALSE(audio.IsAlive(audio.Play({"swap", "OggS"})));
}

}  // namespace
}  // namespace Host
