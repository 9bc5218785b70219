/*
 * Makes a button for each help room whose config reports an opening animation, and plays that
 * opening on a press. The playing is done by a coroutine that hides the backdrop, places the
 * opening under a temporary holder, waits for its clip and then tidies up. StopOpening cuts that
 * coroutine short and does the tidying in its place.
 */
#include "tools/testscene/TestHelpOpenLayer.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/rooms/data/RoomListConfig.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

constexpr int kFirstRoomWithOpening = 2;

}  // namespace

void TestHelpOpenButton::SetName(int roomID) {
    RoomID = roomID;
    Child<Text>("Text")->SetText(TestText("HelpOpen.Room", roomID));
}

void TestHelpOpenLayer::InitTestButtons() {
    const Ref<GameObject> group = Child("ButtonsLayer/TestGroup");
    group->SetActive(true);
    const Ref<GameObject> button = Child("TestButton");
    button->SetActive(false);
    const RoomListConfig& rooms = RoomListConfig::Of(StoryBuildingType::Help);
    // Rooms are numbered from 1, so the count itself is included: with a count of 5, rooms 2 to 5
    // are looked at.
    for (int room = kFirstRoomWithOpening; room <= rooms.Count(); ++room) {
        if (!rooms.IsHaveOpenAni(room)) {
            continue;
        }
        const Ref<GameObject> copy = button->Clone(group);
        copy->SetActive(true);
        const auto opening = copy->Get<TestHelpOpenButton>();
        opening->SetName(room);
        ButtonManager::AddListener(copy->Get<ZDButton>(), Bind(this, [this, opening] { ShowHelpOpen(*opening); }));
    }
}

void TestHelpOpenLayer::ShowHelpOpen(TestHelpOpenButton& button) {
    _roomId = button.RoomID;
    // A button whose SetName has not run still has room 0, which is ignored.
    if (_roomId < 1) {
        return;
    }
    // A newer press takes the place of an opening that still plays.
    StopOpening();
    _roomOpenCor = StartRoutine(ShowOpen(_roomId));
}

void TestHelpOpenLayer::StopOpening() {
    // A stopped routine does not reach its own last lines, so the holder and the backdrop have to
    // be dealt with here.
    _roomOpenCor.Stop();
    if (_holder) {
        _holder->Destroy();
    }
    if (const auto backdrop = Find("../../Bg")) {
        backdrop->SetActive(true);
    }
}

Routine TestHelpOpenLayer::ShowOpen(int roomId) {
    // The openings are drawn in the world behind the interface, as the help house shows them: the holder stands at
    // the root, and the scene's backdrop steps aside meanwhile.
    const Ref<GameObject> holder = _holder = GameObject::Create(Strings::Format("HelpOpen_{0}", roomId));
    const Ref<GameObject> backdrop = Child("../../Bg");
    backdrop->SetActive(false);
    const Ref<GameObject> opening = Instantiate(Strings::Format("HelpOpen/Open_{0}", roomId), holder);
    if (opening) {
        if (const auto animation = opening->Get<Animation>()) {
            const AnimationClip* clip = animation->DefaultClip();
            animation->Play();
            // The wait lasts as long as the default clip, or zero seconds if there is none.
            // Without an opening or an animation this wait is skipped, and the holder goes after
            // the single frame below.
            co_await Seconds(clip ? clip->length : 0);
        }
    }
    co_await NextFrame();
    holder->Destroy();
    backdrop->SetActive(true);
}

}  // namespace Game::Tests
