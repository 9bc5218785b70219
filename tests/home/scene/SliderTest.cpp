/*
 * Checks that a slide begun from the callback of the one before it runs to its own end, with each
 * callback called once.
 */
#include "home/scene/Slider.h"

#include "support/WorldTest.h"

namespace Game {
namespace {

class SliderTest : public WorldTest, public Trackable {
protected:
    SliderTest() {
        part->Add<RectTransform>();
        slider.Add(part, {0, -100});
    }

    float Y() const { return part->GetRectTransform()->AnchoredPosition().y; }

    Ref<GameObject> part = GameObject::Create("Part");
    Slider slider;
    std::string notes;
};

TEST_F(SliderTest, ASlideStartedAsTheLastOneEndsCallsEachBackOnce) {
    slider.Move(true, 0.5f, Ease::Linear, Bind(this, [this] {
                    notes += 'o';
                    slider.Move(false, 0.5f, Ease::Linear, Bind(this, [this] { notes += 'i'; }));
                }));
    // Both half-second slides fit well within three seconds, so a callback called twice would show
    // as an extra letter.
    StepSeconds(3);
    EXPECT_EQ(notes, "oi");
    EXPECT_FALSE(slider.IsMoving());
    EXPECT_FLOAT_EQ(Y(), 0);
}

}  // namespace
}  // namespace Game
