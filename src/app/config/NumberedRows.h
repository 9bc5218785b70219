#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ConfigBase.h"
#include "framework/coding/Json.h"

namespace Game {

/// The rows of a table of rules that numbers its rows ("Id") and keeps in each a number ("Num"), a list of integers
/// ("Str") and card rewards ("CardReward"). Rows are found by the decimal text of their number; of two with one
/// number the first counts.
class NumberedRows {
public:
    void Parse(const JsonData& json);

    bool Has(const std::string& key) const { return _rows.contains(key); }
    /// The row's "Num", or empty text.
    std::string GetNum(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    /// Null for a missing row or one whose "Str" is no list of integers.
    const std::vector<int>* GetArray(const std::string& key) const;
    std::optional<std::vector<int>> GetCardReward(const std::string& key) const;
    /// A list that is short or missing is a content error of the table named, and then reads as absent.
    void RequireLength(std::string_view table, const std::string& key, size_t length);

    /// "1,2,3"; a part that is no number counts as 0. Empty text is no list.
    static std::optional<std::vector<int>> ParseInts(std::string_view text);

private:
    struct Row {
        std::string Num;
        std::string Str;
        std::string CardReward;
        std::optional<std::vector<int>> Array;
    };
    std::map<std::string, Row> _rows;
};

/// A table of rules made of such rows, which its rules read by key; each table checks its own rows once read.
class NumberedTable : public ConfigBase {
public:
    void Parse(const JsonData& json) final {
        _rows.Parse(json);
        Check();
    }

    std::string GetNum(const std::string& key) const { return _rows.GetNum(key); }
    std::string GetString(const std::string& key) const { return _rows.GetString(key); }
    /// The same list every time; null for a missing row or one whose "Str" is no list of integers.
    const std::vector<int>* GetArray(const std::string& key) const { return _rows.GetArray(key); }
    std::optional<std::vector<int>> GetCardReward(const std::string& key) const { return _rows.GetCardReward(key); }

protected:
    /// Reports the rows that the rules cannot use as content errors, and has them read as absent.
    virtual void Check() = 0;

    NumberedRows _rows;
};

}  // namespace Game
