/*
 * Plays the game to the home room and checks that the piggy button's pig has its fixed position
 * and scale, both on arrival and after a level-up event.
 */
#include <gtest/gtest.h>

#include "app/data/DataConstant.h"
#include "app/scenes/SceneType.h"
#include "events/piggybank/PiggyBankData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

using Playtest::Driver;

void ExpectPigInPlace(const GameObject& pig) {
    EXPECT_NEAR(pig.LocalPosition().x, -0.9f, 1e-4f);
    EXPECT_NEAR(pig.LocalPosition().y, 5.4f, 1e-4f);
    EXPECT_EQ(pig.LocalScale(), Vec3(1, 1, 0));
}

TEST(PiggyIcon, ThePigSitsInItsPlaceAtEveryLevel) {
    Driver game;
    Playtest::Progress::SkipTo(40);
    game.UntilScene(SceneType::Room);
    game.Until("the piggy icon", [] { return Driver::Find("PiggyButton/Piggy") != nullptr; });
    const Ref<GameObject> pig = Driver::Find("PiggyButton/Piggy");
    ExpectPigInPlace(*pig);
    PiggyBankData::Current().PiggyLevel = 3;
    // Knocks the scale off so that the second check passes only if the event's handler restores
    // it, and does so before PostEvent returns.
    pig->SetLocalScale(1.12f);
    ZDEventCenter::Instance().PostEvent(DataConstant::PiggyBankLevelUp);
    ExpectPigInPlace(*pig);
}

}  // namespace
}  // namespace Game
