#include "economy/shop/OfferCountdown.h"

#include "app/widgets/ClockController.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

/// A display that keeps its countdown block at `path`.
class Display final : public Component {
public:
    void Show(const std::string& path, int64_t now) {
        _now = now;
        _countdown.Bind({.EndTime = [] { return kEnd; }, .Now = [this] { return _now; }}, Child(path));
        DriveByClock(*this, _countdown);
    }
    void SetNow(int64_t now) { _now = now; }

    static constexpr int64_t kEnd = 1000;

private:
    OfferCountdown _countdown;
    int64_t _now = 0;
};

class OfferCountdownTest : public WorldTest {
protected:
    /// A countdown block at `path` under the display, with a clock or without.
    Ref<GameObject> Block(const std::string& path, bool hasClock) {
        Ref<GameObject> at = display;
        for (const std::string& name : Strings::SplitNonEmpty(path, '/')) {
            at = GameObject::Create(name, at);
        }
        GameObject::Create("Text", at)->Add<Text>();
        GameObject::Create("FinishedTxt", at)->SetActive(false);
        if (hasClock) {
            at->Add<ClockController>();
        }
        return at;
    }

    static std::string Shown(const GameObject& block) { return block.Child<Text>("Text")->GetText(); }

    Ref<GameObject> display = GameObject::Create("Popup");
};

// Each time the clock is shown, it refreshes the countdown, whether the block stands under the display or deeper.
TEST_F(OfferCountdownTest, TheClockOfTheBoundBlockDrivesItWhereverTheDisplayKeepsIt) {
    for (const std::string path : {"Time", "Container/Time"}) {
        SCOPED_TRACE(path);
        display = GameObject::Create("Popup");
        const Ref<GameObject> block = Block(path, true);
        const Ref<Display> shown = display->Add<Display>();
        shown->Show(path, Display::kEnd - 90);
        shown->SetNow(Display::kEnd - 60);
        block->SetActive(false);
        block->SetActive(true);
        EXPECT_EQ(Shown(*block), "01:00");
    }
}

// A block without its clock would never count: it says so, as any missing part of a template.
TEST_F(OfferCountdownTest, ABlockWithoutItsClockIsAContentError) {
    Block("Container/Time", false);
    display->Add<Display>()->Show("Container/Time", 0);
    const std::vector<std::string> faults = Log::TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(Strings::Contains(faults[0], "ClockController")) << faults[0];
}

}  // namespace
}  // namespace Game
