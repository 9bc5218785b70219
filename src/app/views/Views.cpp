/*
 * Registers component classes in groups, then fills in the hooks through which the framework's
 * widgets reach the game's sound, haptics and emoji filter. The framework thus needs no knowledge
 * of SoundManager or HapticHelper. Call it before a template that uses these classes is
 * instantiated.
 */
#include "app/views/Views.h"

#include "app/dialogs/AlertRole.h"
#include "app/dialogs/HelpAlert.h"
#include "app/util/CommonUtil.h"
#include "app/util/HapticHelper.h"
#include "app/views/EventSystemHelper.h"
#include "app/views/HelpView.h"
#include "app/views/PromptView.h"
#include "app/views/SavesHeldView.h"
#include "app/views/SavesUnreadableView.h"
#include "app/widgets/AlertVideoButton.h"
#include "app/widgets/ClockController.h"
#include "app/widgets/ImageFlickerCtrl.h"
#include "app/widgets/ParticleLow.h"
#include "app/widgets/RedPoint.h"
#include "assets/sound/Open2SoundMgr.h"
#include "assets/sound/SceneSounds.h"
#include "assets/sound/SoundManager.h"
#include "framework/widgets/WidgetHooks.h"
#include "framework/widgets/Widgets.h"

namespace Game {

void RegisterViews() {
    RegisterWidgets();
    // A new view class must be added to such a list to be known to templates.
    RegisterComponents<BaseView, PromptView, SavesUnreadableView, SavesHeldView, SavesSavedView, EventSystemHelper>();
    RegisterComponents<HelpView, ZDAlertBase, HelpAlert, AlertRoleImage, AlertRoleNode>();
    RegisterComponents<AlertButton, AlertVideoButton, ClockController, RedPoint, ParticleLow, ImageFlickerCtrl>();
    RegisterComponents<SoundBase, SoundList, MusicBase, AudioHelper, Open2SoundMgr>();

    // The hooks are one shared instance, so a later assignment replaces the one made here.
    WidgetHooks& hooks = WidgetHooks::Instance();
    hooks.PlayButtonSound = [] { SoundManager::PlayEffect(SoundEffect::Button); };
    hooks.PulseButton = [] { HapticHelper::Vibrate(ZDHapticStyle::Button); };
    hooks.FilterEmoji = CommonUtil::FilterEmoji;
}

}  // namespace Game
