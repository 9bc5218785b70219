#pragma once

#include "engine/render/Sprite.h"
#include "events/album/CardHelper.h"
#include "framework/Prelude.h"

/// How the album's views draw: the shared chrome of "CardPageAtlas", the theme's pictures, colours and bars.
namespace Game::CardArt {

inline constexpr const char* kPageAtlas = "CardPageAtlas";

/// A sprite of the shared chrome; it adds one user to the atlas.
SpritePtr PageSprite(const std::string& spriteName);
/// A card's or a group's picture from a theme's atlas, "Atlas-name".
SpritePtr CardSprite(const std::string& atlasName, const std::string& name);
/// Shows the sprite on the node's image, when both exist.
void Show(const Ref<GameObject>& node, const SpritePtr& sprite);
/// Shows a loose WebP picture on the node's `DynamicWebpImage`.
void ShowWebp(const Ref<GameObject>& node, const std::string& key);
/// An HTML colour, "#RRGGBB".
std::optional<Color> ParseColor(const std::string& html);
/// The outline, and with `shadowToo` the shadow, of a text take the colour.
void SetOutline(const Ref<GameObject>& text, const std::string& html, bool shadowToo = false);
/// A bar's fill, stretched over its track of `width`, ends where `count` of `total` reach.
void SetFill(const Ref<GameObject>& handle, int count, int total, float width);
/// The font size of a name, by its length in characters: `sizes` hold (longest length, size) pairs and a last size.
int FontByLength(const std::string& text, std::initializer_list<std::pair<int, int>> sizes, int longer);

}  // namespace Game::CardArt
