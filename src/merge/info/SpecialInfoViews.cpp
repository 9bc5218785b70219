/*
 * Fills the popups that demonstrate special producers. SpecialInfoView::Init settles which item to
 * show, passes it to the base, and then calls the concrete view's ShowView, which finds its
 * widgets by their paths in the template. The ShowView overrides work from _chessId, so the base
 * Init has to run first.
 */
#include "merge/info/SpecialInfoViews.h"

#include "engine/animation/Animation.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "merge/config/ChessConf.h"
#include "merge/info/ChessInfoItem.h"
#include "merge/info/ItemInfo.h"
#include "merge/state/MergeData.h"

namespace Game {

void SpecialInfoView::StartInit() {
    ItemInfoView::StartInit();
    // The play button closes the popup. The call is virtual, so MultiRequireInfoView's own handler
    // runs for this button too.
    BindButton("Container/Bg/PlayBtn", Bind(this, &SpecialInfoView::OnCloseClicked));
}

void SpecialInfoView::Init(int chessId) {
    const int shown = chessId != 0 ? chessId : MergeData::Current().GetMaxLevelChessInActive(OwnChain());
    // An id that the table rejects, given or looked up, leaves the view unfilled: neither the base
    // Init nor ShowView runs.
    if (!ChessConf::Get().IsErrorChess(shown)) {
        ItemInfoView::Init(shown);
        ShowView();
    }
}

void SpecialInfoView::Describe(std::string_view key) const {
    const auto description = Child<ZDLocalizedText>("Container/Bg/Text2");
    // The name is read back from the title label, so the title must hold it before this is called.
    description->Param1 = Child<Text>("Container/Bg/Title/Txt")->GetText();
    description->SetLocalized(key, LocalizedFileTag::Merge_ChessInfo);
}

void ToiletriesInfoView::ShowView() {
    ShowPicture();
    Describe("Information.Basket");
}

void IceCreamInfoView::ShowView() {
    // An empty product list counts as "not one" and gets the second text and clip.
    const bool makesOneChain = ChessConf::Get().GetProductTypeList(_chessId).size() == 1;
    ShowPicture();
    Describe(makesOneChain ? "Information.IceCreamTruck_1" : "Information.IceCreamTruck_2");
    Child<Animation>("Container/Bg/Demo_Icecream")
        ->Play(makesOneChain ? "Ani_Merge_DemoIcecream01" : "Ani_Merge_DemoIcecream02");
}

void AutoRequireInfoView::ShowView() {
    const std::vector<int>& requirements = ChessConf::Get().GetRequireMent(_chessId);
    // Nothing to feed it: the template's demonstration stands alone.
    if (requirements.size() < 2 || requirements[1] < 1) {
        return;
    }
    const auto producer = Child<ChessInfoItem>("Container/Bg/Pair/ChessInfoItem");
    producer->Init(_chessId, ChessStatus::Created);
    producer->ShowGreenBg();

    const auto food = Child<ChessInfoItem>("Container/Bg/Pair/RequireChessInfoItem");
    food->Init(requirements[1], ChessStatus::Created);
    food->ShowBuleBg();
    food->ShowTip();
    food->OnShowChessInfoView += &ItemInfo::OpenSource;
}

void MultiRequireInfoView::ShowView() {
    ShowPicture();
    // Without this, a second Init would leave two loops driving the same Animation.
    _animationCoroutine.Stop();
    _animationCoroutine = StartRoutine(Demonstrate());
}

// Loops until its handle is stopped. Turns 0, 1, 2 play pizza, burger, pizza, since the turn is
// taken modulo the two clips.
Routine MultiRequireInfoView::Demonstrate() {
    constexpr float kPauseSeconds = 0.5f;
    constexpr std::string_view kClips[] = {"Ani_Merge_Multirequirement_Pizza",
                                           "Ani_Merge_Multirequirement_BurgerFries"};
    const auto demo = Child<Animation>("Container/Bg/MultiRequireDemo");
    for (size_t turn = 0;; ++turn) {
        demo->Play(kClips[turn % std::size(kClips)]);
        co_await Until([demo] { return !demo->IsPlaying(); });
        co_await Seconds(kPauseSeconds);
    }
}

void MultiRequireInfoView::OnCloseClicked() {
    // During the view's own animation the demonstration keeps running; the base handler is called
    // either way.
    if (!IsAnimating()) {
        _animationCoroutine.Stop();
    }
    SpecialInfoView::OnCloseClicked();
}

}  // namespace Game
