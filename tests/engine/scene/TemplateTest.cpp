/*
 * Checks that objects are built from JSON templates, cloned, placed by their anchors and loaded
 * asynchronously. The fixture registers Gadget and fills the catalogue with one sound template and
 * one full of mistakes; Gadget's Expose ties the JSON keys to its fields, so the two must use the
 * same names.
 */
#include "support/WorldTest.h"

namespace Engine {
namespace {

NAMED_ENUM(Mood, Calm = -1, Glad, Wild = 0x10);

struct Gadget final : Component {
    struct Slot {
        Ref<RectTransform> Frame;
        void Expose(Fields& fields) { fields("frame", Frame); }
    };

    Mood Temper = Mood::Calm;
    std::map<int, std::vector<Slot>> Slots;
    Event<int> OnPress;
    std::string Said;

    void Say(const std::string& word) { Said += word; }
    void Expose(Fields& fields) override {
        fields("temper", Temper);
        fields("slots", Slots);
        fields("onPress", OnPress);
        // Makes the method reachable from an event written in a template: "/:Say:hi" calls it with
        // "hi", whatever number the event is run with.
        fields.Method("Say", Bind(this, &Gadget::Say));
    }
};

struct Templates : WorldTest {
    Templates() {
        RegisterComponents<Gadget>();
        UseCatalogue({{"Ui/Box.template", R"({"name": "Box", "components": [
                {"type": "RectTransform", "sizeDelta": [400, 200]},
                {"type": "Gadget", "temper": "Wild", "slots": {"3": [{"frame": "Corner"}]}, "onPress": "/:Say:hi"}],
            "children": [{"name": "Corner", "components": [
                {"type": "RectTransform", "anchorMin": 1, "anchorMax": 1, "anchoredPosition": [-10, -20]}]}]})"},
                      {"Bad.template", R"({"name": "Bad", "components": [{"type": "Nope"},
                {"type": "Gadget", "temper": "Sad", "colour": 1, "slots": {"1": [{"frame": "Gone"}]}}]})"}});
    }
};

TEST_F(Templates, SetTypedFieldsAndClonesPointIntoThemselves) {
    const auto gadget = Instantiate<Gadget>("Ui/Box");
    gadget->OnPress.Run(1);
    EXPECT_EQ(gadget->Said, "hi");

    const auto copy = gadget->Node().Clone()->Get<Gadget>();
    EXPECT_EQ(copy->Temper, Mood::Wild);
    // The clone's reference must lead to its own Corner, not to the one of the object it was
    // copied from.
    EXPECT_EQ(copy->Slots.at(3).at(0).Frame, copy->Child<RectTransform>("Corner"));
    // The anchor is the top right of a 400 by 200 box, (200, 100) from its centre; the offset
    // (-10, -20) gives (190, 80).
    EXPECT_EQ(copy->Child("Corner")->LocalPosition(), Vec3(190, 80, 0));
}

TEST_F(Templates, EveryMistakeIsReportedAndTheRestIsMade) {
    EXPECT_TRUE(Instantiate<Gadget>("Bad"));
    EXPECT_FALSE(Instantiate("Absent"));
    // Four come from Bad: the type Nope, the mood Sad, the field colour and the frame Gone. The
    // fifth is the absent template.
    EXPECT_EQ(Log::TakeFaults().size(), 5u);
}

TEST_F(Templates, AnchorsFollowTheParentAndWorldPlacementSurvivesReparenting) {
    const auto box = Instantiate<RectTransform>("Ui/Box.template");
    const auto corner = box->Child("Corner");
    box->SetSize({600, 200});
    EXPECT_EQ(corner->Position(), Vec3(290, 80, 0));

    const auto mirror = GameObject::Create("Mirror");
    mirror->SetLocalScale(2);
    mirror->SetLocalRotation({0, 180, 0});
    corner->SetParent(mirror, Keep::World);
    // The half turn about y flips x and the scale of 2 halves both: 290 becomes -145 and 80
    // becomes 40.
    EXPECT_EQ(corner->LocalPosition(), Vec3(-145, 40, 0));
    EXPECT_EQ(corner->WorldScale(), Vec3(1));

    mirror->SetLocalScale(0);
    corner->SetPosition({5, 5});
    EXPECT_TRUE(std::isfinite(corner->LocalPosition().x));
}

TEST_F(Templates, ALoadCompletesInTheNextFrameOrInsideAWait) {
    const auto patient = Catalogue::LoadAsync<Template>("Ui/Box");
    const auto hurried = Catalogue::LoadAsync<Template>("Ui/Box");
    bool told = false;
    hurried.OnCompleted(SelfContained([&] { told = true; }));
    hurried.Wait();
    // Waiting finishes only the load waited for, callback included; the other one for the same
    // template still takes until the next step.
    EXPECT_TRUE(told && !patient.IsDone());
    Step();
    EXPECT_EQ(patient.Result(), hurried.Result());
}

}  // namespace
}  // namespace Engine
