/*
 * Lets a designer place numbered markers over a decorated room and save their positions.
 * ChoiceRoomView makes a button for each room; a click reaches BuildEditor::ShowSceneBg, which
 * records the room, swaps the panels, loads the positions and has EditorBuildView turn them into
 * markers. Enabling the editing panel builds the room picture and disabling it removes picture and
 * markers. Saving runs the other way, from the markers through BuildEditor to a local file and an
 * upload. The parts find each other through BuildEditor::Instance and share its CurSceneIndex and
 * SceneType.
 */
#include "tools/editor/build/BuildEditor.h"

#include "app/config/ConfigManager.h"
#include "app/startup/AppLifeCycle.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/rooms/data/RoomConfig.h"
#include "home/rooms/data/RoomListConfig.h"
#include "tools/LevelServer.h"

namespace LevelEditor {
namespace {

/// What the file server takes: the room's position text under "room_" and its number, by the designer's name.
using BuildPost = LevelPost;

/// The world node under which the decorated room is laid out, at the place where the house shows it.
constexpr const char* kRoomNode = "RoomNode";

}  // namespace

void BuildEditor::Awake() {
    _instance = this;
    _choicePanel = Child("Panel/ChoiceBuildRoom");
    _editorPanel = Child("Panel/EditorBuildRoom");
    // Read once here, so a flag changed while the editor is open counts only from the next Awake.
    // Any value but 1 means the network server.
    _isSyncServer = PlayerPrefs::GetInt(kSyncServer) == 1;
    ButtonManager::AddListener(Node().Child<ZDButton>("Panel/ChoiceBuildRoom/Return"),
                               Bind(this, &BuildEditor::OnReturnTestMain));
    _editorPanel->SetActive(false);
    _choicePanel->SetActive(true);
}

void BuildEditor::OnDestroy() {
    // Clears the pointer only while it is still this editor's, so that a successor that has
    // already registered itself is not lost.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void BuildEditor::OnReturnTestMain() {
    AppLifeCycle::Instance().EnterTestMain();
}

void BuildEditor::ShowSceneBg(int index, EditorSceneType type) {
    // The order matters. Index and house are set before the panel is activated, because
    // InitEditorBuildView, run from OnEnable, reads them. LoadConf comes before InitPosItems,
    // which makes its markers from the loaded positions.
    CurSceneIndex = index;
    SceneType = type;
    _choicePanel->SetActive(false);
    _editorPanel->SetActive(true);
    LoadConf();
    _editorPanel->Get<EditorBuildView>()->InitPosItems();
}

void BuildEditor::ShowChoice() {
    _editorPanel->SetActive(false);
    _choicePanel->SetActive(true);
}

void BuildEditor::LoadConf() {
    // Always the shipped positions: a copy saved here earlier is what the designer sent, not what the house reads.
    const std::string text = BuildConfMgr::LoadFile(House(SceneType), CurSceneIndex);
    // A missing text and one that cannot be parsed end alike, in the default configuration, so the
    // room still opens.
    std::optional<BuildConf> conf = text.empty() ? std::nullopt : BuildConf::FromText(text);
    if (!conf) {
        DefaultConf();
        return;
    }
    _buildConf = std::move(*conf);
}

void BuildEditor::DefaultConf() {
    _buildConf = BuildConf{.CurSceneIndex = CurSceneIndex};
}

void BuildEditor::Save(const std::vector<Vec3>& positions) {
    // The index is written again because the loaded text may have brought its own; file and upload
    // must name the room that is open.
    _buildConf.CurSceneIndex = CurSceneIndex;
    _buildConf.BuildPos = positions;
    // The local copy is written before the upload, and the upload's result is not used, so a
    // server that is off does not keep the positions from being stored here.
    BuildConfMgr::SavePresistentFile(House(SceneType), CurSceneIndex, _buildConf);
    // The main and the help house send their rooms under the same name.
    const BuildPost post{Strings::Format("room_{0}", CurSceneIndex), LevelServer::SenderName(), _buildConf.ToText()};
    LevelServer::Upload(post, {}, _isSyncServer ? LevelServer::Where::Remote : LevelServer::Where::Network);
}

// The template is hidden first and serves only as the pattern for Add, so it does not show up as a
// room of its own.
void ChoiceRoomView::Start() {
    _content = Child("Scroll View/Viewport/Content");
    _template = _content->Child("SceneBtn");
    _template->SetActive(false);
    InitBuildRoomBtn();
    InitHelpBuildRoomBtn();
}

void ChoiceRoomView::InitBuildRoomBtn() {
    const int rooms = RoomListConfig::Of(StoryBuildingType::Main).MainStoryCount();
    // Rooms count from 1, since InitEditorBuildView takes index 0 to mean that no room is chosen:
    // three rooms give the buttons 场景1 to 场景3.
    for (int index = 1; index <= rooms; ++index) {
        AddButton(Strings::Format("场景{0}", index), index);
    }
}

void ChoiceRoomView::InitHelpBuildRoomBtn() {
    // The help house's list holds its story rooms only.
    const int rooms = RoomListConfig::Of(StoryBuildingType::Help).Count();
    for (int index = 1; index <= rooms; ++index) {
        AddHelpButton(Strings::Format("卖惨{0}", index), index);
    }
}

void ChoiceRoomView::Add(const std::string& name, int sceneIndex, EditorSceneType type) {
    const Ref<GameObject> button = _template->Clone(_content);
    button->SetName(name);
    // The clone comes from a hidden template, so it has to be switched on.
    button->SetActive(true);
    button->Child<Text>("Text")->SetText(name);
    // A clone without this component still shows its name but does nothing when pressed.
    if (const Ref<ChoiceSceneBtn> choice = button->Get<ChoiceSceneBtn>()) {
        choice->SetBtnClick(sceneIndex, type);
    }
}

void ChoiceSceneBtn::SetBtnClick(int index, EditorSceneType type) {
    // The click handler takes no arguments, so the room is kept in the button until it is pressed.
    _sceneIndex = index;
    _sceneType = type;
    ButtonManager::AddListener(Get<ZDButton>(), Bind(this, &ChoiceSceneBtn::OnClickSceneBtn));
}

void ChoiceSceneBtn::OnClickSceneBtn() {
    Log::Info("进入场景{0}", _sceneIndex);
    if (BuildEditor* editor = BuildEditor::Instance()) {
        editor->ShowSceneBg(_sceneIndex, _sceneType);
    }
}

// Finds the panel's parts, hides the two marker templates and the finished picture, and wires the
// buttons. The templates lie outside SetPosPanel, whose children are all treated as markers by
// saving, clearing and flipping; nothing else may be put there.
void EditorBuildView::Awake() {
    _setPosPanel = Child("SetPosPanel");
    _posTemp = Child("PosTemp");
    _posHelpTemp = Child("PosHelpTemp");
    _finishBg = Child("FinishBg");
    _posTemp->SetActive(false);
    _posHelpTemp->SetActive(false);
    _finishBg->SetActive(false);
    const std::pair<const char*, void (EditorBuildView::*)()> buttons[] = {
        {"Buttons/AddPosItem", &EditorBuildView::AddPosItem},
        {"Buttons/SubPosItem", &EditorBuildView::SubPosItem},
        {"Buttons/Save", &EditorBuildView::Save},
        {"Buttons/ChangeBuildImg", &EditorBuildView::ChangeBuildImg},
        {"Buttons/AreaBuildFinishShow", &EditorBuildView::AreaBuildFinishShow},
    };
    for (const auto& [path, action] : buttons) {
        ButtonManager::AddListener(Node().Child<ZDButton>(path), Bind(this, action));
    }
    // The editor is looked up at the moment of the click, so a press after it is gone does
    // nothing.
    ButtonManager::AddListener(Node().Child<ZDButton>("Buttons/Back"), Bind(this, [] {
                                   if (BuildEditor* editor = BuildEditor::Instance()) {
                                       editor->ShowChoice();
                                   }
                               }));
}

void EditorBuildView::InitEditorBuildView() {
    const BuildEditor* editor = BuildEditor::Instance();
    // The panel can be enabled before any room is picked; index 0 then leaves it without a
    // picture.
    if (!editor || editor->CurSceneIndex == 0) {
        return;
    }
    _sceneIndex = editor->CurSceneIndex;
    _sceneType = editor->SceneType;
    const bool isHelp = _sceneType == EditorSceneType::Help;
    const RoomConfig& room = isHelp ? ConfigManager::GetConfig<HelpRoomConfig>(_sceneIndex)
                                    : ConfigManager::GetConfig<RoomConfig>(_sceneIndex);
    // The limit is one marker for each decoration node. It holds back AddPosItem only, not the
    // positions that InitPosItems loads.
    _maxPosItemCount = room.GetNodeCount();
    // The room fully decorated: its shell and the first look of every decoration node.
    const std::string prefix = Strings::Format("{0}{1}/", isHelp ? "Help_" : "Room_", _sceneIndex);
    _roomPicture = GameObject::Create(prefix + "FullSkin_1", World::Find(kRoomNode));
    Instantiate(prefix + "Root", _roomPicture);
    for (int node = 1; node <= _maxPosItemCount; ++node) {
        const std::string key = Strings::Format("{0}Skin_1/{1}", prefix, node);
        // A node whose look is not in the catalogue is skipped, and the later nodes keep their own
        // numbers.
        if (Catalogue::Contains(key + std::string(Template::kExtension))) {
            Instantiate(key, _roomPicture);
        }
    }
}

// Undoes what opening a room built, so the next room does not start on top of the last one's
// picture and markers. The finished picture is hidden too, which makes its button start from "off"
// again.
void EditorBuildView::OnDisable() {
    ClearPosItems();
    if (_roomPicture) {
        _roomPicture->Destroy();
        _roomPicture = nullptr;
    }
    _finishBg->SetActive(false);
}

// Needs a living BuildEditor with its configuration loaded, and _sceneType already set, since
// MakePosItem picks the template by it. Position 0 of the list becomes marker 1.
void EditorBuildView::InitPosItems() {
    ClearPosItems();
    const BuildConf& conf = BuildEditor::Instance()->GetBuildConf();
    for (size_t index = 0; index < conf.BuildPos.size(); ++index) {
        MakePosItem(static_cast<int>(index) + 1, conf.BuildPos[index]);
    }
    // MakePosItem leaves the count alone, so each caller has to keep it equal to the number of
    // markers.
    _curPosItemCount = static_cast<int>(conf.BuildPos.size());
}

void EditorBuildView::ClearPosItems() {
    // At once, so that the panel's children are the markers left, in order.
    for (const Ref<GameObject>& marker : _setPosPanel->Children()) {
        marker->DestroyNow();
    }
    _curPosItemCount = 0;
}

// Main and help rooms have separate marker templates. Without a position the clone stays where the
// template put it, ready to be dragged. It is activated after it has been named and placed.
Ref<GameObject> EditorBuildView::MakePosItem(int number, std::optional<Vec3> position) {
    const Ref<GameObject>& recipe = _sceneType == EditorSceneType::Help ? _posHelpTemp : _posTemp;
    const Ref<GameObject> marker = recipe->Clone(_setPosPanel);
    marker->SetName(Strings::Format("PosItem{0}", number));
    if (position) {
        marker->SetPosition(*position);
    }
    marker->SetActive(true);
    marker->Child<Text>("BuildRoot/Text")->SetText(std::to_string(number));
    return marker;
}

void EditorBuildView::AddPosItem() {
    // Compared with >= because a loaded list may exceed the limit: with 8 markers and a limit of
    // 6, nothing is added until three have been removed.
    if (_curPosItemCount >= _maxPosItemCount) {
        return;
    }
    ++_curPosItemCount;
    MakePosItem(_curPosItemCount, std::nullopt);
}

void EditorBuildView::SubPosItem() {
    if (_curPosItemCount <= 0) {
        Log::Info("buildItem Already MinNum!!!");
        return;
    }
    // The last child carries the highest number, so removing it leaves no gap: of five markers,
    // ChildAt(4) is "PosItem5". It goes at once, so that a Save right after does not still count
    // it.
    _setPosPanel->ChildAt(_curPosItemCount - 1)->DestroyNow();
    --_curPosItemCount;
}

// The saved order is the order of the panel's children, which is the markers' numbering, so
// position 0 belongs to marker 1. Only x and y are kept; the depth is written as 0.
void EditorBuildView::Save() {
    std::vector<Vec3> positions;
    for (const Ref<GameObject>& marker : _setPosPanel->Children()) {
        const Vec3 at = marker->Position();
        positions.emplace_back(at.x, at.y, 0);
    }
    BuildEditor::Instance()->Save(positions);
}

// Each marker flips from its own state, so markers that differ before a press still differ after
// it.
void EditorBuildView::ChangeBuildImg() {
    for (const Ref<GameObject>& marker : _setPosPanel->Children()) {
        if (const Ref<EditorBuildPosItem> item = marker->Get<EditorBuildPosItem>()) {
            item->ChangeImg();
        }
    }
}

void EditorBuildView::AreaBuildFinishShow() {
    // Switching off comes first and needs no catalogue lookup; only switching on depends on the
    // picture being there.
    if (_finishBg->IsActiveSelf()) {
        _finishBg->SetActive(false);
        return;
    }
    // The finished-area pictures are not packed into this game.
    const std::string path = Strings::Format("Scenegraph/{0}", _sceneIndex);
    if (!Catalogue::Contains(path)) {
        Log::Info("result is null");
        return;
    }
    _finishBg->SetActive(true);
}

void EditorBuildPosItem::OnDrag(const PointerEventData& eventData) {
    const Vec3 finger = Camera::Main()->ScreenToWorldPoint(eventData.Position);
    // The marker jumps to the finger in x and y but keeps its own depth, because the converted
    // point's z belongs to the camera's conversion, not to the marker.
    Node().SetPosition(Vec3(finger.x, finger.y, Node().Position().z));
}

void EditorBuildPosItem::ChangeImg() {
    // The active flag of "ReSelect" is the only record of which picture is shown. Both Show
    // methods set the two nodes together, so after either call exactly one is switched on.
    if (Child("ReSelect")->IsActiveSelf()) {
        ShowBuildImg();
    } else {
        ShowReSelectImg();
    }
}

void EditorBuildPosItem::ShowBuildImg() {
    Child("BuildRoot")->SetActive(true);
    Child("ReSelect")->SetActive(false);
}

void EditorBuildPosItem::ShowReSelectImg() {
    // The number's text sits under "BuildRoot", so it disappears along with it until the marker is
    // flipped back.
    Child("BuildRoot")->SetActive(false);
    Child("ReSelect")->SetActive(true);
}

}  // namespace LevelEditor
