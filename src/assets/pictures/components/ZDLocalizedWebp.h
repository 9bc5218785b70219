#pragma once

#include "assets/pictures/components/ZDRawImageWebp.h"

namespace Game {

/// Shows the picture of the game's language, from a folder with one for each language code.
class ZDLocalizedWebp final : public ZDRawImageWebp {
public:
    static Ref<ZDLocalizedWebp> Create(std::string_view name = {}) {
        return CreateWidget<ZDLocalizedWebp>(name, "ZDLocalizedWebp");
    }

    const std::string& LocalizedWebp() const { return _localizedWebp; }
    void SetLocalizedWebp(std::string folder);
    void Reload();

    void Expose(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string _localizedWebp;
};

}  // namespace Game
