#pragma once

#include "engine/ui/events/PointerEventData.h"
#include "framework/widgets/ZDNode.h"
#include "home/rooms/data/BuildConf.h"

namespace LevelEditor {

using namespace Game;

/// Which house a room of the build-position editor belongs to.
enum class EditorSceneType { Main = 0, Help = 1 };

/// The build-position editor: a designer picks a room of the main house or the help house, sees it fully decorated,
/// drags one numbered marker over each of its decoration tasks, in task order, and saves them, as the room's
/// position text, to the data folder and to the developers' file server. A room always opens on its shipped
/// positions.
class BuildEditor final : public ZDNode {
public:
    static constexpr const char* kScene = "Tools/LevelEditor/BuildEditor";
    /// The stored flag that sends the positions to the remote file server instead of the one on the network.
    static constexpr const char* kSyncServer = "SynSever";

    static BuildEditor* Instance() { return _instance; }

    int CurSceneIndex = 0;
    EditorSceneType SceneType = EditorSceneType::Main;
    const BuildConf& GetBuildConf() const { return _buildConf; }

    /// Opens a room: the choice panel gives way to the editing panel, on the room's shipped positions.
    void ShowSceneBg(int index, EditorSceneType type);
    void LoadConf();
    void DefaultConf();
    /// Keeps the positions, writes them to the data folder and posts them to the file server.
    void Save(const std::vector<Vec3>& positions);
    void OnReturnTestMain();
    /// The editing panel gives way to the choice panel again.
    void ShowChoice();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static StoryBuildingType House(EditorSceneType type) {
        return type == EditorSceneType::Help ? StoryBuildingType::Help : StoryBuildingType::Main;
    }

    static inline BuildEditor* _instance = nullptr;
    Ref<GameObject> _choicePanel;
    Ref<GameObject> _editorPanel;
    BuildConf _buildConf;
    bool _isSyncServer = false;
};

/// The room buttons: every main-story room of the main house, then of the help house.
class ChoiceRoomView final : public ZDNode {
public:
    void InitBuildRoomBtn();
    void InitHelpBuildRoomBtn();
    void AddButton(const std::string& name, int sceneIndex) { Add(name, sceneIndex, EditorSceneType::Main); }
    void AddHelpButton(const std::string& name, int sceneIndex) { Add(name, sceneIndex, EditorSceneType::Help); }

protected:
    void Start() override;

private:
    void Add(const std::string& name, int sceneIndex, EditorSceneType type);

    Ref<GameObject> _content;
    Ref<GameObject> _template;
};

/// One room button.
class ChoiceSceneBtn final : public ZDNode {
public:
    void SetBtnClick(int index, EditorSceneType type);
    void OnClickSceneBtn();

private:
    int _sceneIndex = 0;
    EditorSceneType _sceneType = EditorSceneType::Main;
};

/// The editing panel: the decorated room, its markers, and the buttons that add, remove, flip and save them.
class EditorBuildView final : public ZDNode {
public:
    void InitEditorBuildView();
    void InitPosItems();
    void ClearPosItems();
    void AddPosItem();
    void SubPosItem();
    void Save();
    void ChangeBuildImg();
    void AreaBuildFinishShow();

    int PosItemCount() const { return _curPosItemCount; }
    int MaxPosItemCount() const { return _maxPosItemCount; }

protected:
    void Awake() override;
    void OnEnable() override { InitEditorBuildView(); }
    void OnDisable() override;

private:
    /// A marker with its number, at a point of the world or at the template's own place.
    Ref<GameObject> MakePosItem(int number, std::optional<Vec3> position);

    int _sceneIndex = 0;
    EditorSceneType _sceneType = EditorSceneType::Main;
    int _maxPosItemCount = 0;
    int _curPosItemCount = 0;
    Ref<GameObject> _setPosPanel;
    Ref<GameObject> _posTemp;
    Ref<GameObject> _posHelpTemp;
    Ref<GameObject> _finishBg;
    /// The decorated room, in the world under the scene's room node.
    Ref<GameObject> _roomPicture;
};

/// One marker, dragged over the room by a finger.
class EditorBuildPosItem final : public ZDNode, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData&) override {}
    /// Shows the other of its two pictures.
    void ChangeImg();
    void ShowBuildImg();
    void ShowReSelectImg();
};

}  // namespace LevelEditor
