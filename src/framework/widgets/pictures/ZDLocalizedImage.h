#pragma once

#include "framework/language/ZDLanguage.h"
#include "framework/widgets/pictures/ZDImage.h"

namespace Zendal3D {

/// An image whose picture follows the game's language, and is the English one where a language has none.
class ZDLocalizedImage final : public ZDImage {
public:
    static Ref<ZDLocalizedImage> Create(std::string_view name = {}) {
        return CreateWidget<ZDLocalizedImage>(name, "ZDLocalizedImage");
    }

    const std::string& LocalizedAtlas() const { return _localizedAtlas; }
    void SetLocalizedAtlas(std::string_view baseName);
    void ReloadImage();
    /// Reloads only when the language has changed.
    void Reload();

    void Expose(Fields& fields) override { fields("atlas", _localizedAtlas); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _localizedAtlas;
    ZDLanguageType _currentLanguageType = ZDLanguageType::None;
};

}  // namespace Zendal3D
