#pragma once

#include "assets/sound/SoundEffect.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/widgets/ZDNode.h"
#include "match3/model/Vocabulary.h"

namespace LevelEditor {

using namespace Game;

/// The editor's own menu words.
namespace LevelMenuTag {
/// Which sub-menu shows, and what a touch on the board does.
NAMED_ENUM(MainMenuTag, None = 0, Tile = 1, Element = 2, Lock = 4, Envelope = 5, Cover = 6, Wall = 7, Special = 8,
           Guide = 100);
/// The special board feature being edited.
NAMED_ENUM(SpecialTag, None, Portal, Conveyor, Gravity, Scarf, Jigsaw, Curtain);
/// What a touch does to that feature.
NAMED_ENUM(ActionTag, None, Add, Delete, Editer, Review, DeleteAll, InputNum);
/// What a touch does to a tile in tile mode.
NAMED_ENUM(TileTag, None = 0, Enter = 1, Exit = 2, Normal = 3, Generator = 10, Protected = 11);
}  // namespace LevelMenuTag

/// One choice of an editor menu: it sits beside an engine toggle, and the value that its subclass carries is set
/// where the screen is laid out.
class ToggleButton : public ZDNode {
public:
    /// The engine toggle of this object, found once it exists.
    Toggle* GetToggle();
    bool IsOn() { return GetToggle() && GetToggle()->IsOn(); }
    /// Tells the toggle's listeners; a group switches its other toggles off.
    void SetIsOn(bool isOn);

private:
    Ref<Toggle> _toggle;
};

// A widget per editor value: `PROPERTY` reads the value that the layout gave, else `DEFAULT`.
#define LEVEL_EDITOR_TOGGLE(NAME, TYPE, PROPERTY, FIELD, DEFAULT) \
    class NAME final : public ToggleButton {                      \
    public:                                                       \
        TYPE PROPERTY() const {                                   \
            return _value;                                        \
        }                                                         \
        void Expose(Fields& fields) override {                    \
            ToggleButton::Expose(fields);                         \
            fields(FIELD, _value);                                \
        }                                                         \
                                                                  \
    private:                                                      \
        TYPE _value = DEFAULT;                                    \
    }

LEVEL_EDITOR_TOGGLE(ToggleActionTag, LevelMenuTag::ActionTag, ActionTag, "actionTag", LevelMenuTag::ActionTag::Add);
LEVEL_EDITOR_TOGGLE(ToggleBackground, SoundBackground, GetSoundBackground, "soundBackground",
                    static_cast<SoundBackground>(0));
LEVEL_EDITOR_TOGGLE(ToggleColor, ElementColor, Color, "colorName", ElementColor::Red);
LEVEL_EDITOR_TOGGLE(ToggleDirectionType, TileDirection, DirectionType, "directionType", TileDirection::None);
LEVEL_EDITOR_TOGGLE(ToggleEffect, Game::EffectType, EffectType, "effectType", Game::EffectType::None);
LEVEL_EDITOR_TOGGLE(ToggleElementLevel, int, ElementLevel, "elementLevel", Game::ElementLevel::Lv1);
LEVEL_EDITOR_TOGGLE(ToggleElementType, Game::ElementType, ElementType, "elementType", Game::ElementType::None);
LEVEL_EDITOR_TOGGLE(ToggleEnvelopeType, Game::EnvelopeType, EnvelopeType, "envelopeType", Game::EnvelopeType::None);
LEVEL_EDITOR_TOGGLE(ToggleGeneratorType, SpecialElementType, GeneratorType, "generatorType", SpecialElementType::None);
LEVEL_EDITOR_TOGGLE(ToggleGoalType, Game::GoalType, GoalType, "goalType", Game::GoalType::None);
LEVEL_EDITOR_TOGGLE(ToggleHideType, Game::HideType, HideType, "hideType", Game::HideType::None);
LEVEL_EDITOR_TOGGLE(ToggleLevelDifficulty, Game::LevelDifficulty, LevelDifficulty, "levelDifficulty",
                    Game::LevelDifficulty::Normal);
LEVEL_EDITOR_TOGGLE(ToggleLockLevel, int, LockLevel, "lockLevel", Game::LockLevel::Lv1);
LEVEL_EDITOR_TOGGLE(ToggleLockType, Game::LockType, LockType, "lockType", Game::LockType::None);
LEVEL_EDITOR_TOGGLE(ToggleMainMenu, LevelMenuTag::MainMenuTag, MainMenuTag, "mainMenuTag",
                    LevelMenuTag::MainMenuTag::Tile);
LEVEL_EDITOR_TOGGLE(ToggleSpecialTag, LevelMenuTag::SpecialTag, SpecialTag, "specialTag",
                    LevelMenuTag::SpecialTag::Portal);
LEVEL_EDITOR_TOGGLE(ToggleTileCoverLevel, int, TileCoverLevel, "tileCoverLevel", Game::TileCoverLevel::None);
LEVEL_EDITOR_TOGGLE(ToggleTileCoverType, Game::TileCoverType, TileCoverType, "tileCoverType",
                    Game::TileCoverType::None);
LEVEL_EDITOR_TOGGLE(ToggleTileGravity, Game::TileGravity, TileGravity, "tileGravity", Game::TileGravity::None);
LEVEL_EDITOR_TOGGLE(ToggleTileTag, LevelMenuTag::TileTag, TileTag, "tileTag", LevelMenuTag::TileTag::None);
LEVEL_EDITOR_TOGGLE(ToggleTileType, Game::TileType, TileType, "tileType", Game::TileType::None);
LEVEL_EDITOR_TOGGLE(ToggleTileWallType, Game::TileWallType, TileWallType, "tileWallType", Game::TileWallType::None);

#undef LEVEL_EDITOR_TOGGLE

/// The value of the group's first toggle that is on and carries a widget `T`, read by `read`; else `fallback`. A toggle
/// hidden itself, as a colour that the level left, does not count; one in a hidden sub-menu does.
template <class T, class Value, class Read>
Value FirstOn(const Ref<GameObject>& group, Value fallback, Read read) {
    if (!group) {
        return fallback;
    }
    for (const Ref<T>& toggle : group->GetAllInChildren<T>(Search::All)) {
        if (toggle->IsOn() && toggle->Node().IsActiveSelf()) {
            return read(*toggle);
        }
    }
    return fallback;
}

}  // namespace LevelEditor
