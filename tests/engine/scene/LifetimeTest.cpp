/*
 * Checks when a component's hooks run and when its memory is freed. Witness components write each
 * hook as its object's name, a dot and the hook into one global Journal, and a test compares the
 * whole string, so a hook that is missing, extra or out of order fails it. Heard() empties the
 * journal as it reads, so a comparison covers only what happened since the last reading.
 */
#include "support/WorldTest.h"

namespace Engine {
namespace {

struct Journal {
    std::string text;
    std::string Take() { return std::exchange(text, ""); }
};

/// Writes each hook into the journal, and lets a test act inside one.
struct Witness final : Component {
    Ref<Witness> Partner;
    Action<> InDisable;
    // A weak pointer to this outlives the component, and so tells whether the component itself has
    // been freed.
    std::shared_ptr<int> Token = std::make_shared<int>(7);

    void Note(std::string_view hook) { Global<Journal>().text += fmt::format("{}.{} ", Node().Name(), hook); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    // The note comes before the callback, so the hooks that the callback sets off are written
    // after this one.
    void OnDisable() override {
        Note("disable");
        InDisable();
    }
    void OnDestroy() override { Note("destroy"); }
};

struct Lifetime : WorldTest {
    static Ref<Witness> Make(std::string name, const Ref<GameObject>& parent = nullptr) {
        return GameObject::Create(std::move(name), parent)->Add<Witness>();
    }
    static std::string Heard() { return Global<Journal>().Take(); }
};

TEST_F(Lifetime, HooksComeInOrder) {
    const auto root = GameObject::Create("a");
    root->SetActive(false);
    root->Add<Witness>();
    Make("b", root);
    EXPECT_EQ(Heard(), "");

    root->SetActive(true);
    // Awake reaches the child first, OnEnable the parent first; neither ran while the root was
    // inactive.
    EXPECT_EQ(Heard(), "b.awake a.awake a.enable b.enable ");
    root->Destroy();
    EXPECT_TRUE(root);
    // Destroy() leaves the tree alive until this step, which still runs Start and Update before
    // the tree goes.
    Step();
    EXPECT_EQ(Heard(), "a.start b.start a.update b.update a.disable a.destroy b.disable b.destroy ");
    EXPECT_FALSE(root);
}

TEST_F(Lifetime, MovingUnderAnInactiveParentDisables) {
    const auto shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    const auto witness = Make("a");
    Step();
    Heard();
    witness->Node().SetParent(shelf);
    Step();
    witness->Node().SetParent(nullptr);
    Step();
    // The step under the shelf adds no update, and coming back repeats neither awake nor start.
    EXPECT_EQ(Heard(), "a.disable a.enable a.update ");
}

TEST_F(Lifetime, ADestroyedComponentStaysReadableWhileReferenced) {
    auto witness = Make("a");
    const std::weak_ptr<int> token = witness->Token;
    witness->Node().DestroyNow();
    StepSeconds(2);
    EXPECT_FALSE(witness);
    EXPECT_EQ(*witness->Token, 7);
    witness->Node().SetActive(true);
    EXPECT_FALSE(witness->Node().Add<Witness>());

    witness = nullptr;
    StepSeconds(2);
    EXPECT_TRUE(token.expired());
    EXPECT_THROW(witness->Node(), std::logic_error);
}

TEST_F(Lifetime, UnloadingFreesCyclesAndSilencesTheirCallbacks) {
    UseCatalogue({{"Next.scene", R"({"children": [{"name": "Fresh"}]})"}});
    const auto first = Make("a");
    first->Partner = Make("b");
    first->Partner->Partner = first;
    const std::weak_ptr<int> token = first->Token;
    const Callback<int()> read = Bind(first, [witness = first.Get()] { return *witness->Token; });
    const auto kept = Make("kept");
    kept->Node().MakePersistent();

    const Operation load = World::LoadScene("Next");
    // The load takes effect in the next step, so the old scene still answers here.
    EXPECT_EQ(read(), 7);
    Step();
    EXPECT_TRUE(load.Succeeded() && token.expired() && kept && World::Find("Fresh"));
    // The lambda holds a raw pointer. It is bound to `first`, so after the unload the call gives 0
    // without reading through that pointer.
    EXPECT_EQ(read(), 0);
    EXPECT_THROW(first->Node(), std::logic_error);
}

TEST_F(Lifetime, AHookMayDestroyTheTreeThatIsBeingDestroyed) {
    const auto parent = Make("a");
    const auto child = Make("b", parent->Node());
    child->InDisable = Bind(parent, [&] { parent->Node().DestroyNow(); });
    Heard();
    child->Node().DestroyNow();
    // b is already being destroyed when its hook destroys a, so b is not disabled a second time,
    // and b.destroy follows the whole of a's end.
    EXPECT_EQ(Heard(), "b.disable a.disable a.destroy b.destroy ");
    EXPECT_TRUE(World::Roots().empty());
}

TEST_F(Lifetime, DelayedDestructionCountsGameTime) {
    const auto object = GameObject::Create("a");
    object->Destroy(0.5f);
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_TRUE(object);
    Time::SetScale(1);
    StepSeconds(0.55f);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Engine
