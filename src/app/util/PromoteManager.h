#pragma once

#include "framework/runtime/Singleton.h"

namespace Game {

struct PromoteItem {
    std::string AppID;
    std::string UrlScheme;
    std::string MarketID;
    std::string Image;
};

/// The list of other apps to promote.
class PromoteManager : public Singleton<PromoteManager> {
public:
    std::vector<PromoteItem> Items;

    PromoteManager();
};

}  // namespace Game
