#pragma once

#include <vector>

#include "economy/wallet/Prop.h"
#include "economy/wallet/PropData.h"
#include "engine/core/OrderedMap.h"

namespace Game {

/// The inventory, through which every feature grants and spends props. The caller saves the user record.
class BagData final : public IZDCoding {
public:
    /// Opens bundles, and passes lives and energy on to their own records. Timed props count in seconds.
    void Add(PropID id, int value, bool notify = true);
    /// Takes a flat list of (id, count) pairs.
    void Add(const std::vector<int>& rewards, int quantity = 1, bool notify = true);
    void Add(const std::vector<Prop>& rewards, bool notify = true);
    void AddInfiniteLife(int seconds);

    /// Spends a stored prop, if there is enough of it.
    bool Sub(PropID id, int value, bool notify = true);
    /// Stops at the first pair that fails. Those before it stay spent.
    bool Sub(const std::vector<int>& rewards, bool notify = true);

    /// For a timed prop, whether its window is running.
    bool IsEnough(PropID id, int value = 0) const;
    int GetPropCount(PropID id) const;
    int64_t GetPropDeadTime(PropID id) const;
    /// Seconds left, which are negative once the window is over.
    int64_t GetInfiniteItemTime(PropID id) const;
    static bool IsCdPropItem(PropID id) { return id >= PropID::InfiniteLife && id <= PropID::InfiniteRainbow; }

    bool ClearInfiniteProp(PropID id);
    void ClearProp(PropID id);

    // A level's boosters are queued when it starts and paid when it ends, or after a kill at the next start.
    void AddDeleteProp(PropID id) {
        _deleteProps.push_back(id);
        IsNeedSave = true;
    }
    void SubDeleteProps();
    void ClearDeleteProps() {
        _deleteProps.clear();
        IsNeedSave = true;
    }

    /// Raised by every change and lowered when the bag is written out. Saving does not depend on it.
    mutable bool IsNeedSave = false;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    void Store(PropID id, int value, bool notify);

    OrderedMap<PropID, PropData> _dicProps;
    std::vector<PropID> _deleteProps;
};

}  // namespace Game
