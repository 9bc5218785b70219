/*
 * Offers a button for each main story room and a viewer that shows the chosen room in its various
 * looks. A press stores the room's id in TestRoomController and has the main scene show the
 * viewer's canvas; the viewer reads the id from there when it loads. Loading is a coroutine that
 * builds one holder per look, after which InitSkins sorts the placed objects into a list for each
 * drop-down entry. Changing the look then only switches objects on and off, without loading again.
 */
#include "tools/testscene/TestRoomLayer.h"

#include "app/config/ConfigManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/rooms/data/RoomConfig.h"
#include "home/rooms/data/RoomListConfig.h"
#include "tools/testscene/TestMainScene.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

/// The room's look before it is decorated, where a room has one.
constexpr const char* kOldLook = "101";
/// Drop-down entries 0 to 2 show skins 1 to 3, and entry 3 the default look.
constexpr int kDefaultLook = 3;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void TestRoomLayer::Awake() {
    const Ref<GameObject> container = Child("ButtonsLayer/Viewport/Content");
    const Ref<GameObject> buttonTemplate = Child("TestRoomButton");
    buttonTemplate->SetActive(false);
    for (int room = 1; room <= RoomListConfig::Of(StoryBuildingType::Main).MainStoryCount(); ++room) {
        const Ref<GameObject> copy = buttonTemplate->Clone(container);
        copy->Child<Text>("Title")->SetText(TestText("RoomButton", room));
        copy->SetActive(true);
        ButtonManager::AddListener(copy->Get<ZDButton>(), Bind(this, [this, room] { OnTestRoomClicked(room); }));
    }
}

void TestRoomLayer::OnTestRoomClicked(int roomId) {
    Log::Info("roomId = {}", roomId);
    // The id has to be stored before the canvas is shown, because Load takes it from the
    // controller and not from an argument.
    TestRoomController::Instance().SelectRoomId = roomId;
    if (const auto scene = Node().GetInParents<TestMainScene>()) {
        scene->ShowRoomCanvas();
    }
}

void TestRoom::Start() {
    _started = true;
    _roomNode = Node().Find("RoomNode");
    _selectDropdown = Node().Child<DropDown>("TopNode/SelectSkin");
    std::vector<std::string> looks;
    looks.reserve(kSkins);
    for (int index = 0; index < kSkins; ++index) {
        looks.push_back(TestText("RoomLook." + std::to_string(index)));
    }
    _selectDropdown->ClearOptions();
    _selectDropdown->AddOptions(looks);
    _selectDropdown->OnValueChanged += Bind(this, &TestRoom::OnSelectSkinChange);
    ButtonManager::AddListener(Node().Child<ZDButton>("TopNode/Back"), Bind(this, &TestRoom::OnBackClicked));
    ButtonManager::AddListener(Node().Child<ZDButton>("TopNode/Old"), Bind(this, &TestRoom::OnOldClicked));
    ButtonManager::AddListener(Node().Child<ZDButton>("TopNode/RandomSkin"),
                               Bind(this, &TestRoom::OnRandomSkinClicked));
    StartRoutine(Load());
}

void TestRoom::LoadRoom() {
    // The first showing loads from Start.
    if (_started) {
        StartRoutine(Load());
    }
}

