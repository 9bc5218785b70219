#pragma once

#include <string>
#include <vector>

#include "app/config/ConfigManager.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "framework/Prelude.h"

namespace Game {

/// Fills a row's fields from the members of a JSON object. An absent member reads as 0 or empty.
class RowReader {
public:
    explicit RowReader(const JsonData& row) : _row(row) {}

    template <class Number>
    void operator()(std::string_view name, Number& field) const {
        field = static_cast<Number>(_row[name].AsInt());
    }

    void operator()(std::string_view name, std::string& field) const { field = _row[name].AsString(); }

    void operator()(std::string_view name, std::vector<int>& field) const {
        for (const JsonData& entry : _row[name].AsArray()) {
            field.push_back(entry.AsInt());
        }
    }

private:
    const JsonData& _row;
};

template <class Table, auto KeyField>
class RowTable;

/// A table that is a JSON array of rows, found by one of their fields. Of two rows with one key, the first counts.
template <class Table, class Row, class Key, Key Row::* KeyField>
class RowTable<Table, KeyField> : public ConfigBase {
public:
    static const Table& Get() { return ConfigManager::GetConfig<Table>(); }

    /// Every row in the order of the file, duplicates included.
    const std::vector<Row>& ListItems() const { return _listItems; }
    const OrderedMap<Key, const Row*>& DicItems() const { return _dicItems; }

    void Parse(const JsonData& json) final {
        for (const JsonData& row : json.AsArray()) {
            _listItems.emplace_back().Read(RowReader(row));
        }
        for (const Row& row : _listItems) {
            _dicItems.emplace(row.*KeyField, &row);
        }
        Init();
    }

protected:
    /// Builds further indexes once the rows are read.
    virtual void Init() {}

    const Row* Find(Key key) const { return _dicItems.Get(key); }

    const Row* FindOrLog(Key key) const {
        const Row* row = Find(key);
        if (!row) {
            Log::Info("null");
        }
        return row;
    }

    const Row& OrBlank(const Row* row) const { return row ? *row : _blank; }
    const Row& RowOrBlank(Key key) const { return OrBlank(Find(key)); }

    int ValueOr(Key key, int Row::* field, int fallback) const {
        const Row* row = Find(key);
        return row ? row->*field : fallback;
    }

private:
    std::vector<Row> _listItems;
    OrderedMap<Key, const Row*> _dicItems;
    Row _blank;
};

/// Of rows that each open a band of power, the one that this power falls in; null below the lowest.
template <class Row>
const Row* BandRow(const std::vector<Row>& rows, int power) {
    const Row* band = nullptr;
    for (const Row& row : rows) {
        if (row.Power <= power && (!band || row.Power > band->Power)) {
            band = &row;
        }
    }
    return band;
}

}  // namespace Game
