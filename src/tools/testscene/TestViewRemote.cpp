/*
 * Builds an editable list of remote-configuration values from a fixed table of keys. Each key's
 * kind picks the check that reads it, and the check passes the result to a cloned line whose input
 * field writes edits to the stored settings. The list is built once at start and, if the fetched
 * values were not active by then, cleared and built again when they are. Two buttons deal with the
 * cached and stored values, and neither redraws the lines.
 */
#include "tools/testscene/TestViewRemote.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/ui/controls/InputField.h"
#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "services/remote/FirebaseConfig.h"
#include "services/remote/FirebaseHelper.h"
#include "services/remote/FirebaseManager.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

constexpr const char* kContent = "Scroll View/Viewport/Content";
constexpr const char* kError = "Error!";

// Decides how a key is read and what counts as an error; a new kind also needs its own case in
// UpdateContent.
enum class Kind { String, Integer, Array, Boolean };

struct Listed {
    const char* key;
    Kind kind;
};

/// In display order; each label is "Remote.<key>" in the tools' table.
constexpr std::array kListed{
    Listed{"latest_client_version", Kind::String},
    Listed{"video_ad_level", Kind::Integer},
    Listed{"video_ad_booster", Kind::Array},
    Listed{"video_ad_play_on", Kind::Array},
    Listed{"video_ad_life", Kind::Array},
    Listed{"video_ad_spin", Kind::Array},
    Listed{"video_ad_free_coins", Kind::Array},
    Listed{"video_ad_double_coins", Kind::Array},
    Listed{"video_ad_play_on_more", Kind::Array},
    Listed{"video_ad_booster_tc", Kind::Array},
    Listed{"video_ad_play_on_tc", Kind::Array},
    Listed{"video_ad_play_on_more_tc", Kind::Array},
    Listed{"video_ad_energy", Kind::Array},
    Listed{"video_ad_merge_shop_splash", Kind::Array},
    Listed{"video_ad_merge_shop_daily_gift", Kind::Array},
    Listed{"video_ad_merge_sub_cd", Kind::Array},
    Listed{"video_ad_merge_bubble_chess", Kind::Array},
    Listed{"video_ad_pool_party", Kind::Array},
    Listed{"gameinfo_coupon_is_open", Kind::Boolean},
    Listed{"gameinfo_coupon_cd", Kind::Integer},
    Listed{"ad_mediation", Kind::Integer},
    Listed{"ad_mediation_fill", Kind::Integer},
    Listed{"ad_anr_cool_hours", Kind::Integer},
    Listed{"gameinfo_praise_build", Kind::Boolean},
    Listed{"gameinfo_praise_levels", Kind::Array},
    Listed{"gameinfo_praise_merge", Kind::Array},
    Listed{"interstitial_ad_levels", Kind::Array},
    Listed{"interstitial_ad_win_value", Kind::Array},
    Listed{"interstitial_ad_fail_value", Kind::Array},
    Listed{"interstitial_ad_protect", Kind::Boolean},
    Listed{"is_limited_purchase", Kind::Boolean},
    Listed{"gameinfo_user_group", Kind::Integer},
};

}  // namespace

// The title and content objects must be found before UpdateTitle, which uses both without a test.
// The list is filled at once with whatever can be read now, so the panel is usable while the fetch
// is still running.
void TestViewRemote::Start() {
    FirebaseManager::Init();
    _title = Node().Child<Text>("Title");
    _contentTF = Node().Child(kContent);
    UpdateTitle();
    ButtonManager::AddListener(Node().Child<ZDButton>("Alter"), Bind(this, &TestViewRemote::OnAlterClicked));
    ButtonManager::AddListener(Node().Child<ZDButton>("Clear"), Bind(this, &TestViewRemote::OnClearClicked));
    if (!FirebaseConfig::IsUpdated()) {
        StartRoutine(RebuildOnceUpdated());
    }
}

// Looks once a frame, with no time limit, so without a successful fetch the first list simply
// stays. The old lines must go before UpdateTitle, because that call also appends the whole list
// and would otherwise show every key twice.
Routine TestViewRemote::RebuildOnceUpdated() {
    while (!FirebaseConfig::IsUpdated()) {
        co_await NextFrame();
    }
    ClearLines();
    UpdateTitle();
}

void TestViewRemote::UpdateTitle() {
    // Fetched values are activated only after a fetch that succeeded.
    _title->SetText(FirebaseConfig::IsUpdated() ? "Online" : "Offline");
    UpdateContent();
}

