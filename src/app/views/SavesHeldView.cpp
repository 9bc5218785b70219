/*
 * Sets up the two popups about held saves. The first reads the current write fault once, when it
 * is set up, and turns on one of five explanations.
 */
#include "app/views/SavesHeldView.h"

#include "engine/app/Application.h"
#include "engine/ports/Ports.h"

namespace Game {

void SavesHeldView::StartInit() {
    BaseView::StartInit();
    using enum FileSystem::WriteFault;
    const FileSystem::WriteFault fault = Ports::Files().HeldWriteFault();
    Child("Container/NoRoom")->SetActive(fault == NoRoom);
    Child("Container/ReadOnly")->SetActive(fault == ReadOnly);
    Child("Container/Taken")->SetActive(fault == Taken);
    Child("Container/DiskGone")->SetActive(fault == DiskGone);
    // The fallback for a fault that has no text of its own. Exactly one explanation is therefore
    // active, even for a fault value added later.
    Child("Container/DiskError")
        ->SetActive(fault != NoRoom && fault != ReadOnly && fault != Taken && fault != DiskGone);
    BindButton("Container/QuitBtn", Bind(this, [] { Application::Quit(); }));
    BindButton("Container/PlayBtn", Bind(this, &BaseView::OnCloseClicked));
}

void SavesSavedView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/OkBtn", Bind(this, &BaseView::OnCloseClicked));
}

}  // namespace Game
