#pragma once

#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game::Tests {

/// One plot's button: the room or help room and the plot it plays, or the building whose plots it opens.
class TestPlotButton final : public ZDNode {
public:
    int BuildingID = 0;
    int RoomID = 0;
    int PlotID = 0;

    void SetName(int roomID, int plotID);
    void SetHelpName(int roomID, int plotID);
    void SetNameBuildPlot(int buildingID);
    Ref<ZDButton> Button() { return _button ? _button : _button = Node().Get<ZDButton>(); }

private:
    void ShowText(const std::string& text);

    Ref<Text> _text;
    Ref<ZDButton> _button;
};

/// Plays every story dialogue of the rooms and help rooms, and opens the town's building plots, without playing to
/// them.
class TestPlotLayer final : public ZDNode {
public:
    void InitTestButtons();
    void TestPlotAction(TestPlotButton& button);
    void TestHelpPlotAction(TestPlotButton& button);
    void TestBuildPlotAction(TestPlotButton& button);

private:
    void Awake() override { InitTestButtons(); }
    Ref<GameObject> AddGroup(std::string name);
    Ref<TestPlotButton> AddButton(const Ref<GameObject>& group);

    Ref<GameObject> _container;
    Ref<GameObject> _groupTemplate;
    Ref<GameObject> _buttonTemplate;
};

}  // namespace Game::Tests
