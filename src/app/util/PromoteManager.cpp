/*
 * Reads the promotion list from a bundled JSON file once, on construction. A missing file,
 * unreadable JSON or a root that is not an array logs one error and leaves `Items` empty.
 */
#include "app/util/PromoteManager.h"

#include "framework/coding/Json.h"

namespace Game {

PromoteManager::PromoteManager() {
    const auto file = Catalogue::TryLoad<DataAsset>("Configs/Promote/Promotion.json");
    const std::optional<JsonData> list = file ? JsonData::Parse(file->Bytes) : std::nullopt;
    if (!list || !list->IsArray()) {
        Log::Error("PromoteManager Parse PromotionCfg Fail!");
        return;
    }
    for (const JsonData& item : list->AsArray()) {
        const auto text = [&](const char* key) { return Json::TryToGetStringValue(item, key); };
        // Filled by position, so this order must match the fields of `PromoteItem`.
        Items.push_back({text("AppID"), text("UrlScheme"), text("MarketID"), text("Image")});
    }
}

}  // namespace Game
