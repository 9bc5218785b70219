/*
 * Takes a snapshot of what the current player owns and has reached, turns it into one line of
 * text, and tells how two such lines differ. Take reads the game's live data into facts, but keeps
 * lives and energy as raw stocks. ToText escapes the facts, grows copies of those two stocks up to
 * the present and appends them. Differences splits two texts back into facts, undoes the escaping
 * and compares them by name, so the separators and escaping used by ToText and Differences must
 * stay in step.
 */
#include "playtest/soak/Holdings.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/FileRecord.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/core/Random.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "merge/state/MergeData.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/soak/Journey.h"

namespace Playtest {
using namespace Game;
namespace {

/// Parts one fact from the next. Names and values hold spaces ("album open", "tier 1 open 0"), so a fact's own
/// characters that could be taken for this, for its "=", or for what the kill run parts two texts with, are written as
/// "%XX".
constexpr std::string_view kBetweenFacts = "; ";
// The percent sign is in the set too, so that a value which already holds "%3B" becomes "%253B"
// and comes back as it was, not as a semicolon.
constexpr std::string_view kEscaped = "%;=|\n";

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (kEscaped.find(c) != std::string_view::npos) {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Turns "%XX" back into its character, so "a%3Db" gives "a=b". A percent sign without two hex
// digits after it, as in "5%" or "%zz", is kept as plain text.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr == text.data() + i + 3) {
            plain += static_cast<char>(value);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace

Holdings Holdings::Take() {
    // A look changes nothing in the game it looks at: records that it reads first are let go again, and the draws of
    // whatever they make as they are read (a duel's rival draws a face) are given back to the generators.
    const RecordsLookedAt look;
    // Copies both generators when it is made and writes them back when Take returns. It has to
    // stand before the first read of game data, or draws made by that read would not be undone.
    struct Draws {
        Random Rules = Random::Rules();
        Random Decor = Random::Decor();
        ~Draws() {
            Random::Rules() = Rules;
            Random::Decor() = Decor;
        }
    } const draws;
    Holdings now;
    const auto [level, mergeLevel, tasks] = Journey::Standing::Now();
    now.Add("level", std::to_string(level));
    now.Add("tasks", std::to_string(tasks));
    const BagData& bag = DataManager::GetBagData();
    for (const PropID prop : EnumValues<PropID>()) {
        // A count of zero leaves no fact, so a prop that was used up shows in Differences as "5 ->
        // none".
        if (const int count = bag.GetPropCount(prop); count != 0 && prop != PropID::None) {
            now.Add(EnumName(prop), std::to_string(count));
        }
        // A fact of its own beside the count, under another name, since Differences keeps one
        // value for each name.
        if (BagData::IsCdPropItem(prop) && bag.GetInfiniteItemTime(prop) > 0) {
            now.Add(EnumName(prop) + "_until", std::to_string(bag.GetPropDeadTime(prop)));
        }
    }
    now.Lives = DataManager::CurrentUser().GetLivesData();
    const MergeEnergyData& energy = DataManager::CurrentUser().GetMergeEnergyData();
    now.Energy = {energy.RealMergeEnergy(), energy.CoolBegin()};
    const MergeData& merge = MergeData::Current();
    now.Add("merge", fmt::format("{}/{}", mergeLevel, merge.CurExp));
    // Place, id, and a star for a piece that is not normal: piece 305 at place 12 reads "12:305",
    // or "12:305*".
    const auto item = [](int place, const ChessPtr& chess) {
        return fmt::format("{}:{}{}", place, chess->Id, chess->IsNormal() ? "" : "*");
    };
    now.AddList("board", merge.ChessMap, item);
    now.AddList("storehouse", merge.StoreChessDic, item);
    now.AddList("made", merge.ProductStoreDic, item);
    std::vector<std::string> orders;
    for (const OrderPtr& order : merge.OrderList) {
        orders.push_back(fmt::format("{}>{}", Strings::Join(order->Requirements, "+"), order->RoleId));
    }
    // A dash, because Differences would print an empty value as "none", as if the fact were
    // missing.
    now.Add("orders", orders.empty() ? "-" : Strings::Join(orders, ","));
    now.AddList("town", merge.BuildTaskDic, [](int building, const BuildingTaskData& tasks) {
        return fmt::format("{}:{}/{}", building, tasks.BuildLevel, tasks.FinishTaskLists.size());
    });
    // Events without a Holdings function add nothing. The callback refers to the local snapshot,
    // so an event must not keep it for later.
    for (const EventPlugin& event : EventPlugins::All()) {
        if (event.Holdings) {
            event.Holdings([&now](std::string name, std::string value) { now.Add(std::move(name), std::move(value)); });
        }
    }
    return now;
}

std::string Holdings::ToText(double serverAhead) const {
    std::vector<std::string> facts;
    facts.reserve(Facts.size() + 2);
    for (const auto& [name, value] : Facts) {
        facts.push_back(fmt::format("{}={}", Escape(name), Escape(value)));
    }
    // Works on copies, so one snapshot can be turned into text again at a later moment.
    LivesData lives = Lives;
    lives.UpdateLivesReal();
    facts.push_back(fmt::format("lives={}/{}/{}..{}", lives.RealLive(), lives.CoolBegin(), lives.UnLimitBegin(),
                                lives.UnLimitEnd()));
    RefillingStock energy = Energy;
    if (energy.CoolBegin > 0) {
        // The estimate serves only until the online clock is updated: a device at 1000 with the
        // server 30.5 ahead gives 1030, the fraction dropped.
        const int64_t serverNow =
            ZDDateOnline::IsUpdated() ? UtcTimeUtil::Now() : static_cast<int64_t>(ZDDate::Timestamp() + serverAhead);
        energy.Regenerate(serverNow, DataConstant::MergeEnergyRefillTime, MergeEnergyData::MaxEnergy);
    }
    facts.push_back(fmt::format("energy={}/{}", energy.Count, energy.CoolBegin));
    return Strings::Join(facts, std::string(kBetweenFacts));
}

std::string Differences(const std::string& before, const std::string& after) {
    const auto facts = [](const std::string& text) {
        std::map<std::string, std::string> map;
        // Whole facts: a change inside a value that holds spaces is one change, and two of them never cancel.
        for (size_t start = 0; start < text.size();) {
            // The last fact has no separator after it; its end is then the end of the text, and
            // the next start lies past it, which ends the loop.
            const size_t end = std::min(text.find(kBetweenFacts, start), text.size());
            const std::string_view fact = std::string_view(text).substr(start, end - start);
            const size_t equals = std::min(fact.find('='), fact.size());
            map[Unescape(fact.substr(0, equals))] = Unescape(fact.substr(std::min(equals + 1, fact.size())));
            start = end + kBetweenFacts.size();
        }
        return map;
    };
    const std::map<std::string, std::string> was = facts(before);
    // Not const, as looking up a missing name below adds it with an empty value. Such names are
    // all in the earlier map, so the second loop does not report them as new.
    std::map<std::string, std::string> is = facts(after);
    std::vector<std::string> changes;
    for (const auto& [name, value] : was) {
        if (is[name] != value) {
            changes.push_back(fmt::format("{}: {} -> {}", name, value, is[name].empty() ? "none" : is[name]));
        }
    }
    for (const auto& [name, value] : is) {
        if (!was.contains(name)) {
            changes.push_back(fmt::format("{}: none -> {}", name, value));
        }
    }
    return Strings::Join(changes, "; ");
}

}  // namespace Playtest
