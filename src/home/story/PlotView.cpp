/*
 * Plays one plot step by step while its caller waits. Play opens the popup, resets its state and
 * starts Run, which takes the steps by id and hands each to the routine for its type. Those
 * routines share `_isShowText`, which says that a conversation is on the stage, and `_wasTapped`,
 * which a tap sets and the waits clear. Finishing and skipping both end in PlayClosePlotView, and
 * Play goes on once the view is inactive.
 */
#include "home/story/PlotView.h"

#include "app/config/ConfigManager.h"
#include "app/views/AlertManager.h"
#include "engine/animation/Animation.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/story/PlotRoleItem.h"

namespace Game {

namespace {

// Speakers 1 and 2 fall below this and stand on the left; 11 and 12 stand on the right.
constexpr int kRightSide = 10;
constexpr int kCallBegins = 1;
constexpr int kNameSize = 42;
constexpr int kSmallNameSize = 35;

/// The two pets' names sit smaller on their tags.
bool IsSmallNamed(int roleId) {
    constexpr int kFirstPet = 29;
    constexpr int kSecondPet = 30;
    return roleId == kFirstPet || roleId == kSecondPet;
}

}  // namespace

Routine PlotView::Play(StoryBuildingType house, int roomId, int plotId, bool* wasSkipped) {
    // A plot number below 1 opens nothing, and `wasSkipped` is then left as it was.
    const auto view = plotId < 1 ? nullptr : AlertManager::Instance().PopView<PlotView>(AlertType::PlotView);
    if (!view) {
        co_return;
    }
    const bool isHelp = house == StoryBuildingType::Help;
    const PlotConfig& plot = isHelp ? ConfigManager::GetConfig<HelpPlotConfig>(roomId, plotId)
                                    : ConfigManager::GetConfig<PlotConfig>(roomId, plotId);
    view->_textTable = LocalizedConstant::GetWhitchPlotXml(roomId, isHelp ? PlotType::Help : PlotType::Main);
    view->_wasSkipped = false;
    view->InitScreenScale();
    // A view shown before may still hold the portraits of its last plot. The step type is reset as
    // well, because it decides how the view closes.
    view->ClearStage();
    view->_stepType = PlotEventType::None;
    view->_playback = view->StartRoutine(view->Run(plot));
    // Waits for the view and not for `_playback`, which a skip stops before its end.
    co_await Until([view] { return !view || !view->Node().IsActive(); });
    if (wasSkipped) {
        *wasSkipped = view->_wasSkipped;
    }
}

void PlotView::StartInit() {
    BaseView::StartInit();
    // The tap just raises a flag. The routine waiting on it decides whether it completes a line or
    // moves the plot on.
    BindButton("Tap", Bind(this, [this] { _wasTapped = true; }));
    BindButton("TopMask/SkipBtn", Bind(this, &PlotView::OnClickSkipButton));
}

// The bars take up what a tall screen has over the design height, so that the scene between them keeps its shape.
void PlotView::InitScreenScale() const {
    constexpr float kDesignHeight = 1920;
    // A height of 2120 is 200 over, which makes 100 for each bar; at 1920 or less nothing is
    // added.
    const float extra = std::max(0.f, Node().GetRectTransform()->Height() - kDesignHeight) / 2;
    for (const char* path : {"TopMask", "DownMask"}) {
        RectTransform& bar = *Child(path)->GetRectTransform();
        bar.SetSizeDelta(bar.SizeDelta() + Vec2(0, extra));
    }
}

void PlotView::OnClickSkipButton() {
    // The closing sets `_isInAni`, so a press during it does not start a second one.
    if (!_isInAni) {
        _wasSkipped = true;
        // Run has to stop first, or it would carry on with its steps beside the closing.
        _playback.Stop();
        StartRoutine(PlayClosePlotView());
    }
}

Routine PlotView::PlayClip(std::string name) const {
    Get<Animation>()->Play(name);
    co_await Seconds(Get<Animation>()->Length(name));
}

// The plot is held by reference across the waits, so it must outlive the playback.
Routine PlotView::Run(const PlotConfig& plot) {
    // An empty plot goes straight to the close, with neither an opening nor a closing clip, since
    // its stage was never filled.
    if (plot.GetCount() > 0) {
        co_await PlayClip("Ani_Open");
    }
    // Ends at the first id without a step: with ids 1, 2 and 4, two steps play.
    for (int id = 1; const PlotConfigItem* step = plot.GetItemConfig(id); ++id) {
        // Remembered because a skip can close the view in the middle of this step.
        _stepType = step->EventType;
        Child("MentalBg")->SetActive(step->EventType == PlotEventType::MentalSpeak);
        switch (step->EventType) {
            case PlotEventType::NormalSpeak: co_await Speak(*step); break;
            case PlotEventType::MentalSpeak: co_await Think(*step); break;
            case PlotEventType::SpecialEvent: co_await ShowSpecialEvent(*step); break;
            case PlotEventType::MiddleClear: co_await PlayMiddleClear(); break;
            case PlotEventType::None: break;
        }
    }
    Log::Info("Finish This plot!!!");
    co_await PlayClosePlotView();
}

// Only a conversation has a stage to leave; a thought or an event closes at once.
Routine PlotView::PlayClosePlotView() {
    const bool isOnStage = _stepType != PlotEventType::MentalSpeak && _stepType != PlotEventType::SpecialEvent;
    _isInAni = true;
    if (_isShowText && isOnStage) {
        co_await PlayClip("Ani_Close");
    }
    OnCloseClicked();
}

Routine PlotView::PlayMiddleClear() {
    if (_isShowText) {
        // The clip plays while the portraits are still there, and the stage is emptied after it.
        co_await PlayClip("Ani_MidClose");
        ClearStage();
    }
}

void PlotView::ClearStage() {
    // With this lowered, the next conversation sets its portraits' looks outright, as the first
    // line of a plot does.
    _isShowText = false;
    Child("TextBgLeft")->SetActive(false);
    Child("TextBgRight")->SetActive(false);
    for (const Ref<PlotRoleItem>& slot : Node().GetAllInChildren<PlotRoleItem>()) {
        slot->SetEmpty();
    }
}

// A side that lists nobody keeps its first portrait.
void PlotView::FillSide(std::string_view side, const std::vector<int>& roles) const {
    for (size_t number = 1; number <= 2; ++number) {
        const auto slot = Child<PlotRoleItem>(fmt::format("MainRoot/Role_{}{}", side, number));
        // The list holds pairs, so the first slot needs two numbers and the second four. [3, 1]
        // puts role 3 with face 1 in the first and empties the second.
        if (roles.size() >= 2 * number) {
            slot->SetRoleObj(roles[2 * number - 2], roles[2 * number - 1]);
        } else if (number == 2) {
            slot->SetEmpty();
        }
    }
}

Routine PlotView::Speak(PlotConfigItem step) {
    constexpr float kLeftLockSeconds = 1.f / 3;
    constexpr float kRightLockSeconds = 37.f / 60;
    const bool isLeft = step.Speaker < kRightSide;
    const std::string bubble = isLeft ? "TextBgLeft" : "TextBgRight";
    // The slots are filled before the loop below, which takes the name on the tag from the
    // speaker's slot.
    FillSide("Left", step.RoleLeft);
    FillSide("Right", step.RoleRight);
    for (const Ref<PlotRoleItem>& slot : Node().GetAllInChildren<PlotRoleItem>()) {
        const bool isSpeaker = slot->RoleIndex == step.Speaker;
        // `_isShowText` still tells of the time before this line: the first line of a conversation
        // places everyone at once, and later ones animate the change. It must not be raised until
        // the loop is done.
        slot->UpdateStatus(isSpeaker ? PlotRoleStatus::Talking : PlotRoleStatus::Listening, _isShowText);
        if (isSpeaker) {
            slot->Node().SetAsLastSibling();
            const Ref<ZDLocalizedText> name = Child<ZDLocalizedText>(bubble + "/RoleName/Text");
            name->SetLocalized(fmt::format("Role_{}", slot->RoleId()), LocalizedFileTag::PlotRoleName);
            name->SetDesignFontSize(IsSmallNamed(slot->RoleId()) ? kSmallNameSize : kNameSize);
        }
    }
    _isShowText = true;
    Child("TextBgLeft")->SetActive(false);
    Child("TextBgRight")->SetActive(false);
    Child(bubble)->SetActive(true);
    co_await TypeLine(bubble + "/RoleTxt", step.Key, isLeft ? kLeftLockSeconds : kRightLockSeconds);
}

// The people stay on the stage behind the thought, and the next line finds them where they were.
Routine PlotView::Think(PlotConfigItem step) {
    Child("TextBgLeft")->SetActive(false);
    Child("TextBgRight")->SetActive(false);
    Child("MentalBg/MentalImg")->SetActive(!step.Illustration.empty());
    if (!step.Illustration.empty()) {
        Child<Image>("MentalBg/MentalImg")->SetSprite(Pictures::Get("Story/event/" + step.Illustration + ".bytes"));
    }
    // A thought asks for no lock of its own, so TypeLine's pause of 0.2 seconds applies.
    co_await TypeLine("MentalBg/MentalTxt", step.Key, 0);
}

Routine PlotView::ShowSpecialEvent(PlotConfigItem step) {
    co_await PlayMiddleClear();
    // An event of another name does no more than clear the stage.
    if (step.Event == "Envelop") {
        co_await ShowLetter(step);
    } else if (step.Event == "Phone") {
        co_await ShowPhone(step);
    }
}

Routine PlotView::ShowLetter(PlotConfigItem step) {
    constexpr float kUnfoldSeconds = 1.65f;
    const Ref<Animation> letter = Instantiate<Animation>("Role/Envelop", Child("SpecialEventRoot"));
    if (!letter) {
        co_return;
    }
    // The illustration names the label that takes the text. Without such a label the letter still
    // opens and waits for its tap.
    if (const auto page = step.Illustration.empty() ? nullptr : letter->Find<Text>(step.Illustration)) {
        page->SetText(ZDLocalizedString::Localized(step.Key, _textTable));
    }
    co_await Seconds(kUnfoldSeconds);
    // AwaitTap clears the flag as it starts, so a tap made during the unfolding does not dismiss
    // the letter.
    co_await AwaitTap();
    letter->Play("Ani_Exit");
    co_await Seconds(letter->Length("Ani_Exit"));
    letter->Node().Destroy();
}

// The phone stays in view from the ringing to the hanging up.
Routine PlotView::ShowPhone(PlotConfigItem step) {
    const bool isRinging = step.EventEnds == kCallBegins;
    if (!_phone) {
        // A beginning call picks its caller's phone, such as Role/Phone3 for keyframe 3. An ending
        // call that finds no phone in view makes the plain Role/Phone.
        const std::string caller = isRinging ? std::to_string(step.EventKeyframe) : "";
        _phone = Instantiate<Animation>("Role/Phone" + caller, Child("SpecialEventRoot"));
    }
    if (!_phone) {
        co_return;
    }
    const char* clip = isRinging ? "Ani_phone_Start" : "Ani_phone_End";
    _phone->Play(clip);
    co_await Seconds(_phone->Length(clip));
    if (isRinging) {
        // The loop is not waited for, and the plot goes on while it plays.
        _phone->Play("Ani_phone_Loop");
    }
}

float PlotView::TypingSeconds(std::string_view line) {
    constexpr float kLettersPerSecond = 60;
    // A line of 120 UTF-16 units types for 2 seconds.
    return static_cast<float>(Strings::Utf16Length(line)) / kLettersPerSecond;
}

// Types a line and holds it until the player moves on. A tap during the typing brings up the whole
// line, and then another is needed to leave it.
Routine PlotView::TypeLine(std::string path, std::string key, float lockSeconds) {
    constexpr float kPauseSeconds = 0.2f;
    const Ref<Text> label = Child<Text>(path);
    const std::string line = ZDLocalizedString::Localized(key, _textTable);
    label->SetText("");
    const Tween typing =
        Tween::Typewrite(label, line, TypingSeconds(line), [label](std::string_view part) { label->SetText(part); })
            .Ease(Ease::Linear)
            .Delay(kPauseSeconds);
    // Taps do not count until the lock is over, at least 0.2 seconds: a third of a second for the
    // left bubble and 37/60 for the right. Clearing the flag after the wait drops the early ones.
    co_await Seconds(std::max(lockSeconds, kPauseSeconds));
    _wasTapped = false;
    co_await Until([this, typing] { return _wasTapped || !typing; });
    typing.Complete();
    co_await AwaitTap();
}

Routine PlotView::AwaitTap() {
    // Cleared on entry, so the tap that completed a line cannot also pass the step.
    _wasTapped = false;
    co_await Until([this] { return _wasTapped; });
}

}  // namespace Game
