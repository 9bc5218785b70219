#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// The base of the popups that explain a merge item. They bear its name, and close by their cross or the back key.
class ItemInfoView : public BaseView {
public:
    /// Fills the view, right after it has been opened.
    virtual void Init(int chessId);

protected:
    void StartInit() override;
    /// The picture on the view's one fixed entry.
    void ShowPicture() const;
    void ShowLevel(int level) const;

    int _chessId = 0;
};

}  // namespace Game