// Only appends, in table order; a caller that wants a fresh list has to call ClearLines first.
void TestViewRemote::UpdateContent() {
    for (const Listed& listed : kListed) {
        const std::string desc = TestText(std::string("Remote.") + listed.key);
        switch (listed.kind) {
            case Kind::String: CheckStringValue(listed.key, desc); break;
            case Kind::Integer: CheckIntValue(listed.key, desc); break;
            case Kind::Array: CheckArrayValue(listed.key, desc); break;
            case Kind::Boolean: CheckBooleanValue(listed.key, desc); break;
        }
    }
}

// Needs at least one earlier NewLine call, since until then the line template is itself a child of
// the content object and would be destroyed too. Start meets this by filling the list before the
// rebuild can run.
void TestViewRemote::ClearLines() {
    for (const Ref<GameObject>& child : _contentTF->Children()) {
        child->Destroy();
    }
}

Ref<GameObject> TestViewRemote::NewLine() {
    // Done on the first call only; later calls clone the template that was kept.
    if (!_line) {
        // The template moves out of the list, so that clearing the lines never takes it.
        _line = Node().Child(std::string(kContent) + "/Line");
        _line->SetParent(&Node());
        _line->SetActive(false);
    }
    const Ref<GameObject> line = _line->Clone(_contentTF);
    // The template is kept inactive so that it does not show, hence each copy is switched on here.
    line->SetActive(true);
    return line;
}

// Relies on the line's layout: child 0 carries the label's Text and child 1 the InputField. An
// empty description falls back to the key as the label.
void TestViewRemote::SetLineInfo(const Ref<GameObject>& line, const std::string& key, const Value& value,
                                 const std::string& desc) {
    const auto label = line->ChildAt(0)->Get<Text>();
    const Ref<GameObject> fieldObject = line->ChildAt(1);
    const auto field = fieldObject->Get<InputField>();
    label->SetText(desc.empty() ? key : desc);
    field->SetText(std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value))
                                                          : std::get<std::string>(value));
    fieldObject->SetName(key);
    const bool isInteger = std::holds_alternative<int64_t>(value);
    // Attached after the text is set, so that filling the field does not store the value as if it
    // had been typed. The key and the type flag are captured by value because the handler outlives
    // this call. Each change is stored at once, without waiting for a button.
    field->OnValueChanged += Bind(this, [key, isInteger](const std::string& text) {
        if (isInteger) {
            PlayerPrefs::SetInt(key, ZDString::IntValue(text, 0));
            Log::Info("key: {}  arg long :{}", key, text);
        } else {
            PlayerPrefs::SetString(key, text);
            Log::Info("key: {}  arg string :{}", key, text);
        }
    });
}

void TestViewRemote::CheckStringValue(const std::string& key, const std::string& desc) {
    SetLineInfo(NewLine(), key, FirebaseHelper::Instance().GetStringValue(key), desc);
}

void TestViewRemote::CheckIntValue(const std::string& key, const std::string& desc) {
    const int64_t value = FirebaseHelper::Instance().GetIntValue(key);
    // A negative reading stands for an error: -1 shows "Error!", while 0 is a valid value and
    // shows "0". Both branches are wrapped in Value because the conditional needs one common type.
    SetLineInfo(NewLine(), key, value < 0 ? Value(std::string(kError)) : Value(value), desc);
}

void TestViewRemote::CheckArrayValue(const std::string& key, const std::string& desc) {
    FirebaseHelper& remote = FirebaseHelper::Instance();
    // The parsed array serves only as a test; the line shows the raw string, so it can be edited
    // in its stored form. An empty array counts as an error as well.
    const bool isArray = !remote.GetArrayValue(key).empty();
    SetLineInfo(NewLine(), key, isArray ? remote.GetStringValue(key) : std::string(kError), desc);
}

// Shows true as 1 and false as 0, held as an integer so that an edit is stored with SetInt.
void TestViewRemote::CheckBooleanValue(const std::string& key, const std::string& desc) {
    SetLineInfo(NewLine(), key, Value(int64_t{FirebaseHelper::Instance().GetBooleanValue(key) ? 1 : 0}), desc);
}

// The field handlers have already stored the edits, so all that is left to do is clear the
// helper's cache.
void TestViewRemote::OnAlterClicked() {
    FirebaseHelper::Instance().ClearCache();
}

void TestViewRemote::OnClearClicked() {
    // Walks the helper's default configuration, not the table shown above, so a stored key that
    // has no default is kept. The cache is cleared last, once the stored values are gone.
    for (const auto& [key, value] : FirebaseHelper::DefaultConf()) {
        PlayerPrefs::DeleteKey(key);
    }
    FirebaseHelper::Instance().ClearCache();
}

}  // namespace Game::Tests
