#pragma once

#include "app/config/ConfigBase.h"
#include "engine/core/OrderedMap.h"

namespace Game {

enum class PlotEventType { None, NormalSpeak, MentalSpeak, SpecialEvent, MiddleClear };

/// One step of a plot.
struct PlotConfigItem {
    int Id = 0;
    PlotEventType EventType = PlotEventType::None;
    /// "Envelop" or "Phone".
    std::string Event;
    /// 1 and 2 are the left slots, 11 and 12 the right ones.
    int Speaker = 0;
    /// Pairs of role id and face id.
    std::vector<int> RoleLeft;
    std::vector<int> RoleRight;
    std::string Key;
    /// 1 when a call begins, 2 when it ends.
    int EventEnds = 0;
    /// The number of the caller's phone template.
    int EventKeyframe = 0;
    /// A thought's picture, or the label of a letter that takes the line.
    std::string Illustration;
};

/// The steps of one plot of the main house, numbered from 1.
class PlotConfig : public ConfigBase {
public:
    PlotConfig(int roomId, int plotId) : _roomId(roomId), _plotId(plotId) {}

    std::string GetFilePath() const override { return fmt::format("Configs/Plot/Plot{}_{}.json", _roomId, _plotId); }
    void Parse(const JsonData& json) override;

    int GetCount() const { return static_cast<int>(_items.size()); }
    const PlotConfigItem* GetItemConfig(int id) const { return _items.Find(id); }

protected:
    int _roomId;
    int _plotId;

private:
    OrderedMap<int, PlotConfigItem> _items;
};

/// The steps of one plot of the help house.
class HelpPlotConfig final : public PlotConfig {
public:
    using PlotConfig::PlotConfig;

    std::string GetFilePath() const override {
        return fmt::format("Configs/HelpPlot/HelpPlot{}_{}.json", _roomId, _plotId);
    }
};

/// The names that begin the keys of the roles' portraits.
class RoleIdConfig final : public ConfigBase {
public:
    std::string GetFilePath() const override { return "Configs/Game/RoleId.json"; }
    void Parse(const JsonData& json) override;

    /// Empty for an unknown role.
    std::string GetRoleName(int roleId) const { return _names.Get(roleId); }

private:
    OrderedMap<int, std::string> _names;
};

}  // namespace Game
