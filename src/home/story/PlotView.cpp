#include "home/story/PlotView.h"

#include "app/config/ConfigManager.h"
#include "app/views/AlertManager.h"
#include "engine/animation/Animation.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

namespace {

constexpr int kRightSide = 10;
constexpr int kCallBegins = 1;

/// Brings a slot forward for its line, or lets it stand back and listen.
void ShowStatus(const Ref<GameObject>& slot, bool isTalking) {
    constexpr float kSeconds = 0.3f;
    const float light = isTalking ? 1 : 0.5f;
    Tween::Scale(slot, isTalking ? 1 : 0.9f, kSeconds);
    for (const Ref<Image>& image : slot->GetAllInChildren<Image>()) {
        Tween::Tint(image, {light, light, light, 1}, kSeconds);
    }
    if (isTalking) {
        slot->SetAsLastSibling();
    }
}

void ShowRole(GameObject& root, int roleId, int faceId) {
    const std::string name =
        fmt::format("{}{}-{}", ConfigManager::GetConfig<RoleIdConfig>().GetRoleName(roleId), roleId, faceId);
    if (root.Find(name)) {
        return;
    }
    if (root.ChildCount() == 0) {
        root.Get<Animation>()->Play("ComeIn");
    }
    root.DestroyChildren();
    if (!Instantiate("Role/" + name, root)) {
        Log::Error("Error roleId:{}", roleId);
    }
}

}  // namespace

Routine PlotView::Play(StoryBuildingType house, int roomId, int plotId, bool* wasSkipped) {
    const auto view = plotId < 1 ? nullptr : AlertManager::Instance().PopView<PlotView>(AlertType::PlotView);
    if (!view) {
        co_return;
    }
    const bool isHelp = house == StoryBuildingType::Help;
    const PlotConfig& plot = isHelp ? ConfigManager::GetConfig<HelpPlotConfig>(roomId, plotId)
                                    : ConfigManager::GetConfig<PlotConfig>(roomId, plotId);
    view->_textTable = LocalizedConstant::GetWhitchPlotXml(roomId, isHelp ? PlotType::Help : PlotType::Main);
    view->_wasSkipped = false;
    view->ClearStage();
    view->_playback = view->StartRoutine(view->Run(plot));
    co_await Until([view] { return !view || !view->Node().IsActive(); });
    if (wasSkipped) {
        *wasSkipped = view->_wasSkipped;
    }
}

void PlotView::StartInit() {
    BaseView::StartInit();
    BindButton("Tap", Bind(this, [this] { _wasTapped = true; }));
    BindButton("TopMask/SkipBtn", Bind(this, [this] {
                   _wasSkipped = true;
                   _playback.Stop();
                   OnCloseClicked();
               }));
}

Routine PlotView::Run(const PlotConfig& plot) {
    constexpr float kCutSeconds = 0.3f;
    Get<Animation>()->Play("Ani_Open");
    co_await Seconds(kCutSeconds);
    for (int id = 1; const PlotConfigItem* step = plot.GetItemConfig(id); ++id) {
        Child("MentalBg")->SetActive(step->EventType == PlotEventType::MentalSpeak);
        if (step->EventType == PlotEventType::NormalSpeak) {
            co_await Speak(*step);
            continue;
        }
        ClearStage();
        if (step->EventType == PlotEventType::MentalSpeak) {
            co_await Think(*step);
        } else if (step->EventType == PlotEventType::SpecialEvent) {
            co_await ShowSpecialEvent(*step);
        } else {
            co_await Seconds(kCutSeconds);
        }
    }
    Log::Info("Finish This plot!!!");
    Get<Animation>()->Play("Ani_Close");
    co_await Seconds(Get<Animation>()->Length("Ani_Close"));
    OnCloseClicked();
}

void PlotView::ClearStage() {
    Child("TextBgLeft")->SetActive(false);
    Child("TextBgRight")->SetActive(false);
    for (const Ref<GameObject>& slot : Child("MainRoot")->Children()) {
        slot->Child("RoleRoot")->DestroyChildren();
    }
}

