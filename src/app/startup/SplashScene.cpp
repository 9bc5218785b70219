#include "app/startup/SplashScene.h"

#include "app/config/DataConfig.h"
#include "app/data/AppSettings.h"
#include "app/data/DataBase.h"
#include "app/data/DataManager.h"
#include "app/scenes/GameSceneManager.h"
#include "app/scenes/LoadingScene.h"
#include "app/startup/AppDelegate.h"
#include "app/startup/AppLifeCycle.h"
#include "app/startup/StartLanguage.h"
#include "app/time/SecClock.h"
#include "app/time/WorldClock.h"
#include "app/util/Cache.h"
#include "assets/ResManager.h"
#include "engine/input/Input.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/time/ZDDateOnline.h"
#include "home/help/HelpData.h"

namespace Game {

void SplashScene::Start() {
    AppLifeCycle::Instance().Initialized();
    AppLifeCycle::Instance().CurScene = SceneType::Splash;
    Input::SetMultiTouchEnabled(false);
    StartRoutine(InitSplashBg());
}

Routine SplashScene::InitSplashBg() {
    LoadingScene::SplashLoading();
    // The title is on the screen before the loading holds up a frame.
    co_await NextFrame();
    // The title's least stay counts from the start of the loading, so a slow start does not add to it.
    const double began = Time::RealNow();
    LoadGame();
    const double took = std::max(Time::RealNow() - began, 0.0);
    if (took < _stayLogoInterval) {
        co_await Seconds(static_cast<float>(_stayLogoInterval - took));
    }
    EnterGame();
}

void SplashScene::LoadGame() {
    const AppLifeCycle& life = AppLifeCycle::Instance();
    DataManager::Instance().InitFinished();
    // Before any timed thing reads the time of the world.
    WorldClock::Start();
    life.OnDataReady.Run();
    ChooseLanguage();
    ZDLocalizedString::Instance().LoadDefaultTextFile();
    ZDDateOnline::UpdateServerTime();
    life.OnStartServices.Run();
    AppDelegate::Instance().ApplicationDidLaunch();
    DataManager::Instance().InitABTest();
    // The daily reset needs the clock, whether or not any countdown shows.
    SecClock::Instance();
    PrepareFirstScene();
}

void SplashScene::PrepareFirstScene() {
    ResManager::Instance().AudioGroup.TryPrepare("Audio/Bgm/main.ogg");
    if (!IsHelpStart()) {
        ResManager::TryPrepareInstantiate(AddressableRes::Home_HomeView);
        ResManager::TryPrepareInstantiate(AddressableRes::Prefab_RewardPanel);
        ResManager::TryPrepareInstantiate(AddressableRes::PropWebpResKey);
    }
}

void SplashScene::ChooseLanguage() {
    ZDLanguageManager& languages = ZDLanguageManager::Instance();
    languages.SupportLanguages = OfferedLanguages();
    languages.SetGameLangauge(
        StartLanguage(DataManager::SharedAppSettings().LanguageSetting(), languages.SystemLanguage()));
}

bool SplashScene::IsHelpStart() {
    // A player whose saves the disk refused is no new player, though nothing of theirs could be read: the home screen
    // tells them so first.
    return Cache::IsNewPlayerHaveHelp() && DataManager::GetHelpData().GuideID < HelpGuideID::PlotOpen &&
           DataBase::RefusedFile().empty();
}

void SplashScene::EnterGame() {
    if (IsHelpStart() && DataConfig::Instance().GetLevelCfgForHelp()) {
        GameSceneManager::LoadScene(SceneParam(SceneType::HelpStart));
    } else {
        GameSceneManager::LoadScene(SceneParamRoom(MainSource::AppLaunch));
    }
}

}  // namespace Game
