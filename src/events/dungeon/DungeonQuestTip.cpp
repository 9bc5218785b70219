/*
 * Opens and closes the bubble of one step and words it from the quest's current round. Taps on the
 * step's button and on an open bubble's blank click both arrive at OnGiftBtnClick, which asks the
 * view whether taps count now and then toggles; ShowOrHideTip toggles without those questions. The
 * bubble is spawned at the first opening and kept, with its place and text renewed at later ones.
 * While open, its root hangs under the top effect layer, and HideGiftView hands it back to the
 * step.
 */
#include "events/dungeon/DungeonQuestTip.h"

#include "app/util/CommonUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "events/dungeon/DungeonQuestView.h"
#include "framework/widgets/input/BlankClick.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

namespace {

/// The step after the seventh level: the pot.
constexpr int kPrizeStep = DungeonQuestHelp::TotalLevelNum + 1;

const DungeonQuestRound* Round() {
    return DungeonQuestData::Current().GetQuestRound();
}

}  // namespace

void DungeonQuestTip::Init(const Ref<DungeonQuestView>& view, int index, PropTipType tipType) {
    Log::Info("DungeonQuestTip Init!!!");
    _dungeonQuestView = view;
    _curIndex = index;
    _tipType = tipType;
    _tipRoot = Child("TipRoot");
    _parentTF = _tipRoot->Parent();
    _giftBtn = Get<ZDButton>();
    if (_giftBtn) {
        // Each call of Init adds the handler again, so a second call would make one tap toggle
        // twice. The view's InitView runs it once per tip.
        _giftBtn->OnClickedEvent += Bind(this, &DungeonQuestTip::OnGiftBtnClick);
    }
}

void DungeonQuestTip::OnEnable() {
    // The flag pairs the listener with the enabled state: a repeated enable adds no second entry,
    // and a disable without an enable removes nothing.
    if (!std::exchange(_keyboardEnabled, true)) {
        ZDEventKeyboard::Instance().AddListener(this);
    }
}

void DungeonQuestTip::OnDisable() {
    if (std::exchange(_keyboardEnabled, false)) {
        ZDEventKeyboard::TryRemoveListener(this);
    }
}

void DungeonQuestTip::LateUpdate() {
    // Lifted out of the view, an open bubble would stay where its step was when it opened: the introduction's first
    // opens while the view still grows in. It keeps to its step instead.
    if (IsShown() && _tipRoot->Parent() != _parentTF.Get()) {
        _tipRoot->SetPosition(_parentTF->Position());
    }
}

bool DungeonQuestTip::IsShown() const {
    // Before Init there is no root and the answer is false, which keeps LateUpdate and
    // HideGiftView from touching null.
    return _tipRoot && _tipRoot->IsActiveSelf();
}

void DungeonQuestTip::OnGiftBtnClick() {
    const DungeonQuestRound* round = Round();
    // Steps behind the player stay silent: with 3 levels passed, steps 0 to 2 ignore taps and step
    // 3 is the first to answer. The same test holds for the tap that closes a bubble, so during
    // the introduction taps leave it open.
    if (!round || _curIndex < round->GetLevelPassed() || !_dungeonQuestView || _dungeonQuestView->IsInJumpAni() ||
        _dungeonQuestView->IsBlankClick() || _dungeonQuestView->IsInGuide()) {
        return;
    }
    Toggle();
}

void DungeonQuestTip::ShowOrHideTip() {
    Log::Info("DungeonQuestTip ShowOrHideTip!!!");
    if (Round()) {
        Toggle();
    }
}

