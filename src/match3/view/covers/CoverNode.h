#pragma once

#include "engine/tween/Tween.h"
#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// The tiles of a page, whether it is being played or only described.
class TileSource {
public:
    TileSource(const TilePage& page) : _page(&page) {}
    TileSource(const TilePageCfg& cfg) : _cfg(&cfg) {}

    const TileCfg* operator[](TilePos cell) const { return _page ? _page->GetTileAt(cell) : _cfg->GetTileCfg(cell); }

private:
    const TilePage* _page = nullptr;
    const TilePageCfg* _cfg = nullptr;
};

/// The view of one cover. This class shows grass and petals, as one picture chosen by type and level.
class CoverNode : public ZDNode {
public:
    /// The node of the cover's kind; none for a cover without a type or a level.
    static Ref<CoverNode> Create(const std::shared_ptr<TileCover>& cover, TileSource page);

    std::shared_ptr<TileCover> Cover;
    Ref<ZDSprite> CoverSprite;
    /// The clearing animations that are under way on this cover.
    std::vector<Tween> ClearSequences;

    virtual void UpdateCoverSprite();
    /// Joins the cover to those of its neighbours, for the kinds that do.
    virtual void Reload(TileSource page) {}
    void ReOrder();
    void SetOpacity(float opacity) override;
    void Destory() { Node().Destroy(); }
};

}  // namespace Game
