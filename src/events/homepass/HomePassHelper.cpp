/*
 * Tells the pass screens what a level costs and pays, which alert or asset fits a look, and how
 * titles and coloured texts read. Medal and reward queries go through Table, which hands out the
 * config only when its rows are complete; without it they answer -1 or an empty list. The choice
 * by look rests on IsChristmas, mostly through the two Pick overloads. Nothing is kept between
 * calls, so the state of the pass and of the card collection is asked afresh.
 */
#include "events/homepass/HomePassHelper.h"

#include "app/config/ConfigManager.h"
#include "economy/wallet/EventRewards.h"
#include "events/homepass/HomePassConf.h"
#include "events/homepass/PassData.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLocalizedString.h"

namespace Game {
namespace {

constexpr int kPassOpenLevelKey = 44;

bool IsChristmas(PassUIType look) {
    return look == PassUIType::Christmas;
}

// Every look other than Christmas falls to the normal alert, so a new PassUIType value shows the
// normal views until it gets a case of its own.
AlertType Pick(PassUIType look, AlertType normal, AlertType christmas) {
    return IsChristmas(look) ? christmas : normal;
}

// The Christmas asset has to carry the normal key plus the suffix: "ShopPassItem" becomes
// "ShopPassItem_Christmas".
std::string Pick(PassUIType look, const std::string& normal) {
    return IsChristmas(look) ? normal + "_Christmas" : normal;
}

}  // namespace

const HomePassConf* HomePassHelper::Table() {
    const HomePassConf& table = HomePassConf::Get();
    // All or nothing: one missing row between 0 and CapLevel makes the whole table count as
    // absent, so no sum here is made with a row read as 0.
    return table.IsAvailable() ? &table : nullptr;
}

int HomePassHelper::GetPassOpenLevel() {
    return ConfigManager::GetGlobalConfigInt(std::to_string(kPassOpenLevelKey));
}

int HomePassHelper::GetNeedMedalNumByPassLevel(int level) {
    const HomePassConf* table = Table();
    // -1 stands for no answer and differs from 0, which is the real cost of level 0 and below.
    // Callers must test for it before adding it up.
    if (!PassData::Current().PassIsOpenAndActive() || !table) {
        return -1;
    }
    return table->GetNeedMedalNum(level);
}

bool HomePassHelper::IsCardCollectionOpen() {
    return EventRewards::IsCardCollectionOpen();
}

std::vector<int> HomePassHelper::GetPassFreeRewards(int level) {
    const HomePassConf* table = Table();
    if (!table) {
        return {};
    }
    // The fallback works level by level: while the collection runs, a level whose card list is
    // empty still pays its ordinary reward.
    if (IsCardCollectionOpen()) {
        if (std::vector<int> cards = table->GetCardFreeReward(level); !cards.empty()) {
            return cards;
        }
    }
    return table->GetFreeReward(level);
}

std::vector<int> HomePassHelper::GetPassPaidRewards(int level) {
    const HomePassConf* table = Table();
    if (!table) {
        return {};
    }
    // Decided on the paid list alone, so a level can pay cards on the free side and its ordinary
    // reward on this one.
    if (IsCardCollectionOpen()) {
        if (std::vector<int> cards = table->GetCardPaidReward(level); !cards.empty()) {
            return cards;
        }
    }
    return table->GetPaidReward(level);
}

AlertType HomePassHelper::GetPassMainAlertType(PassUIType look) {
    return Pick(look, AlertType::PassMainView, AlertType::PassMainView_Christmas);
}

AlertType HomePassHelper::GetPassStartAlertType(PassUIType look) {
    return Pick(look, AlertType::PassStartView, AlertType::PassStartView_Christmas);
}

AlertType HomePassHelper::GetPassEndAlertType(PassUIType look) {
    return Pick(look, AlertType::PassEndView, AlertType::PassEndView_Christmas);
}

AlertType HomePassHelper::GetPassHelpAlertType(PassUIType look) {
    return Pick(look, AlertType::HelpPassView, AlertType::HelpPassView_Christmas);
}

AlertType HomePassHelper::GetPassBuyAlertType(PassUIType look) {
    return Pick(look, AlertType::BuyPassView, AlertType::BuyPassView_Christmas);
}

AlertType HomePassHelper::GetPassBuyInEndAlertType(PassUIType look) {
    return Pick(look, AlertType::BuyPassInEndView, AlertType::BuyPassInEndView_Christmas);
}

std::string HomePassHelper::GetPassPassRewardItemAddressableKey(PassUIType look) {
    return Pick(look, "Pass/PassRewardItem");
}

std::string HomePassHelper::GetPassPassShopItemAddressableKey(PassUIType look) {
    return Pick(look, "ShopPassItem");
}

std::string HomePassHelper::GetPassPassPlayOnUpAddressableKey(PassUIType look) {
    return Pick(look, "PlayOnPassUp");
}

std::string HomePassHelper::GetOnePassMedalAddressableKey(PassUIType look) {
    return Pick(look, "Other/OnePassMedal");
}

std::string HomePassHelper::GetPassTitleKey(PassUIType look) {
    // These two keys do not follow the suffix rule, so Pick cannot build them.
    return IsChristmas(look) ? "HomePass.ChristmasPass" : "HomePass.title";
}

std::string HomePassHelper::GetPassTitle(PassUIType look) {
    return ZDLocalizedString::Localized(GetPassTitleKey(look), TextFile);
}

void HomePassHelper::UpdateWinstreakTxtContent(const Ref<ZDLocalizedText>& text, const std::string& contentKey,
                                               std::string_view fileXml, const std::string& parm,
                                               const std::string& color) {
    // An empty key leaves the label's present text alone.
    if (contentKey.empty() || !text) {
        return;
    }
    // The label reads its key again in another language, so it is told how to fill and colour it, as here.
    if (const LocalizedFileTag table = LocalizedConstant::GetLocalizedFileTag(fileXml);
        table != LocalizedFileTag::None) {
        // Both are set ahead of SetLocalized, so they are in place should the label fill itself in
        // during that call.
        text->Param1 = parm;
        text->HighlightColor = color;
        text->SetLocalized(contentKey, table);
    }
    // Runs with or without a table tag; without one, this is the only text the label gets. The
    // parameter goes in before the colouring, which therefore works on the finished sentence.
    text->SetText(FormatColoured(Strings::Format(ZDLocalizedString::Localized(contentKey, fileXml), parm), color));
}

std::string HomePassHelper::TitledText(const std::string& key, PassUIType look, const std::string& color) {
    const std::string text = ZDLocalizedString::Localized(key, TextFile);
    // The title is localized on its own and then put into the sentence, so one key serves both
    // looks.
    return FormatColoured(Strings::Format(text, GetPassTitle(look)), color);
}

}  // namespace Game
