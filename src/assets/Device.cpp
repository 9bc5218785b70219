/*
 * Rates the device by memory, ASTC support and screen shape, and turns that into quality, scale
 * and layout answers. The ratings live in one global Rating: Init fills the memory classes once,
 * and Rated runs it before handing them out. The screen answers are measured on first use and then
 * kept. GetSafeOffset stores its result in PlayerPrefs, where IsGameLongScreen reads it, so an
 * offset stored after the first IsGameLongScreen call no longer changes that answer.
 */
#include "assets/Device.h"

#include <optional>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "engine/ports/Ports.h"
#include "framework/util/ZDMath.h"

namespace Game {
using namespace Engine;
namespace {

constexpr const char* kOffsetKey = "playerOffset";

constexpr int kSuperLowBelowMegabytes = 1200;
constexpr int kLowEndMegabytes = 2000;
constexpr int kMoveBottomMegabytes = 5000;
constexpr int kHighEndMegabytes = 6000;

struct Rating {
    bool IsInit = false;
    bool IsLow = false;
    bool IsSmart = false;
    bool IsSuperLow = false;
    bool IsMoveBottom = false;
    // An empty optional means not measured yet, which a plain false or zero could not tell apart
    // from a real answer.
    std::optional<bool> IsWideScreen;
    std::optional<bool> IsLongScreen;
    std::optional<int> HotButtonCount;
};

struct Scales {
    float Webp = 1;
    float Background = 1;
    float Interface = 1;
};

int Memory() {
    return Ports::Device().MemoryMegabytes;
}

const Rating& Rated() {
    Device::Init();
    return Global<Rating>();
}

Scales ScalesOf(ResolutionSize resolution) {
    switch (resolution) {
        case ResolutionSize::R720: return {0.8f, 0.5f, 0.8f};
        case ResolutionSize::R540: return {0.5f, 0.422f, 0.64f};
        case ResolutionSize::R480: return {0.4f, 0.316f, 0.5f};
        default: return {};
    }
}

// The tolerance lets a ratio that rounding leaves just under the bound still count as reaching it.
bool IsAtLeast(float value, float bound) {
    return value > bound || Zendal3D::ZDMath::NearlyEqual(value, bound);
}

float SafeTop() {
    return Screen::SafeArea().max.y;
}

}  // namespace

void Device::Init() {
    auto& rating = Global<Rating>();
    // The flag is set by the same step that tests it, so later calls return here.
    if (std::exchange(rating.IsInit, true)) {
        return;
    }
    rating.IsSmart = Memory() >= kHighEndMegabytes;
    // Needs IsSmart from the line above: 6000 MB without ASTC is smart and not low, while 4000 MB
    // without ASTC is low.
    rating.IsLow = !rating.IsSmart && (Memory() <= kLowEndMegabytes || !ISSupportASTC());
    rating.IsMoveBottom = Memory() >= kMoveBottomMegabytes;
}

bool Device::ISLow() {
    return Rated().IsLow;
}

bool Device::IsHighQualityAtlas() {
    return Rated().IsSmart;
}

bool Device::IsSmartDevice() {
    return Global<Rating>().IsSmart;
}

bool Device::IsMoveBottom() {
    return Rated().IsMoveBottom;
}

bool Device::IsLowEffect() {
    constexpr int kFullEffectsMegabytes = 3000;
    return !Rated().IsSmart && Memory() < kFullEffectsMegabytes;
}

bool Device::IsLowMem2500() {
    return !Rated().IsSmart && Memory() < 2500;
}

bool Device::IsLowMem3000() {
    // Includes the bound, unlike IsLowEffect: at exactly 3000 MB this is true and IsLowEffect is
    // false.
    return !Rated().IsSmart && Memory() <= 3000;
}

bool Device::IsSuperLow() {
    // Once true it stays true. It reads memory directly and so does not depend on Init.
    return Global<Rating>().IsSuperLow |= Memory() < kSuperLowBelowMegabytes;
}

bool Device::ISSupportASTC() {
    return Ports::Device().SupportsAstc;
}

ResolutionSize Device::GetResolution() {
    constexpr int kR540From = 500;
    constexpr int kR720From = 600;
    constexpr int kR1080From = 900;
    constexpr int kDefaultFrom = 1200;
    constexpr int kTooLittleFor720 = 1500;

    // The shorter side counts, so turning the screen does not change the class.
    const int side = std::min(Screen::Width(), Screen::Height());
    if (side < kR540From) {
        return ResolutionSize::R480;
    }
    // Little memory lowers the class: a side of 800 gives R540 with 1500 MB but R720 with 1800 MB.
    if (side < kR720From || (side < kR1080From && Memory() <= kTooLittleFor720)) {
        return ResolutionSize::R540;
    }
    if (side < kR1080From || Memory() <= kLowEndMegabytes) {
        return ResolutionSize::R720;
    }
    return side < kDefaultFrom ? ResolutionSize::R1080 : ResolutionSize::Default;
}

float Device::GetWebpScale() {
    return ScalesOf(GetResolution()).Webp;
}

float Device::GetBgWebpScale() {
    return ScalesOf(GetResolution()).Background;
}

float Device::GetUIWebpScale() {
    return ScalesOf(GetResolution()).Interface;
}

int Device::GetSafeOffset() {
    const int inset = static_cast<int>(Screen::Size().y - SafeTop());
    // Only a larger inset is written, so the stored offset never shrinks here.
    if (PlayerPrefs::GetInt(kOffsetKey) < inset) {
        PlayerPrefs::SetInt(kOffsetKey, inset);
    }
    return PlayerPrefs::GetInt(kOffsetKey);
}

bool Device::ISWideScreen() {
    constexpr float kSixteenToNine = 1.7777778f;
    auto& isWide = Global<Rating>().IsWideScreen;
    if (!isWide) {
        // Wide means squatter than 16:9 in portrait: 1536x2048 gives 1.33 and is wide, 1080x1920
        // gives 1.78 and is not.
        isWide = !IsAtLeast(Screen::Size().y / Screen::Size().x, kSixteenToNine);
    }
    return *isWide;
}

bool Device::IsGameLongScreen() {
    constexpr float kLongRatio = 1.9444444f;
    auto& isLong = Global<Rating>().IsLongScreen;
    if (!isLong) {
        const Vec2 size = Screen::Size();
        const auto offset = static_cast<float>(PlayerPrefs::GetInt(kOffsetKey));
        // The offset is scaled by height over width before it is taken off. For 1080x2340 and an
        // offset of 90 that is 195, leaving 2145 / 1080 = 1.99, which is long; an offset of 120
        // leaves 1.93, which is not.
        isLong = IsAtLeast((size.y - offset * size.y / size.x) / size.x, kLongRatio);
    }
    return *isLong;
}

int Device::GetHotButtonCount() {
    constexpr float kSevenFitBelow = 0.46f;
    constexpr float kSixFitBelow = 0.5f;
    auto& count = Global<Rating>().HotButtonCount;
    if (!count) {
        const float ratio = Screen::Size().x / SafeTop();
        // The narrower the usable area, the more buttons: 1080 / 2400 = 0.45 gives 7, 1080 / 2200
        // = 0.49 gives 6, and 1080 / 1920 = 0.56 gives 5.
        count = ratio < kSevenFitBelow ? 7 : ratio < kSixFitBelow ? 6 : 5;
    }
    return *count;
}

}  // namespace Game
