#pragma once

#include "framework/Prelude.h"
#include "tools/TestConstant.h"

namespace Game::Tests {

/// The GM panel of the merge board's air drop: number buttons and actions that change no event state.
class TestAirDrop final : public Component {
public:
    void OpenAirDrop() {}
    void OnResetAllData() {}
    void OnResetFinishGuide() {}

private:
    void Start() override;
};

/// The GM panel of the hairy orders: number buttons and actions that change no event state.
class TestHairy final : public Component {
public:
    void OpenHairy() {}
    void OnResetAllData() {}
    void CheckAddHairyOrderItem() {}

private:
    void Start() override;
};

/// The GM panel of the infinite gift: number buttons and actions that change no offer state.
class TestInfiniteGift final : public Component {
public:
    void InfiniteGiftOpen() {}
    void InfiniteGiftResetAllData() {}

private:
    void Start() override;
};

/// The GM panel of the super light ball: a number button and actions that change no event state, and an on/off label
/// that follows the stored flag "PL:CloseSuperLightBall".
class TestSuperLightBall final : public Component {
public:
    static constexpr const char* kCloseFlag = TestConstant::GmCloseSuperLightBall;

    void CleanData() {}
    void CleanDataAndGuide() {}
    void SetEndDate() {}
    void UpdateOnOffBtn();

private:
    void Start() override;
};

}  // namespace Game::Tests
