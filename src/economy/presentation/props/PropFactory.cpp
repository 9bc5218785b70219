/*
 * Turns prop ids into what the player sees: sprites, views in slots, and the places that rewards
 * fly to. Most lookups go through GetPropInfo, which builds one cached entry for each id, and
 * StyleOf picks a view's look from that entry's type. The rest works on reward lists, which travel
 * as flat vectors of id and count and become Prop values through ToProps. Merge items are found by
 * arithmetic on the prop ids, so that part depends on the numbering of PropID.
 */
#include "economy/presentation/props/PropFactory.h"

#include "app/config/ConfigManager.h"
#include "app/util/LogHelp.h"
#include "economy/presentation/RewardHome.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/core/Saturate.h"
#include "engine/render/Pictures.h"
#include "merge/state/MergeHooks.h"

namespace Game::PropFactory {
namespace {

using DicPropsInfo = std::map<PropID, PropInfo>;

constexpr int kPassFrame = 2;
constexpr int kChessLevels = 100;

/// Runs of props that stand for consecutive merge items.
constexpr struct {
    // Both ends belong to the run, and a prop's distance from first is added to firstChess.
    PropID first, last;
    int firstChess;
} kChessOfProps[] = {
    {PropID::Merge_SmallItemBox, PropID::Merge_SmallItemBox, 101501},
    {PropID::Merge_BigItemBox, PropID::Merge_BigItemBox, 101601},
    {PropID::Merge_NormalThreeChoiceBox, PropID::Merge_NormalThreeChoiceBox, 101701},
    {PropID::Merge_HighThreeChoiceBox, PropID::Merge_HighThreeChoiceBox, 101801},
    {PropID::Merge_LuxuryThreeChoiceBox, PropID::Merge_LuxuryThreeChoiceBox, 101901},
    {PropID::Merge_Scissors, PropID::Merge_Scissors, 100501},
    {PropID::Merge_Stone, PropID::Merge_Stone, 100601},
    {PropID::Merge_Battery, PropID::Merge_Battery, 102101},
    {PropID::Merge_Energy_1, PropID::Merge_Energy_5, 100301},
    {PropID::Merge_EnergyBox, PropID::Merge_EnergyBox, 100401},
    {PropID::Merge_BuildBox, PropID::Merge_BuildBox, 100701},
    {PropID::Merge_BigBuildBox, PropID::Merge_BigBuildBox, 100802},
    {PropID::Merge_TreasurePot_1, PropID::Merge_TreasurePot_5, 101401},
};

PropStyle StyleOf(PropID id, int num) {
    // Tested before the table is asked, so this prop gets its style whatever type its row has.
    if (id == PropID::PassMaxLives) {
        return PropStyle::PassLife;
    }
    switch (GetPropInfo(id, num).Type) {
        case PropType::Infinitelife:
        case PropType::InfiniteProp: return PropStyle::Timed;
        case PropType::Gold: return id == PropID::PileOfGold ? PropStyle::Pile : PropStyle::Amount;
        case PropType::AvatarFrame: return PropStyle::AvatarFrame;
        default: return PropStyle::Plain;
    }
}

// Puts the views into children of root named "1", "2" and so on. The result is as long as props
// and keeps its order, with a null view where a slot is missing, so callers can match views to
// props by index but must check each one. A null root logs an error for each prop.
template <class Make>
auto FillSlots(const Ref<GameObject>& root, const std::vector<Prop>& props, std::string_view listName, Make make) {
    std::vector<decltype(make(root, Prop()))> views(props.size());
    for (size_t i = 0; i < props.size(); ++i) {
        if (const Ref<GameObject> slot = root ? root->Find(std::to_string(i + 1)) : nullptr) {
            views[i] = make(slot, props[i]);
            views[i]->SetActive(true);
        } else {
            LogHelp::LogError(LogLabel::System, fmt::format("{} node error index ={}", listName, i));
        }
    }
    return views;
}

UIPropViews FillTipSlots(const Ref<GameObject>& root, const std::vector<Prop>& props, bool isShowEff, bool hasBand) {
    const UIPropViews views = FillSlots(root, props, "ShowTipGiftList", [=](auto& slot, const Prop& prop) {
        // The bundle is drawn as one view with its own style only where the caller has a band for
        // it; elsewhere it goes through StyleOf like any other prop.
        const bool isBundle = hasBand && prop.Id == PropID::ThreeOutsiderProps;
        return (isBundle ? NewThreePropUIPropView : NewUIPropView)(slot, prop.Id, prop.Num, false);
    });
    for (const auto& view : views) {
        // Slots that were not found left null views behind.
        if (view && isShowEff) {
            Stagecraft::Show(*view->Go(), "Image_bg_Eff");
        }
    }
    return views;
}

/// Where boosters and the like land at home: the level button, or in the treasure room the button that has taken its
/// place.
Ref<GameObject> LevelOrTreasureBtn(RewardHome& home) {
    const Ref<GameObject> treasure = home.TreasureLevelTF();
    return treasure ? treasure : home.LevelBtnTF();
}

}  // namespace

// Builds the entry on the first request for an id and returns the same one afterwards. The key is
// the id alone, and num is read only while the entry is being made. Map entries do not move, so
// the reference holds until ReleasePropSprite erases that id.
const PropInfo& GetPropInfo(PropID id, int num) {
    // The empty entry goes in before anything is loaded. An id without a row or an event picture
    // therefore keeps it, and the error is logged once, not on each call.
    const auto [entry, isNew] = Global<DicPropsInfo>().try_emplace(id);
    if (!isNew) {
        return entry->second;
    }
    if (const PropCfgItem* row = ConfigManager::GetConfig<PropConfig>().GetItemConfig(id)) {
        // Avatars and frames take their icon name from code, not from the row.
        const std::string_view icon = IsAvatarOrFrame(id) ? GetAvatarOrFramePropSpriteName(id, num) : row->Icon;
        entry->second = {row->Type, GetPropSprite(icon), row->BigIcon};
        // An event board's item prop looks like the item of the board that is running.
        if (const std::string picture = MergeHooks::EventPicture(ToInt(id));
            row->Type == PropType::MergeMiniChess && !picture.empty()) {
            entry->second.Sprite = Sprite::Load(picture);
        }
    } else if (const std::string picture = MergeHooks::EventPicture(ToInt(id)); !picture.empty()) {
        // An event's own items are pictured by their event.
        entry->second.Sprite = Sprite::Load(picture);
    } else {
        Log::ContentError("the props table has no row for {}", EnumName(id));
    }
    return entry->second;
}

SpritePtr GetPropSprite(std::string_view iconName) {
    return iconName.empty() ? nullptr : Pictures::Get(PropWebpPathFile::GetPropIdWebpPath(std::string(iconName)));
}

SpritePtr GetPropSprite(PropID id) {
    return GetPropInfo(id).Sprite;
}

// The entry keeps only the name of this picture, so Pictures is asked again on each call.
SpritePtr GetPropWebpSprite(PropID id) {
    return Pictures::Get(fmt::format("Props400/{}.bytes", GetPropInfo(id).WebpName));
}

// Ends the life of references GetPropInfo gave out for this id; the next request builds the entry
// anew.
void ReleasePropSprite(PropID id) {
    Global<DicPropsInfo>().erase(id);
}

bool IsAvatarOrFrame(PropID id) {
    // A range test, so it relies on the avatar and frame ids standing together in PropID.
    return id >= PropID::Avatar && id <= PropID::AvatarAndFrame;
}

std::string_view GetAvatarOrFramePropSpriteName(PropID id, int num) {
    switch (id) {
        case PropID::Avatar: return GetPropAvatarPath();
        case PropID::Frame: return GetPropFramePath(num);
        case PropID::AvatarAndFrame: return GetPropAvatarAndFramePath();
        default: return {};
    }
}

std::string_view GetPropAvatarPath() {
    return "Avatar_Halloween";
}

std::string_view GetPropFramePath(int frameType) {
    // Each frame number other than kPassFrame falls back to the frame shared with AvatarAndFrame.
    return frameType == kPassFrame ? "Frame_Pass" : GetPropAvatarAndFramePath();
}

std::string_view GetPropAvatarAndFramePath() {
    return "Frame_Halloween";
}

Ref<GameObject> NewRewardProp(PropID id, const Ref<GameObject>& parent) {
    return Stagecraft::Spawn(IsAvatarOrFrame(id) ? "Other/PropAvatarFrame" : "Other/ImageFlyProp200", parent);
}

std::shared_ptr<PropViewBase> NewPropView(Ref<GameObject> go, PropID id, int num, bool isWebp) {
    return std::make_shared<PropViewBase>(std::move(go), id, num, isWebp, StyleOf(id, num));
}

std::shared_ptr<UIPropView> NewUIPropView(Ref<GameObject> go, PropID id, int num, bool isWebp) {
    // Merge energy shows its amount in these views, while NewPropView leaves its style to StyleOf.
    const PropStyle style = id == PropID::MergeEnergy ? PropStyle::Amount : StyleOf(id, num);
    return std::make_shared<UIPropView>(std::move(go), id, num, isWebp, style);
}

std::shared_ptr<UIPropView> NewThreePropUIPropView(Ref<GameObject> go, PropID id, int num, bool isWebp) {
    return std::make_shared<UIPropView>(std::move(go), id, num, isWebp, PropStyle::Bundle);
}

PropViews ShowGiftList(const Ref<GameObject>& root, const std::vector<Prop>& list) {
    return FillSlots(root, list, "TreasureGife",
                     [](auto& slot, const Prop& prop) { return NewPropView(slot, prop.Id, prop.Num); });
}

PropViews ShowGiftList(const Ref<GameObject>& root, const std::vector<int>& list) {
    return ShowGiftList(root, ToProps(list));
}

UIPropViews ShowTipGiftList(const Ref<GameObject>& root, const std::vector<Prop>& list) {
    return FillTipSlots(root, list, false, false);
}

UIPropViews ShowTipGiftList(const Ref<GameObject>& root, const std::vector<int>& list, bool isShowEff) {
    return FillTipSlots(root, ToProps(list), isShowEff, false);
}

UIPropViews ShowTipGiftListWithBand(const Ref<GameObject>& root, const std::vector<int>& list, bool isShowEff) {
    return FillTipSlots(root, ToProps(list), isShowEff, true);
}

// Without a home on screen the rewards layer supplies the target. With one, lives go to the life
// icon, merge energy to the energy icon, and everything else to the level or treasure button.
Ref<GameObject> FindFlyTarget(PropID id) {
    const Ref<RewardHome> home = RewardHome::Current();
    if (!home) {
        return RewardsEffect::Instance().GetFlyEndTF(id);
    }
    return IsLife(id)                  ? home->LifeIconTF()
           : id == PropID::MergeEnergy ? home->EnergyIconTF()
                                       : LevelOrTreasureBtn(*home);
}

Ref<GameObject> FindFlyMainTarget(PropID id) {
    return FindFlyTarget(id);
}

Vec3 FindFlyPosition(PropID id) {
    const Ref<RewardHome> home = RewardHome::Current();
    // Differs from FindFlyTarget in one case: at home, merge energy is given the position of the
    // level or treasure button, not of the energy icon.
    return Stagecraft::PositionOf(home && id == PropID::MergeEnergy ? LevelOrTreasureBtn(*home) : FindFlyTarget(id));
}

Ref<GameObject> FindFlyParent(PropID) {
    const Ref<RewardHome> home = RewardHome::Current();
    return home ? home->FlyParent() : RewardsEffect::Instance().Panel();
}

bool IsLife(PropID id) {
    return id == PropID::Life || id == PropID::PassMaxLives || id == PropID::InfiniteLife;
}

bool IsParentBounce(PropID id) {
    return IsLife(id);
}

std::vector<Prop> ToProps(const std::vector<int>& rewards) {
    std::vector<Prop> props;
    // Testing i + 1 drops a last id that has no count: {5, 2, 7} gives the single prop 5 with
    // count 2. It also keeps an empty list from being read.
    for (size_t i = 0; i + 1 < rewards.size(); i += 2) {
        props.push_back({static_cast<PropID>(rewards[i]), rewards[i + 1]});
    }
    return props;
}

std::vector<int> GoldToPileOfGold(std::vector<int> reward) {
    // Steps over the counts, so a count that happens to equal the id of Gold is not changed.
    for (size_t i = 0; i < reward.size(); i += 2) {
        reward[i] = reward[i] == ToInt(PropID::Gold) ? ToInt(PropID::PileOfGold) : reward[i];
    }
    return reward;
}

// Replaces each three-prop bundle by its three boosters, each with the bundle's full count: a
// bundle of 2 becomes RowCol 2, Bomb 2 and Rainbow 2. Other props pass through in order, and equal
// ids are not joined; MergeRewards does that.
std::vector<int> GetThreePropsSplittingRewards(const std::vector<int>& rewards) {
    std::vector<int> split;
    for (const Prop& prop : ToProps(rewards)) {
        const bool isBundle = prop.Id == PropID::ThreeOutsiderProps;
        for (const PropID id :
             isBundle ? std::vector{PropID::RowCol, PropID::Bomb, PropID::Rainbow} : std::vector{prop.Id}) {
            split.insert(split.end(), {ToInt(id), prop.Num});
        }
    }
    return split;
}

// Adds rewards to result in place, one pair at a time. With result {1, 3}, the rewards {1, 2, 4,
// 1} give {1, 5, 4, 1}: the known id grows and the new one goes to the end. Because pairs are
// added as they come, an id repeated within rewards is summed too. The result must hold whole
// pairs, or the appended ones would be out of step.
void MergeRewards(std::vector<int>& result, const std::vector<int>& rewards) {
    for (const Prop& prop : ToProps(rewards)) {
        size_t at = 0;
        while (at + 1 < result.size() && result[at] != ToInt(prop.Id)) {
            at += 2;
        }
        if (at + 1 < result.size()) {
            // The sum stops at the limit of int instead of overflowing.
            result[at + 1] = SaturatingAdd(result[at + 1], prop.Num);
        } else {
            result.insert(result.end(), {ToInt(prop.Id), prop.Num});
        }
    }
}

// Finds the run that holds the prop and counts up from its first item. Merge_Energy_3 lies two
// above Merge_Energy_1 when the ids are consecutive, which gives 100301 + 2 = 100303. The result
// is 0 for a prop outside the runs, so callers have to test for it.
int GetChessIdByPropId(PropID id) {
    for (const auto& [first, last, firstChess] : kChessOfProps) {
        if (id >= first && id <= last) {
            return firstChess + ToInt(id) - ToInt(first);
        }
    }
    return 0;
}

int GetMergeMiniChessIdByPropID(PropID id, int chessType) {
    constexpr int kSailingItem = 10001;
    constexpr int kMushroomItem = 20001;
    const bool isMiniChess = id >= PropID::Merge_MiniChess_1 && id <= PropID::Merge_MiniChess_3;
    // Other props and other item types have no match and give 0.
    if (!isMiniChess || (chessType != kSailingItem && chessType != kMushroomItem)) {
        return 0;
    }
    // Each type owns a block of kChessLevels ids that starts at 1. For type 20001 the first prop
    // gives 20001 * 100 + 1 = 2000101, and a prop numbered one higher gives 2000102.
    return chessType * kChessLevels + 1 + ToInt(id) - ToInt(PropID::Merge_MiniChess_1);
}

}  // namespace Game::PropFactory
