#pragma once

#include <map>

#include "framework/widgets/pictures/ZDSprite.h"
#include "match3/model/board/TilePage.h"

namespace Game {

/// A layer of the board that is as large as its page and places nodes on cells.
class PageLayer : public ZDNode {
public:
    static Vec2 GetPageContentSize(const TilePage& page);

    TilePage& GetTilePage() const { return *_tilePage; }
    /// The centre of a cell or of a block of cells.
    Vec2 GetTilePosition(TilePos cell, int width = 1, int height = 1) const {
        return TilePos::GetTilePosition(cell, width, height, ContentSize);
    }

protected:
    void InitLayer(std::shared_ptr<TilePage> page, std::string_view sortingLayer);
    Ref<ZDNode> AddContainer(std::string_view name, int order);
    /// The tile, when there is one that can be played on.
    TileData* PlayableTile(TilePos cell) const;

    /// Puts a node into a container, at the centre of its cells.
    template <class T>
    Ref<T> Place(Ref<T> node, const Ref<ZDNode>& container, TileRange cells) const {
        node->Node().SetParent(container->Node());
        node->SetPosition2D(GetTilePosition(cells.First, cells.ColCount(), cells.RowCount()));
        return node;
    }
    template <class T>
    Ref<T> Place(Ref<T> node, const Ref<ZDNode>& container, TilePos cell) const {
        return Place(std::move(node), container, TileRange{cell, cell});
    }

    template <class Key, class T>
    static Ref<T> Lookup(const std::map<Key, Ref<T>>& nodes, const Key& key) {
        const auto found = nodes.find(key);
        return found == nodes.end() ? nullptr : found->second;
    }

private:
    std::shared_ptr<TilePage> _tilePage;
    std::string _sortingLayer;
};

/// Adds a child that shows a picture.
Ref<ZDSprite> AddBoardSprite(GameObject& parent, std::string_view picture, Vec2 position = {}, float degrees = 0);

/// The centre of a cell as seen from the centre of a block.
Vec2 OffsetInBlock(TileRange block, TilePos cell);
/// A cell's place in a block, from 1 at the upper left to 9 at the lower right. First rows and columns win over last.
int NinePatchIndex(TileRange block, TilePos cell);

}  // namespace Game
