#pragma once

#include "framework/Prelude.h"
#include "merge/config/EChessType.h"

namespace Game {

class GalleryChessItem;

/// One chain in the codex. It has its full height from the start, and makes its cells when it first comes into view.
class GalleryChessList final : public Component {
public:
    void Init(EChessType chessType);
    bool HasReward() const;
    /// Empty until the list has been in view.
    Ref<GameObject> FirstCell() const;
    void SetInView(bool isInView);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateItems();
    void SplashChessTypeTxt() const;

    EChessType _chessType = EChessType::None;
    std::vector<Ref<GalleryChessItem>> _galleryChessItemList;
};

}  // namespace Game