Routine TestRoom::Load() {
    const int id = TestRoomController::Instance().SelectRoomId;
    // Choosing the room that is already loaded leaves it as it is, with the look picked last.
    if (!_roomNode || id == _curRoomId) {
        co_return;
    }
    // An id of 0 means that no room has been loaded yet, so there is nothing to clear.
    if (_curRoomId != 0) {
        ClearRoom();
    }
    // This has to be set before the loops, since GetRoomNodeNum would otherwise count the nodes of
    // the previous room, or none on the first load.
    _curRoomId = id;
    // This house keeps a template for each decoration node in each look; a look's holder gathers them.
    for (int skin = 0; skin < kSkins; ++skin) {
        const Ref<GameObject> look = GameObject::Create(Strings::Format("Skin_{0}", skin), _roomNode);
        for (int node = 1; node <= GetRoomNodeNum(); ++node) {
            const std::string key = Strings::Format("Room_{0}/Skin_{1}/{2}", id, skin, node);
            // A look may lack a template for a node, and such a node is passed over. Node 5 of
            // room 3 in skin 1 has the key "Room_3/Skin_1/5".
            if (Catalogue::Contains(key + std::string(Template::kExtension))) {
                if (const Ref<GameObject> placed = Instantiate(key, look)) {
                    // InitSkins and OnRandomSkinClicked find the object by this number.
                    placed->SetName(std::to_string(node));
                }
            }
        }
        _skinNodes.push_back(look);
        // Waiting a frame after each look spreads the instantiation over several frames.
        co_await NextFrame();
    }
    co_await Seconds(kSettleSeconds);
    InitSkins();
    // List 0 holds skin 1, so a newly loaded room shows skin 1 and not the default look.
    SelectSkin(0);
}

// Without a room there is no config to ask; the count of 0 makes the loops over nodes do nothing.
int TestRoom::GetRoomNodeNum() const {
    return _curRoomId == 0 ? 0 : ConfigManager::GetConfig<RoomConfig>(_curRoomId).GetNodeCount();
}

// Leaves each object that it lists switched off, so a call of SelectSkin has to follow before the
// room shows anything.
void TestRoom::InitSkins() {
    for (std::vector<Ref<GameObject>>* list : _allSkins) {
        list->clear();
    }
    for (int node = 1; node <= GetRoomNodeNum(); ++node) {
        for (int skin = 0; skin < kSkins; ++skin) {
            const Ref<GameObject> look = _roomNode->Find(Strings::Format("Skin_{0}", skin));
            const Ref<GameObject> object = look ? look->Find(std::to_string(node)) : nullptr;
            if (object) {
                object->SetActive(false);
                // Skin 0 is the default look, which the lists keep last.
                _allSkins[skin == 0 ? kDefaultLook : skin - 1]->push_back(object);
            }
        }
    }
}

void TestRoom::SelectSkin(int index) {
    SetOldActive(false);
    // Objects are switched off as well as on, which also clears a mix left by OnRandomSkinClicked.
    for (int list = 0; list < kSkins; ++list) {
        for (const Ref<GameObject>& object : *_allSkins[list]) {
            object->SetActive(list == index);
        }
    }
}

void TestRoom::OnRandomSkinClicked() {
    SetOldActive(false);
    Random& random = Random::Decor();
    for (int node = 1; node <= GetRoomNodeNum(); ++node) {
        // The draw is made once per node, so neighbouring nodes can end up in different skins.
        const int chosen = random.Range(0, kDefaultLook);
        for (int list = 0; list < kSkins; ++list) {
            for (const Ref<GameObject>& object : *_allSkins[list]) {
                // The lists skip nodes without a template, so a position in a list is not the
                // node's number and the match goes by name.
                if (object->Name() == std::to_string(node)) {
                    object->SetActive(list == chosen);
                }
            }
        }
    }
}

void TestRoom::SetOldActive(bool active) {
    if (!_skinNodes.empty() && _skinNodes.front()) {
        if (const Ref<GameObject> old = _skinNodes.front()->Find(kOldLook)) {
            old->SetActive(active);
        }
    }
}

// The lists refer to objects under the holders, so they are emptied together with the holders'
// destruction.
void TestRoom::ClearRoom() {
    for (std::vector<Ref<GameObject>>* list : _allSkins) {
        list->clear();
    }
    for (const Ref<GameObject>& look : _skinNodes) {
        if (look) {
            look->Destroy();
        }
    }
    _skinNodes.clear();
}

void TestRoom::OnBackClicked() {
    // Reverses ShowRoomCanvas by switching the viewer's parent off and the main scene on. Until
    // TestMainScene has set TestMainGo, the press does nothing.
    if (TestMainGo && Node().Parent() && Node().Parent()->IsActive()) {
        Node().Parent()->SetActive(false);
        TestMainGo->SetActive(true);
    }
}

}  // namespace Game::Tests
