#include "app/dialogs/ZDAlertBase.h"
#include "app/widgets/RedPoint.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/animation/MotionComponents.h"
#include "support/CanvasTest.h"

namespace Game {
namespace {

class DialogPushTest : public CanvasTest, public Trackable {
protected:
    DialogPushTest() { RegisterMotion(); }

    Ref<ZDAlertBase> MakeDialog(const std::string& name) {
        const Ref<GameObject> node = GameObject::Create(name, _root);
        node->Add<RectTransform>();
        const Ref<ZDAlertBase> dialog = node->Add<ZDAlertBase>();
        dialog->AlertOptions.Mute = true;
        dialog->Init();
        dialog->OnAlertDidDismiss += Bind(this, [this, name](ZDAlertBase*) { _dismissed.push_back(name); });
        return dialog;
    }

    std::vector<std::string> _dismissed;
};

// A dialog hands the screen to another and takes it back when that one closes, with no events of its own.
TEST_F(DialogPushTest, APushedDialogGivesTheScreenBackWhenItCloses) {
    const Ref<ZDAlertBase> parent = MakeDialog("Parent");
    const Ref<ZDAlertBase> child = MakeDialog("Child");
    parent->ShowInNode(_root, AlertAnimation::None);
    parent->PushAlert(child);
    StepSeconds(1);
    EXPECT_FALSE(parent->Node().IsActiveSelf());
    ASSERT_TRUE(child->Node().IsActive());

    child->DismissAlert();
    StepSeconds(1);
    EXPECT_TRUE(parent->Node().IsActive());
    EXPECT_FALSE(parent->IsPushBack());
    EXPECT_EQ(_dismissed, std::vector<std::string>{"Child"});
}

// The pushed dialog can be destroyed while the first one is still on its way out. The first then comes back rather
// than staying hidden for good, and closes as any other.
TEST_F(DialogPushTest, ADialogWhosePushedOneIsGoneBeforeItShowedComesBack) {
    const Ref<ZDAlertBase> parent = MakeDialog("Parent");
    const Ref<ZDAlertBase> child = MakeDialog("Child");
    parent->ShowInNode(_root, AlertAnimation::None);
    parent->PushAlert(child);
    Step();
    child->Node().Destroy();
    StepSeconds(1);
    EXPECT_TRUE(parent->Node().IsActive());
    EXPECT_FALSE(parent->IsPushBack());
    EXPECT_TRUE(_dismissed.empty());

    parent->DismissAlert();
    StepSeconds(1);
    EXPECT_EQ(_dismissed, std::vector<std::string>{"Parent"});
}

// A badge drawn as a plain dot has no number: it still shows when given one.
TEST_F(DialogPushTest, ABadgeSizesItsNumberAndADotTakesOneWithoutFault) {
    const Ref<GameObject> badge = GameObject::Create("Badge", _root);
    const Ref<Text> number = GameObject::Create("Num", badge)->Add<Text>();
    const Ref<RedPoint> point = badge->Add<RedPoint>();
    const struct {
        const char* text;
        int size;
    } cases[] = {{"9", 44}, {"10", 33}, {"", 44}};
    for (const auto& [text, size] : cases) {
        point->SetNum(text);
        EXPECT_EQ(number->FontSize(), size) << text;
        EXPECT_EQ(number->GetText(), text);
    }
    point->SetNum(10);
    EXPECT_EQ(number->FontSize(), 33);

    const Ref<GameObject> dot = GameObject::Create("Dot", _root);
    dot->SetActive(false);
    dot->Add<RedPoint>()->SetNum(5);
    EXPECT_TRUE(dot->IsActiveSelf());
}

}  // namespace
}  // namespace Game
