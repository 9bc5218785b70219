#pragma once

#include "economy/presentation/props/PropView.h"
#include "economy/wallet/Prop.h"
#include "economy/wallet/PropConfig.h"
#include "engine/render/Sprite.h"

namespace Game {

/// What is needed to show one prop.
struct PropInfo {
    PropType Type = PropType::Normal;
    SpritePtr Sprite;
    /// The name of the large picture.
    std::string WebpName;
};

/// Turns prop ids into pictures, views and fly targets. A list of ints is a flat list of (id, count) pairs.
namespace PropFactory {

/// `num` tells frames apart. The answer is kept by id, so the first call decides.
const PropInfo& GetPropInfo(PropID id, int num = 0);
SpritePtr GetPropSprite(std::string_view iconName);
SpritePtr GetPropSprite(PropID id);
SpritePtr GetPropWebpSprite(PropID id);
/// Forgets what is kept for the prop.
void ReleasePropSprite(PropID id);

bool IsAvatarOrFrame(PropID id);
/// Empty for other props.
std::string_view GetAvatarOrFramePropSpriteName(PropID id, int num);
std::string_view GetPropAvatarPath();
std::string_view GetPropFramePath(int frameType);
std::string_view GetPropAvatarAndFramePath();

/// A slot that can show the prop and fly.
Ref<GameObject> NewRewardProp(PropID id, const Ref<GameObject>& parent = nullptr);
// A view shows nothing until its `SetActive`.
std::shared_ptr<PropViewBase> NewPropView(Ref<GameObject> go, PropID id, int num, bool isWebp = false);
std::shared_ptr<UIPropView> NewUIPropView(Ref<GameObject> go, PropID id, int num, bool isWebp = false);
std::shared_ptr<UIPropView> NewThreePropUIPropView(Ref<GameObject> go, PropID id, int num, bool isWebp = false);

// These fill and show the children of `root` named "1", "2" and so on.
PropViews ShowGiftList(const Ref<GameObject>& root, const std::vector<Prop>& list);
PropViews ShowGiftList(const Ref<GameObject>& root, const std::vector<int>& list);
UIPropViews ShowTipGiftList(const Ref<GameObject>& root, const std::vector<Prop>& list);
UIPropViews ShowTipGiftList(const Ref<GameObject>& root, const std::vector<int>& list, bool isShowEff = false);
UIPropViews ShowTipGiftListWithBand(const Ref<GameObject>& root, const std::vector<int>& list, bool isShowEff = false);

Ref<GameObject> FindFlyTarget(PropID id);
Ref<GameObject> FindFlyMainTarget(PropID id);
/// As the target's, except that energy goes where the boosters go.
Vec3 FindFlyPosition(PropID id);
Ref<GameObject> FindFlyParent(PropID id);
bool IsLife(PropID id);
/// Whether the target's parent is what bounces on arrival.
bool IsParentBounce(PropID id);

/// An unpaired last value is dropped.
std::vector<Prop> ToProps(const std::vector<int>& rewards);
std::vector<int> GoldToPileOfGold(std::vector<int> reward);
std::vector<int> GetThreePropsSplittingRewards(const std::vector<int>& rewards);
void MergeRewards(std::vector<int>& result, const std::vector<int>& rewards);
/// The merge item that a prop stands for, or 0.
int GetChessIdByPropId(PropID id);
/// The item of an activity board, given that board's item type, or 0.
int GetMergeMiniChessIdByPropID(PropID id, int chessType);

}  // namespace PropFactory
}  // namespace Game
