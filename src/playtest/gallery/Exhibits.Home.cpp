/*
 * Lists the exhibits of the home screen, most of them a small change of data followed by a call
 * that makes the screen show it. The openers run later, one per staging, so they look up the views
 * and the user's data when called and not while the list is built. An exhibit that names no level
 * is staged at the default of its struct.
 */
#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"
#include "app/util/GameConstant.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/dungeon/DungeonQuestData.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/ContinuePrompt.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "home/settings/NameView.h"
#include "playtest/gallery/Exhibit.h"

namespace Playtest {
using namespace Game;
namespace {

/// More events than either column has room for on the tallest phone, so that both scroll.
void CrowdTheColumns() {
    // Together these make 16 buttons, numbered 0 to 15: 0 to 7 go to the left column and 8 to 15
    // to the right.
    constexpr int kLeft = 8;
    constexpr int kRight = 8;
    HotButtonController& buttons = HomeView::Instance()->HotButtons();
    for (int n = 0; n < kLeft + kRight; ++n) {
        // The types are counted on from `PatrickGift`, so the 16 values from there on are taken
        // over by these plain buttons, whatever they stand for elsewhere.
        const auto type = static_cast<HomeButtonType>(ToInt(HomeButtonType::PatrickGift) + n);
        // The type is registered before `AddHotButton` asks for it by that type. A click calls
        // `closed` at once, as there is no popup to wait for.
        HotButtonController::Registry().Add(n, {.Type = type,
                                                .Side = n < kLeft ? HotButton::Column::Left : HotButton::Column::Right,
                                                .IsEnable = [] { return true; },
                                                .AddressableKey = [] { return "Common/Button/HotButton"; },
                                                .OnClick = [](const Action<>& closed) { closed(); }});
        buttons.AddHotButton(type);
    }
}

}  // namespace

void AddHomeExhibits(Exhibits& exhibits) {
    exhibits.push_back({"Home", [](Driver&) {}});
    exhibits.push_back({"Home_New", [](Driver&) {}, 3});
    exhibits.push_back({"Home_Settings", [](Driver&) {
                            DataManager::CurrentUser().GetProfileData().SavePlayerName("Maya");
                            MainView::Instance()->OnMoveToPage(GameConstant::SettingViewIndex);
                        }});
    exhibits.push_back({"Home_EnergyGift", [](Driver&) {
                            // The gift is opened in the data first; the page update after it lets
                            // the home screen take the change in.
                            EnergyGiftData::Current().OpenEnergyGift();
                            HomeView::Instance()->OnPageInfoUpdate();
                        }});
    exhibits.push_back({"Home_Columns", [](Driver&) { CrowdTheColumns(); }});
    // The dungeon's flame in a column that scrolls.
    exhibits.push_back({"Home_ColumnsDungeon",
                        [](Driver& driver) {
                            // The popups that a player at the quest's level meets first are answered.
                            constexpr int kPopups = 6;
                            // Each round waits a second before going back, which gives the next
                            // popup time to come up.
                            for (int popup = 0; popup < kPopups; ++popup) {
                                driver.Wait(1);
                                driver.Back();
                            }
                            DungeonQuestData& quest = DungeonQuestData::Current();
                            quest.CheckOpen();
                            quest.CheckResetQuest();
                            // The quest's button is added by itself, after its data has been
                            // checked and before the 16 others crowd the columns.
                            HomeView::Instance()->HotButtons().AddHotButton(HomeButtonType::DungeonQuest);
                            CrowdTheColumns();
                            // Scrolled half way, where the quest's button is under the column's edge.
                            driver.Step();
                            // The position is set one step after the buttons were added, so that
                            // the column has had a chance to take them in.
                            Driver::Find("TopLeftMaskNode")->Get<ScrollRect>()->SetVerticalNormalizedPosition(0.5f);
                        },
                        60});
    exhibits.push_back({"Home_Guide", [](Driver&) { HomeView::Instance()->ShowOldPlayerEnterHelpGuide(); }});
    exhibits.push_back({"Home_EventGuide", [](Driver&) {
                            CrowdTheColumns();
                            // `PatrickGift` is the type of button 0 in the crowd, so the guide has
                            // a button to point at once the columns are filled.
                            HomeView::Instance()->ShowHotButtonGuide(HomeButtonType::PatrickGift);
                        }});
    exhibits.push_back({"Home_Continue", [](Driver&) { HomeView::Instance()->Continue().ShowContinue(); }});
    // The fill ignores the view it is given: the name goes into the profile after `PopView` has
    // returned.
    exhibits.push_back(Popup<NameView>(
        AlertType::NameView, [](NameView&) { DataManager::CurrentUser().GetProfileData().SavePlayerName("Maya"); }));
}

}  // namespace Playtest
