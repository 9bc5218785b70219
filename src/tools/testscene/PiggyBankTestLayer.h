#pragma once

#include <map>
#include <string>

#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"

namespace Game::Tests {

/// The GM panel of the paid offers and timed packs: the piggy bank, the special pack, the energy gift, the weekend
/// deal and the festival packs. Each has number fields, kept in the panel, and a row of buttons; the buttons call the
/// offers' developer hooks where an offer has them and do nothing elsewhere. The weekend deal's normal-type button
/// switches the deal's variant and binds its products again.
class PiggyBankTestLayer final : public ZDNode {
public:
    /// Shows the weekend deal's normal variant: one prop, several props, or not opened.
    void WeekendUpdateNormalType();

    /// The value that a number field keeps, by its path under "System".
    int Value(const std::string& path) const;

protected:
    void Awake() override;

private:
    void BindHooks();

    Ref<GameObject> _container;
    Ref<GameObject> _systemContainer;
    std::map<std::string, int> _values;
};

}  // namespace Game::Tests
