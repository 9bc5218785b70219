#pragma once

#include "framework/Prelude.h"
#include "framework/language/ZDLanguage.h"

namespace Engine {
class Text;
}

namespace Game {

/// Labels the level button with the next level, on a face that tells its difficulty or that it is a first try.
class LevelButton final : public Component {
public:
    void Reload() { SetLevel(); }
    /// Shows "FirstText" while the current level has not been failed, and "Text" once it has, with the level's number.
    void SetLevel();
    /// The font size of the label, which follows the level's number of digits and the language.
    static int LevelTextSize(int unlockedLevel, ZDLanguageType language);
    static void ResizeLevelTxtSize(Engine::Text& text);
    /// The picture of the face: the first try's, or the current level's difficulty.
    static std::string FaceKey();

    void Expose(Fields& fields) override { fields("textEdges", _textEdges); }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Chooses the face once in the button's life.
    void JudgeShowWhicthBtn();

    bool _isInitBtn = false;
    /// The outline of "Text" on the face of each difficulty.
    std::vector<Color> _textEdges;
};

}  // namespace Game