void DungeonQuestTip::Toggle() {
    if (IsShown()) {
        HideGiftView();
        return;
    }
    const Ref<GameObject> bubble = GetRewardTipGo();
    _tipRoot->SetActive(true);
    if (const Ref<BlankClick> blank = bubble->Get<BlankClick>()) {
        blank->Enable(true);
    }
    // An open bubble is closed by its blank click. With the button left on, one tap could be
    // answered by both and toggle twice.
    if (_giftBtn) {
        _giftBtn->SetEnabled(false);
    }
    // Above everything, the view's own panels included.
    _tipRoot->SetParent(EffectMgr::GetTopTransform(), Keep::World);
    EffectMgr::PopViewEffect(_tipRoot);
}

void DungeonQuestTip::HideGiftView() {
    if (!IsShown()) {
        return;
    }
    // Back under the step first, so that the closing effect plays there and LateUpdate stops
    // placing the root. IsShown stays true until the effect's callback turns the root off.
    _tipRoot->SetParent(_parentTF, Keep::World);
    if (const Ref<BlankClick> blank = _rewardTipGo ? _rewardTipGo->Get<BlankClick>() : nullptr) {
        blank->Enable(false);
    }
    EffectMgr::CloseViewEffect(_tipRoot, Bind(this, [this] {
                                   if (_giftBtn) {
                                       _giftBtn->SetEnabled(true);
                                   }
                                   _tipRoot->SetActive(false);
                               }));
}

Ref<GameObject> DungeonQuestTip::GetRewardTipGo() {
    if (_rewardTipGo) {
        _rewardTipGo->SetLocalPosition(GetRewardTipPos());
        // The view is kept between showings: the bubble says what this step means now, with today's field.
        InitText(_rewardTipGo);
        return _rewardTipGo;
    }
    const char* key = _tipType == PropTipType::Right  ? "RewardTip/DungeonQuestTipRight"
                      : _tipType == PropTipType::Left ? "RewardTip/DungeonQuestTipLeft"
                                                      : "RewardTip/DungeonQuestTip";
    _rewardTipGo = Stagecraft::Spawn(key, _tipRoot->Child("TipRoot1"));
    _rewardTipGo->SetLocalPosition(GetRewardTipPos());
    InitText(_rewardTipGo);
    Ref<BlankClick> blank = _rewardTipGo->Get<BlankClick>();
    if (!blank) {
        blank = _rewardTipGo->Add<BlankClick>();
    }
    // Any tap counts, on the bubble or beside it, and goes through OnGiftBtnClick, so the view's
    // conditions hold for closing too.
    blank->SetAnyClick(true);
    blank->SetBlackCallback(Bind(this, [this] {
        OnGiftBtnClick();
        return true;
    }));
    return _rewardTipGo;
}

void DungeonQuestTip::InitText(const Ref<GameObject>& bubble) const {
    const DungeonQuestRound* round = Round();
    const Ref<ZDLocalizedText> text = bubble->Find<ZDLocalizedText>("Text");
    if (!round || !text || _curIndex < round->GetLevelPassed()) {
        return;
    }
    if (_curIndex == kPrizeStep) {
        text->Param1 = CommonUtil::NumberFormatting(DungeonQuestHelp::TotalCoinsNum);
        text->SetLocalized("TempleQuest.Prize", LocalizedFileTag::DungeonQuest);
    } else if (_curIndex > round->GetLevelPassed()) {
        text->SetLocalized("TempleQuest.BeatLevel", LocalizedFileTag::DungeonQuest);
    } else {
        // The player counts among those still in unless the level was lost: 40 rivals left read as
        // 41, or as 40 after a loss.
        text->Param1 = std::to_string(round->GetCurrentOtherPlayers() + (round->GetIsLevelFailed() ? 0 : 1));
        text->SetLocalized("TempleQuest.Challenge", LocalizedFileTag::DungeonQuest);
    }
}

bool DungeonQuestTip::OnKeyBackClicked() {
    // In the introduction the key is swallowed and the bubble stays, since the guide's steps open
    // and close it.
    if (_dungeonQuestView && _dungeonQuestView->IsInGuide()) {
        return true;
    }
    HideGiftView();
    return false;
}

}  // namespace Game
