/*
 * Decides what the program contains and starts it. RegisterFeatures is a fixed run of registration
 * calls, and StartGame puts a program's extras after them and requests the splash scene last.
 * RunOnDesktop calls StartGame once the host is built and before its loop runs.
 */
#include "main/Features.h"

#include "app/startup/RegisterApp.h"
#include "app/views/Views.h"
#include "assets/pictures/RegisterPictures.h"
#include "economy/festival/RegisterFestivals.h"
#include "economy/offers/RegisterLimitedOffers.h"
#include "economy/offers/energy/RegisterEnergyGift.h"
#include "economy/presentation/RegisterPresentation.h"
#include "economy/shop/RegisterShop.h"
#include "engine/render/RegisterRendering.h"
#include "events/activity/RegisterActivity.h"
#include "events/airdrop/RegisterAirDrop.h"
#include "events/album/RegisterAlbum.h"
#include "events/collect/RegisterCollect.h"
#include "events/dig/RegisterDig.h"
#include "events/duel/RegisterDuel.h"
#include "events/dungeon/RegisterDungeon.h"
#include "events/hairy/RegisterHairy.h"
#include "events/homepass/RegisterHomePass.h"
#include "events/lightball/RegisterLightBall.h"
#include "events/luckyspin/RegisterLuckySpin.h"
#include "events/mergepass/RegisterMergePass.h"
#include "events/missions/RegisterMissions.h"
#include "events/musichall/RegisterMusicHall.h"
#include "events/piggybank/RegisterPiggyBank.h"
#include "events/poolparty/RegisterPoolParty.h"
#include "events/race/RegisterRace.h"
#include "events/returnrewards/RegisterReturnRewards.h"
#include "events/versionupdate/RegisterVersionUpdate.h"
#include "framework/widgets/animation/MotionComponents.h"
#include "home/avatars/RegisterAvatars.h"
#include "home/guides/widgets/GuideWidgets.h"
#include "home/rooms/RegisterRooms.h"
#include "home/scene/RegisterHome.h"
#include "match3/scene/LevelScene.h"
#include "match3/view/board/RegisterBoard.h"
#include "match3/view/machines/RegisterMachines.h"
#include "match3/view/obstacles/RegisterObstacles.h"
#include "match3/view/producers/RegisterProducers.h"
#include "match3/view/specials/RegisterSpecials.h"
#include "match3/view/tiles/RegisterTiles.h"
#include "merge/RegisterMerge.h"
#include "merge/town/RegisterTown.h"
#include "services/ads/RegisterAds.h"

namespace Game {

// The calls run in the order written here, unlike static initialisers in separate source files,
// whose relative order the language leaves open. A new feature needs both its header above and its
// call in this list; including the header alone registers nothing.
void RegisterFeatures() {
    Engine::RegisterRendering();
    Zendal3D::RegisterMotion();
    RegisterPictures();
    RegisterApp();
    RegisterViews();
    RegisterAds();
    RegisterBoard();
    RegisterSpecials();
    RegisterProducers();
    RegisterMachines();
    RegisterTiles();
    RegisterObstacles();
    RegisterMerge();
    RegisterTown();
    RegisterPresentation();
    RegisterShop();
    RegisterEnergyGift();
    RegisterFestivals();
    RegisterActivity();
    RegisterLimitedOffers();
    RegisterAlbum();
    RegisterGuideWidgets();
    RegisterHome();
    RegisterAvatars();
    RegisterDungeon();
    RegisterHomePass();
    RegisterMergePass();
    RegisterAirDrop();
    RegisterHairy();
    RegisterRooms();
    RegisterLevelScene();
    RegisterRace();
    RegisterMissions();
    RegisterCollect();
    RegisterDig();
    RegisterDuel();
    RegisterPiggyBank();
    RegisterLightBall();
    RegisterMusicHall();
    RegisterPoolParty();
    RegisterLuckySpin();
    RegisterReturnRewards();
    RegisterVersionUpdate();
}

// Extras come after the game's own features, so they can count on those being registered, and
// before the scene request, so the first scene is asked for with both in place. The plain game
// passes null and goes straight from its features to the scene, while the program with the tools
// passes its own registration function.
void StartGame(void (*registerExtras)()) {
    RegisterFeatures();
    if (registerExtras) {
        registerExtras();
    }
    // Has to stay last: a registration moved below it would come after the first scene has been
    // requested.
    Engine::World::LoadScene("Splash/Splash");
}

}  // namespace Game
