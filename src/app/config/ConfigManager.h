#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "app/config/ConfigBase.h"
#include "engine/catalogue/ReadBeside.h"

namespace Game {

/// Hands out the configuration tables by class, reading each on first use and keeping it for the run.
class ConfigManager {
public:
    /// `GetConfig<PropConfig>()`. A table that exists once per key takes the key to its constructor, as in
    /// `GetConfig<PlotConfig>(roomId, plotId)`.
    template <std::derived_from<ConfigBase> Table, class... Keys>
    static Table& GetConfig(Keys... keys) {
        std::unique_ptr<Table>& table = Global<std::map<std::tuple<Keys...>, std::unique_ptr<Table>>>()[{keys...}];
        if (!table) {
            table = std::make_unique<Table>(keys...);
            table->LoadFile();
        }
        return *table;
    }

    /// Reads a table's file on a thread of its own, for a table that the run will soon ask for: its first
    /// `GetConfig` takes the file from there, or waits for it, or reads it itself if the thread has not begun.
    template <std::derived_from<ConfigBase> Table>
    static void ReadAhead() {
        Catalogue::ReadBeside<TableFile>(Table().GetFilePath());
    }

    static int GetGlobalConfigInt(std::string_view key);
};

}  // namespace Game
