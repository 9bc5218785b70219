#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Zendal3D {

/// The records that features keep inside another record, each under its own key.
class NestedRecords {
    struct Kind {
        std::string Key;
        std::type_index Type;
        std::unique_ptr<IZDCoding> (*Create)();
    };

public:
    /// What features have registered with one kind of owner, in the order in which it is saved.
    class Registry {
    public:
        template <class Record>
        void Add(std::string key) {
            _kinds.push_back({std::move(key), typeid(Record),
                              []() -> std::unique_ptr<IZDCoding> { return std::make_unique<Record>(); }});
        }

    private:
        friend NestedRecords;
        std::vector<Kind> _kinds;
    };

    explicit NestedRecords(const Registry& registry);

    /// Throws std::logic_error for a record that was never registered.
    template <class Record>
    Record& Get() const {
        return static_cast<Record&>(Find(typeid(Record)));
    }

    void Encode(ZDEncoder& coder) const;
    void Decode(const ZDDecoder& decoder);

private:
    IZDCoding& Find(std::type_index type) const;

    std::vector<std::pair<Kind, std::unique_ptr<IZDCoding>>> _records;
};

}  // namespace Zendal3D
