/*
 * Lays out three kinds of buttons from two hidden templates: a group for each main room, a group
 * for each help room, and one group shared by the buildings. Each button carries the ids that it
 * was named with, and the action bound to it reads them back at the press. Room buttons start a
 * dialogue routine on this layer, while building buttons open a popup and hand it the building's
 * id.
 */
#include "tools/testscene/TestPlotLayer.h"

#include "app/config/ConfigManager.h"
#include "app/views/AlertManager.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/rooms/data/RoomConfig.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/story/PlotView.h"
#include "merge/config/MergeConstant.h"
#include "merge/town/story/MergePlotView.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

/// Each main room shows this many plot buttons, whatever number of plots it has.
constexpr int kPlotsPerRoom = 4;

}  // namespace

void TestPlotButton::ShowText(const std::string& text) {
    // The label is looked up on first use and then kept, so later calls skip the search.
    if (!_text) {
        _text = Child<Text>("Text");
    }
    _text->SetText(text);
}

void TestPlotButton::SetName(int roomID, int plotID) {
    RoomID = roomID;
    PlotID = plotID;
    ShowText(Strings::Format("{0}_{1}", roomID, plotID));
}

// The ids go into the same fields as for a main room, so the button itself does not record which
// kind it is. The difference lies in the label, such as "Help3_2" for plot 2 of room 3, and in the
// listener that InitTestButtons binds.
void TestPlotButton::SetHelpName(int roomID, int plotID) {
    RoomID = roomID;
    PlotID = plotID;
    ShowText(Strings::Format("Help{0}_{1}", roomID, plotID));
}

// RoomID and PlotID keep their 0 here, since TestBuildPlotAction reads only the building's id.
void TestPlotButton::SetNameBuildPlot(int buildingID) {
    BuildingID = buildingID;
    ShowText(TestText("Plot.Building", buildingID));
}

void TestPlotLayer::InitTestButtons() {
    _container = Child("ButtonsLayer/Viewport/Content");
    _groupTemplate = Child("TestPlotGroup");
    _buttonTemplate = Child("TestPlotButton");
    _groupTemplate->SetActive(false);
    _buttonTemplate->SetActive(false);

    // Room and plot ids start at 1 and the upper bounds are included, so a count of 5 gives rooms
    // 1 to 5 with four buttons each, 20 in all.
    for (int room = 1; room <= RoomListConfig::Of(StoryBuildingType::Main).Count(); ++room) {
        const Ref<GameObject> group = AddGroup("TestPlotGroup");
        for (int plot = 1; plot <= kPlotsPerRoom; ++plot) {
            const Ref<TestPlotButton> button = AddButton(group);
            button->SetName(room, plot);
            ButtonManager::AddListener(button->Button(), Bind(this, [this, button] { TestPlotAction(*button); }));
        }
    }
    for (int room = 1; room <= RoomListConfig::Of(StoryBuildingType::Help).Count(); ++room) {
        const Ref<GameObject> group = AddGroup("helpPlotGroup");
        // Unlike main rooms, a help room takes its number of buttons from its own config. If its
        // highest plot id is 0, the group is still made but stays empty.
        const int plots = ConfigManager::GetConfig<HelpRoomConfig>(room).GetMaxPlotId();
        for (int plot = 1; plot <= plots; ++plot) {
            const Ref<TestPlotButton> button = AddButton(group);
            button->SetHelpName(room, plot);
            ButtonManager::AddListener(button->Button(), Bind(this, [this, button] { TestHelpPlotAction(*button); }));
        }
    }
    const Ref<GameObject> buildings = AddGroup("BuildPlotGroup");
    for (int building = 1; building <= MergeConstant::MaxBuildID; ++building) {
        const Ref<TestPlotButton> button = AddButton(buildings);
        button->SetNameBuildPlot(building);
        ButtonManager::AddListener(button->Button(), Bind(this, [this, button] { TestBuildPlotAction(*button); }));
    }
}

Ref<GameObject> TestPlotLayer::AddGroup(std::string name) {
    const Ref<GameObject> group = _groupTemplate->Clone(_container);
    group->SetName(std::move(name));
    group->SetActive(true);
    return group;
}

Ref<TestPlotButton> TestPlotLayer::AddButton(const Ref<GameObject>& group) {
    const Ref<GameObject> button = _buttonTemplate->Clone(group);
    button->SetActive(true);
    return button->Get<TestPlotButton>();
}

void TestPlotLayer::TestPlotAction(TestPlotButton& button) {
    StartRoutine(PlotView::Play(StoryBuildingType::Main, button.RoomID, button.PlotID));
}

void TestPlotLayer::TestHelpPlotAction(TestPlotButton& button) {
    StartRoutine(PlotView::Play(StoryBuildingType::Help, button.RoomID, button.PlotID));
}

void TestPlotLayer::TestBuildPlotAction(TestPlotButton& button) {
    // If no view comes back there is nothing to fill. Both calls take the same building, with
    // GmInitAllPlot going first.
    if (const auto view = AlertManager::Instance().PopView<MergePlotView>(AlertType::MergePlotView)) {
        view->GmInitAllPlot(button.BuildingID);
        view->InitFinishPlot(button.BuildingID);
    }
}

}  // namespace Game::Tests
