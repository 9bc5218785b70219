#pragma once

#include <string>
#include <variant>

#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Game::Tests {

/// Lists the remote-configuration values that the game reads, with whether the last fetch came through, and lets
/// the developer type over a value, which goes to the stored settings under the same key.
class TestViewRemote final : public Component {
public:
    /// A line's value: integers and booleans are stored as integers when typed over, the rest as text.
    using Value = std::variant<int64_t, std::string>;

    void UpdateTitle();
    void UpdateContent();
    void ClearLines();
    Ref<GameObject> NewLine();
    void SetLineInfo(const Ref<GameObject>& line, const std::string& key, const Value& value, const std::string& desc);
    void CheckStringValue(const std::string& key, const std::string& desc);
    void CheckIntValue(const std::string& key, const std::string& desc);
    void CheckArrayValue(const std::string& key, const std::string& desc);
    void CheckBooleanValue(const std::string& key, const std::string& desc);
    void OnAlterClicked();
    void OnClearClicked();

private:
    void Start() override;
    Routine RebuildOnceUpdated();

    Ref<Text> _title;
    Ref<GameObject> _contentTF;
    Ref<GameObject> _line;
};

}  // namespace Game::Tests
