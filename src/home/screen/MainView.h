#pragma once

#include "framework/Prelude.h"

namespace Game {

class AreaView;
class BottomSwitch;

/// The pager of the home scene: the areas, the help house, the main house, the town and the settings.
/// The three places share the home view; the other two pages are made when they are first shown.
class MainView final : public Component {
public:
    /// Told the old and the new page, before the views switch.
    Event<int, int> OnPageChange;
    /// A switch has been asked for, even to the page on show.
    Event<> OnBeginMoving;
    /// The pager has rested on a page for a moment.
    Event<int> OnStay;

    /// Empty outside the home scene.
    static Ref<MainView> Instance() { return Global<Ref<MainView>>(); }

    int CurIndex() const { return _curIndex; }
    /// Whether it shows the main house or the town.
    bool IsInMain() const;
    /// Empty for an index that names no page, or a page whose template fails.
    Ref<GameObject> GetPageView(int index);
    Ref<GameObject> GetTab(int index) const;
    /// The list of the areas page, which is made for it if need be.
    Ref<AreaView> AreasView();
    /// Takes a child of `node` among the pages, where it stays in place.
    Ref<GameObject> GetOtherView(GameObject& node, std::string_view name);
    /// The width of one page in canvas units.
    float ScreenWidth() const { return _offsetWidth; }

    /// Goes to a page without the tab bar's checks.
    void OnMoveToPage(int index);
    void OnBackMain();
    void TryBackHome();
    /// Back from a place that was shown over the house: to the page kept in the cache, without telling
    /// `OnPageChange`; from the town, to the main house.
    void OnBackMainDic();
    void MoveToAreas();
    /// A swipe across the pages drags the tab bar one tab along, which takes the pager with it.
    void MoveNext(bool isLeft);
    // What a swipe asks of the pager. The pages never follow a finger: they change through the tab bar alone.
    bool IsEdge() const { return false; }
    bool CanMove(bool isLeft) const { return false; }
    bool IsMoveBottom() const { return false; }
    void OnOnDragCancel() {}
    /// Shows a page without telling `OnPageChange`.
    void SetIndexSelect(int index);
    /// `OnStay` is told half a second after the last of these.
    void ShowIndex(int index);
    void StopTriggerCo() { _stayTriggerCo.Stop(); }

    void StopDrag() { _isStopDrag = true; }
    void AllowDrag() { _isStopDrag = false; }
    /// Whether the pages must stay as they are: held by a caller, or while the home screen is busy.
    bool IsStopDrag() const;
    void SetBottomAnimationEnable(int index, bool value) const;
    Ref<GameObject> GetSettingTF() const;

    /// The tab bar is moving between pages.
    bool IsInMove() const;
    void HideBottom() { Child("BottomPanel")->SetActive(false); }
    void ShowBottom() { Child("BottomPanel")->SetActive(true); }

    /// What lights the red point of a place's tab. Each place's feature registers its own.
    static std::map<int, std::function<bool()>>& RedPoints();
    /// The tab of the place on show has none.
    void UpdateBottomRed();

private:
    void Awake() override;
    void InitOffset();
    Routine AwaitStay();
    void LookAwayFromPlace(bool away);

    Ref<BottomSwitch> _bottomSwitch;
    int _curIndex = 0;
    float _offsetWidth = 0;
    bool _isStopDrag = false;
    RoutineHandle _stayTriggerCo;
    /// Where the camera was before a full-screen page turned it away.
    std::optional<Vec3> _defaultCameraPos;
};

}  // namespace Game
