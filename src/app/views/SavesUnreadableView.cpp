#include "app/views/SavesUnreadableView.h"

#include "engine/app/Application.h"

namespace Game {

void SavesUnreadableView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/QuitBtn", Bind(this, [] { Application::Quit(); }));
    BindButton("Container/PlayBtn", Bind(this, &BaseView::OnCloseClicked));
}

}  // namespace Game
