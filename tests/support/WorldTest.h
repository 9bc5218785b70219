#pragma once

#include <gtest/gtest.h>

#include "framework/Prelude.h"

namespace Engine {

/// An empty world with no host and no game. A fault that the test does not take fails it.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    WorldTest() { Log::Force(false); }

public:
    ~WorldTest() override {
        EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>());
        World::Shutdown();
    }

protected:
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            World::Step(kFrame);
        }
    }
    static void StepSeconds(float seconds) { Step(RoundToInt(seconds / kFrame)); }

    /// Opens a catalogue of these files, by path.
    static void UseCatalogue(std::map<std::string, std::string> files) {
        JsonData index = JsonData::NewArray();
        for (const auto& [path, bytes] : files) {
            index.Add(path);
        }
        files["index.json"] = index.ToJson();
        Catalogue::Open([files](const std::string& path) { return files.at(path); });
    }
};

}  // namespace Engine
