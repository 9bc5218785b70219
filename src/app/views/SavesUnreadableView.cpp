#include "app/views/SavesUnreadableView.h"

#include "app/data/DataBase.h"
#include "engine/app/Application.h"

namespace Game {

void SavesUnreadableView::StartInit() {
    BaseView::StartInit();
    // A record that its folder came back with, where none was refused, is all that is not saved.
    const bool isOnlyKept = DataBase::RefusedFile().empty() && !DataBase::KeptFile().empty();
    Child("Container/Info")->SetActive(!isOnlyKept);
    Child("Container/KeptInfo")->SetActive(isOnlyKept);
    BindButton("Container/QuitBtn", Bind(this, [] { Application::Quit(); }));
    BindButton("Container/PlayBtn", Bind(this, &BaseView::OnCloseClicked));
}

}  // namespace Game
