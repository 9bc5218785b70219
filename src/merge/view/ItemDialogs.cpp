/*
 * Runs the dialogs that ask the player before an item is changed, chosen or lost. In each,
 * StartInit binds the buttons, Init fills in the pictures, and a button passes the answer to the
 * listeners before the dialog closes. The two tool dialogs share ToolConfirmView and differ in
 * their button paths and in the results they show.
 */
#include "merge/view/ItemDialogs.h"

#include "merge/state/MergeHelper.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {
namespace {

constexpr int kOffers = 3;

// The places are numbered from 1 in the layout, so index 0 is Container/Result1.
std::string OfferPath(int index) {
    return fmt::format("Container/Result{}", index + 1);
}

void ShowChess(const Component& view, const std::string& path, int chessId) {
    view.Child<ChessWebpImage>(path + "/Icon")->SetChessId(chessId);
}

}  // namespace

// Subclasses call this from their StartInit, and it runs the base's StartInit for them.
void ToolConfirmView::BindChoices(std::string_view confirmButton, std::string_view cancelButton) {
    BaseView::StartInit();
    BindButton(confirmButton, Bind(this, [this] { Decide(true); }));
    BindButton(cancelButton, Bind(this, [this] { Decide(false); }));
}

void ToolConfirmView::Init(int chessId) {
    ShowChess(*this, "Container/TargetChess", chessId);
    ShowResult(chessId);
}

void ToolConfirmView::Decide(bool isConfirmed) {
    if (!IsAnimating()) {
        std::exchange(OnDecided, {}).Run(isConfirmed);
        // The call names BaseView because this class's own OnCloseClicked leads back to
        // Decide(false). That override also makes closing the dialog count as a refusal.
        BaseView::OnCloseClicked();
    }
}

void MergeScissorsView::ShowResult(int chessId) {
    ShowChess(*this, "Container/ResultChess1", MergeHelper::GetScissorsResultChessId(chessId));
    ShowChess(*this, "Container/ResultChess2", MergeHelper::GetScissorsResultChessId(chessId));
}

void MergeUpgradeItemView::ShowResult(int chessId) {
    ShowChess(*this, "Container/ResultChess", MergeHelper::GetUpgradeResultChessId(chessId));
}

void MergeThreeChoiceBoxView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/ConfirmBtn", Bind(this, &MergeThreeChoiceBoxView::Confirm));
    for (int index = 0; index < kOffers; ++index) {
        BindButton(OfferPath(index), Bind(this, [this, index] { Select(index); }));
    }
}

void MergeThreeChoiceBoxView::Init(int chessId, std::vector<int> threeChoiceChessList) {
    if (chessId <= 0 || threeChoiceChessList.empty()) {
        return;
    }
    _threeChoiceChessList = std::move(threeChoiceChessList);
    // Offers beyond the third are dropped: five become three, while two stay two.
    _threeChoiceChessList.resize(std::min<size_t>(_threeChoiceChessList.size(), kOffers));
    ShowChess(*this, "Container/ChessIcon", chessId);
    for (int index = 0; index < std::ssize(_threeChoiceChessList); ++index) {
        // An offer without a valid id keeps its place, so that later indices still match, but gets
        // no picture, and Confirm turns it down.
        if (_threeChoiceChessList[index] > 0) {
            ShowChess(*this, OfferPath(index), _threeChoiceChessList[index]);
        }
    }
}

/// A box that offers fewer than three has places that cannot be chosen.
void MergeThreeChoiceBoxView::Select(int index) {
    if (index < 0 || index >= std::ssize(_threeChoiceChessList)) {
        return;
    }
    _selectIndex = index;
    // All three places are set each time, which also unmarks the previous choice.
    for (int offer = 0; offer < kOffers; ++offer) {
        Child(OfferPath(offer) + "/Bg")->SetActive(offer != index);
        Child(OfferPath(offer) + "/GetIt")->SetActive(offer == index);
    }
    Child("Container/ConfirmBtn")->SetActive(true);
}

void MergeThreeChoiceBoxView::Confirm() {
    if (_selectIndex < 0 || _selectIndex >= std::ssize(_threeChoiceChessList)) {
        return;
    }
    if (const int chessId = _threeChoiceChessList[_selectIndex]; chessId > 0) {
        RunOnce(OnSelectResult, chessId);
        OnCloseClicked();
    }
}

void PokeBubbleView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/QuitBtn", Bind(this, &PokeBubbleView::OnCloseClicked));
    BindButton("Container/PokeBtn", Bind(this, [this] {
                   // The event is emptied as it runs, so a second tap pops nothing more. Leaving
                   // by QuitBtn does not raise it.
                   std::exchange(OnPokeBubble, {}).Run();
                   OnCloseClicked();
               }));
}

void PokeBubbleView::Init(int chessId) {
    Child<ChessWebpImage>("Container/Bubble/Chess")->SetChessId(chessId);
}

}  // namespace Game
