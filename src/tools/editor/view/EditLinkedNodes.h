#pragma once

#include "tools/editor/view/EditElementNode.h"

namespace Game {
class TilePageCfg;
}

namespace LevelEditor {

/// One cell of a shelf, which shows in each quarter the corner, edge or joint that its neighbours of the same shelf
/// call for.
class EditElementShelfNode final : public EditElementNode {
public:
    static constexpr const char* kTemplate = "GameScene/Elements/Shelf/EditElementShelf";

    static Ref<EditElementShelfNode> Create();

    /// Keeps the element; the quarters wait for `Reload`.
    void Init(std::shared_ptr<EditElementCfg> elementCfg) override;
    void Reload(const TilePageCfg& tilePageCfg);
    /// Each flag tells that a neighbour is not of this shelf: up-left, up, up-right, left, right, down-left, down and
    /// down-right.
    void Reload(bool isEmpty1, bool isEmpty2, bool isEmpty3, bool isEmpty4, bool isEmpty5, bool isEmpty6, bool isEmpty7,
                bool isEmpty8);
    bool IsSameShelf(int row, int col, const TilePageCfg& tilePageCfg) const;
    void CreateBgSprite(int index, TileDirection direction);
    void RemoveBgSprite(TileDirection direction);
    /// The tile number that a quarter shows, 0 for none.
    int BlockIndex(TileDirection direction) const;

    static std::string GetSpriteName(int index) { return fmt::format("ShelfAtlas-{0}", index); }

private:
    struct Quarter {
        Ref<ZDSprite> Sprite;
        int Index = 0;
    };
    Quarter* QuarterAt(TileDirection direction);

    Quarter _quarters[4];
};

/// One cell of an electric current, which shows an end, a straight piece or a bend by the cells it is joined to.
class EditElectricCurrentNode final : public EditElementNode {
public:
    static constexpr const char* kTemplate = "GameScene/Elements/ElectricCurrent/EditElectricCurrent";

    static Ref<EditElectricCurrentNode> Create();

    void Init(std::shared_ptr<EditElementCfg> elementCfg) override;
    void Reload(const TilePageCfg& tilePageCfg);
    /// The flags as for the shelf; the current heeds only up, left, right and down.
    void Reload(bool isEmpty1, bool isEmpty2, bool isEmpty3, bool isEmpty4, bool isEmpty5, bool isEmpty6, bool isEmpty7,
                bool isEmpty8);
    bool IsConnected(int row, int col, const TilePageCfg& tilePageCfg) const;
    void CreateBgSprite(int index, TileDirection direction);
    void CreateCellSprite(int index);
    void CreateCornerSprite(int index, TileDirection direction);
    static std::string GetAtlasName(int index) { return fmt::format("ElectricCurrentAtlas-{0}", index); }
    static SpritePtr GetSprite(const std::string& spriteName);
    void OnRemoveNode(const std::function<void(TilePos)>& callback) override {}

    GameObject& Container();

private:
    Ref<SpriteRenderer> ElementRenderer();
    Ref<SpriteRenderer> CellRenderer();
};

}  // namespace LevelEditor
