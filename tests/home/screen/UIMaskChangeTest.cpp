/*
 * Fills a mask switch on a button from JSON fields, then checks that a call made before the image
 * exists does not spoil a later one, and that each state puts its own material on the image.
 */
#include "home/screen/UIMaskChange.h"

#include "engine/ui/Image.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

class UIMaskChangeTest : public WorldTest {
protected:
    Ref<UIMaskChange> Switch() {
        Ref<UIMaskChange> masking = button->Add<UIMaskChange>();
        const JsonData fields = *JsonData::Parse(R"({"maskPath": "Icon", "maskMat": "Gray", "noMaskMat": "Bright"})");
        for (const auto& [name, value] : fields.AsObject()) {
            Fields(*masking).Read(name, value, {*button, *button});
        }
        return masking;
    }

    Ref<GameObject> button = GameObject::Create("Button");
};

TEST_F(UIMaskChangeTest, SwitchesTheImageAtItsPathAndWaitsForOneThatIsNotThereYet) {
    const Ref<UIMaskChange> masking = Switch();
    masking->ShowUIMask(true);
    // The first call found no child named "Icon" under the button, so the second has to find this
    // new one.
    const Ref<Image> icon = GameObject::Create("Icon", button)->Add<Image>();
    masking->ShowUIMask(true);
    ASSERT_TRUE(icon->GetMaterial());
    EXPECT_EQ(icon->GetMaterial()->GetShader(), Shader::Gray);
    masking->ShowUIMask(false);
    ASSERT_TRUE(icon->GetMaterial());
    EXPECT_EQ(icon->GetMaterial()->GetShader(), Shader::Bright);
}

}  // namespace
}  // namespace Game