void PlotView::FillSide(std::string_view side, const std::vector<int>& roles, int speaker) {
    for (size_t number = 1; number <= 2; ++number) {
        const Ref<GameObject> slot = Child(fmt::format("MainRoot/Role_{}{}", side, number));
        if (roles.size() >= 2 * number) {
            ShowRole(*slot->Child("RoleRoot"), roles[2 * number - 2], roles[2 * number - 1]);
        } else if (number == 2) {
            slot->Child("RoleRoot")->DestroyChildren();
        }
        ShowStatus(slot, std::cmp_equal(number, speaker));
    }
}

Routine PlotView::Speak(PlotConfigItem step) {
    constexpr float kLeftLockSeconds = 1.f / 3;
    constexpr float kRightLockSeconds = 37.f / 60;
    const bool isLeft = step.Speaker < kRightSide;
    FillSide("Left", step.RoleLeft, step.Speaker);
    FillSide("Right", step.RoleRight, step.Speaker - kRightSide);
    Child("TextBgLeft")->SetActive(false);
    Child("TextBgRight")->SetActive(false);
    const std::string bubble = isLeft ? "TextBgLeft" : "TextBgRight";
    const std::vector<int>& roles = isLeft ? step.RoleLeft : step.RoleRight;
    if (const size_t at = 2 * (step.Speaker % kRightSide - 1); at < roles.size()) {
        Child<ZDLocalizedText>(bubble + "/RoleName/Text")
            ->SetLocalized(fmt::format("Role_{}", roles[at]), LocalizedFileTag::PlotRoleName);
    }
    Child(bubble)->SetActive(true);
    co_await TypeLine(bubble + "/RoleTxt", step.Key, isLeft ? kLeftLockSeconds : kRightLockSeconds);
}

Routine PlotView::Think(PlotConfigItem step) {
    Child("MentalBg/MentalImg")->SetActive(!step.Illustration.empty());
    if (!step.Illustration.empty()) {
        Child<Image>("MentalBg/MentalImg")->SetSprite(Pictures::Get("Story/event/" + step.Illustration + ".bytes"));
    }
    co_await TypeLine("MentalBg/MentalTxt", step.Key, 0);
}

Routine PlotView::ShowSpecialEvent(PlotConfigItem step) {
    constexpr float kLetterSeconds = 1.65f;
    const std::string caller = step.EventEnds == kCallBegins ? std::to_string(step.EventKeyframe) : "";
    const Ref<GameObject> prop = Instantiate("Role/" + step.Event + caller, Child("SpecialEventRoot"));
    if (!prop) {
        co_return;
    }
    const auto animation = prop->Child<Animation>(".");
    if (const auto page = step.Illustration.empty() ? nullptr : prop->Find<Text>(step.Illustration)) {
        page->SetText(ZDLocalizedString::Localized(step.Key, _textTable));
        co_await Seconds(kLetterSeconds);
        co_await AwaitTap();
        animation->Play("Ani_Exit");
    } else {
        animation->Play(step.EventEnds == kCallBegins ? "Ani_phone_Start" : "Ani_phone_End");
    }
    co_await Until([animation] { return !animation->IsPlaying(); });
    prop->Destroy();
}

Routine PlotView::TypeLine(std::string path, std::string key, float lockSeconds) {
    constexpr float kPauseSeconds = 0.2f;
    constexpr float kLettersPerSecond = 60;
    const Ref<Text> label = Child<Text>(path);
    const std::string line = ZDLocalizedString::Localized(key, _textTable);
    label->SetText("");
    const Tween typing = Tween::Typewrite(label, line, static_cast<float>(line.size()) / kLettersPerSecond,
                                          [label](std::string_view part) { label->SetText(part); })
                             .Ease(Ease::Linear)
                             .Delay(kPauseSeconds);
    co_await Seconds(std::max(lockSeconds, kPauseSeconds));
    _wasTapped = false;
    co_await Until([this, typing] { return _wasTapped || !typing; });
    typing.Complete();
    co_await AwaitTap();
}

Routine PlotView::AwaitTap() {
    _wasTapped = false;
    co_await Until([this] { return _wasTapped; });
}

}  // namespace Game
