#pragma once

#include "app/config/ConfigBase.h"
#include "economy/wallet/PropID.h"
#include "engine/core/OrderedMap.h"

namespace Game {

/// How a prop is shown.
enum class PropType {
    Normal = 1,
    Gift,
    Infinitelife,
    InfiniteProp,
    Gold,
    AvatarFrame,
    Chess,
    CardPack,
    MergeMiniChess
};

struct PropCfgItem {
    PropID Id = PropID::None;
    PropType Type = PropType::Normal;
    /// The small icon's name in the props atlas.
    std::string Icon;
    std::string BigIcon;
    std::vector<int> Params;
};

/// Each prop's kind and pictures.
class PropConfig final : public ConfigBase {
public:
    OrderedMap<PropID, PropCfgItem> PropItems;

    std::string GetFilePath() const override { return "Configs/Game/Props.json"; }
    void Parse(const JsonData& json) override;

    const PropCfgItem* GetItemConfig(PropID id) const { return PropItems.Find(id); }

    // These throw for a prop that has no row.
    const std::string& GetIconName(PropID id) const { return PropItems.at(id).Icon; }
    const std::string& GetBigIconName(PropID id) const { return PropItems.at(id).BigIcon; }
    PropType GetPropType(PropID id) const { return PropItems.at(id).Type; }
    const std::vector<int>& GetParams(PropID id) const { return PropItems.at(id).Params; }
};

struct PropWebpPathFile {
    static std::string GetPropIdWebpPath(const std::string& icon) { return "Props/" + icon + ".bytes"; }
};

}  // namespace Game
