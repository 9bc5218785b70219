/*
 * Puts a question before a delivery that uses stored items. `Confirm` hands the delivery to the
 * view as a handler of `OnFinishOrder`, and the play button runs it and then closes the view.
 */
#include "merge/orderbar/FinishOrderView.h"

#include "app/views/AlertManager.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {

void FinishOrderView::Confirm(const std::vector<int>& chessList, Action<> deliver) {
    if (chessList.empty()) {
        return deliver();
    }
    if (const auto view = AlertManager::Instance().PopView<FinishOrderView>(AlertType::FinishOrderView)) {
        view->Init(chessList);
        view->OnFinishOrder += std::move(deliver);
    }
}

void FinishOrderView::Init(const std::vector<int>& chessList) {
    BindButton("Container/QuitBtn", Bind(this, &FinishOrderView::OnCloseClicked));
    BindButton("Container/PlayBtn", Bind(this, &FinishOrderView::OnClickFinishOrder));
    for (const int chessId : chessList) {
        Instantiate("Merge/UI/StoredChess", Child("Container/RewardRoot"))
            ->Child<ChessWebpImage>("Icon")
            ->SetChessId(chessId);
    }
}

void FinishOrderView::OnClickFinishOrder() {
    // The handlers are taken out before they run, so a second click delivers nothing.
    std::exchange(OnFinishOrder, {}).Run();
    OnCloseClicked();
}

}  // namespace Game
