#pragma once

#include "assets/pictures/WebpUtil.h"

namespace Game {

/// The pictures that the board may pack into the game atlas, by their sprites' names.
class ResWebpElements final : public Component {
public:
    std::map<std::string, DataAssetPtr> WebpFiles;

    void Expose(Fields& fields) override { fields("webpFiles", WebpFiles); }
};

/// Shows a sprite of the game atlas, taking it anew each time it is enabled since the atlas ends with its level.
class WebpElementRenderer final : public Component {
public:
    std::string ElementSpriteName;
    Vec2 Pivot = WebpUtil::kCenter;

    void Expose(Fields& fields) override;

private:
    void OnEnable() override;
};

/// Shows a board element's sprite by name, unless its template marks it as already shown.
class ElementsRenderer final : public Component {
public:
    void Init();
    void Expose(Fields& fields) override;

private:
    void Awake() override { Init(); }
    void OnEnable() override { Init(); }

    std::string _spriteName;
    bool _isInited = false;
};

}  // namespace Game
