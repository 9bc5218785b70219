/*
 * Supplies the pieces that festival views share: the callbacks that end an offer, the filling of
 * reward slots, the flight of a free pack's rewards, numbered pictures, marked text and the
 * opening of the popup. The functions keep no state of their own; they read the festival's record
 * or the arguments and act on the scene objects they are given.
 */
#include "economy/festival/FestivalDisplay.h"

#include "app/data/DataManager.h"
#include "app/time/TimeUtil.h"
#include "app/util/CommonUtil.h"
#include "app/views/EventSystemHelper.h"
#include "economy/festival/FestivalViews.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/PlayRewardData.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/PropClassify.h"
#include "engine/core/Strings.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "home/scene/Popups.h"
#include "match3/model/board/GameData.h"

namespace Game {

OfferEnd FestivalEnd(const Festival& festival, bool postsFinish) {
    // The callbacks hold the festival by reference, so it must outlive the OfferEnd, as a row of
    // the static table does. Each call fetches the record anew, so EndTime follows later changes
    // to EndDate.
    return {.EndTime = [&festival] { return FestivalRecord(festival).EndDate; },
            .Finish =
                [&festival, postsFinish] {
                    FestivalGiftData& record = FestivalRecord(festival);
                    record.FinishFestivalGift();
                    if (postsFinish) {
                        // Comes after FinishFestivalGift, so whoever handles the event finds the
                        // record already finished.
                        record.PostEventGiftFinish();
                    }
                },
            .Length = [] { return FestivalGiftData::kSaleSeconds; }};
}

void GiftContents::Show(const GameObject& slots, int coins, const std::vector<int>& rewards) {
    std::vector<Prop> props = PropFactory::ToProps(rewards);
    if (coins > 0) {
        props.insert(props.begin(), Prop{PropID::Gold, coins});
    }
    // Slots are numbered from 1 without gaps, as the first missing number ends the loop. With
    // coins and two rewards, Slot1 shows the gold, Slot2 and Slot3 the rewards, and further slots
    // are hidden.
    for (int at = 1;; ++at) {
        const Ref<GameObject> slot = slots.Find(fmt::format("Slot{}", at));
        if (!slot) {
            break;
        }
        const bool isUsed = at <= static_cast<int>(props.size());
        slot->SetActive(isUsed);
        if (!isUsed) {
            continue;
        }
        const Prop& prop = props[at - 1];
        const PropInfo& info = PropFactory::GetPropInfo(prop.Id, prop.Num);
        if (const Ref<Image> icon = slot->Find<Image>("Icon")) {
            icon->SetSprite(info.Sprite);
        }
        const bool isTimed = info.Type == PropType::InfiniteProp || prop.Id == PropID::InfiniteLife;
        // A time reads in hours and minutes: "1h30m".
        Stagecraft::Write(*slot, "NumTxt",
                          isTimed                   ? StringUtil::NumToString(prop.Num)
                          : prop.Id == PropID::Gold ? CommonUtil::NumberFormatting(prop.Num)
                                                    : fmt::format("x{}", prop.Num));
    }
}

void FlyFreePack(int coins, const std::vector<int>& rewards, const Action<>& landed) {
    PropClassify goods(rewards, 1);
    goods.SetCoins(coins);
    // An empty pack leaves before touch is disabled, and `landed` is not called.
    if (goods.GetRewardCount() == 0) {
        return;
    }
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    EventSystemHelper::SetTouchEnable(false, 30);
    layer.PlayRewards(goods, RewardsEffect::PosGroupType::Group1)->OnPlayFinished.Add(SelfContained([landed] {
        EventSystemHelper::SetTouchEnable(true, 30);
        if (landed) {
            landed();
        }
    }));
}

void ShowNumbered(const GameObject& root, std::string_view prefix, int shown, int count) {
    for (int at = 1; at <= count; ++at) {
        // Numbers start at 1, so passing 0 as `shown` hides them all.
        Stagecraft::Show(root, fmt::format("{}{}", prefix, at), at == shown);
    }
}

std::string HighlightMarked(const std::string& text) {
    const std::vector<std::string> pieces = Strings::Split(text, '#');
    if (pieces.size() < 3) {
        return text;
    }
    std::string marked;
    // Pieces at odd indexes lay between two marks: "Buy #one# now" splits into three, and only
    // "one" is coloured. The marks themselves disappear.
    for (size_t at = 0; at < pieces.size(); ++at) {
        marked += at % 2 == 1 ? "<color=#FFF952>" + pieces[at] + "</color>" : pieces[at];
    }
    return marked;
}

Ref<BaseView> PopFestivalGift(const Festival& festival, TAPayScene scene, const Action<>& closed) {
    return BuyFlows::OpenOffer(festival.Popup, {scene, *GameData::ForCurrentLevel()}, closed);
}

}  // namespace Game
