/*
 * Builds one chat line of a story from its table row. The side and the kind of line choose the
 * prefab, then the speaker and the localized text are filled in, and a spoken line has its bubble
 * grown to fit. `Create` is the way in; starting the animation is left to the caller.
 */
#include "merge/town/story/MergePlotItem.h"

#include "assets/Device.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "merge/town/story/MergePlotConfig.h"

namespace Game {

using namespace Stagecraft;

Ref<MergePlotItem> MergePlotItem::Create(const MergePlotConfigItem& item, int buildId, const Ref<GameObject>& list) {
    const bool isThought = item.EventType == MergeEventType::MentalSpeak;
    // Any other kind, `None` included, spawns nothing, so a caller must allow for an empty result.
    if (!isThought && item.EventType != MergeEventType::NormalSpeak) {
        return nullptr;
    }
    const auto key =
        fmt::format("Merge/UI/MergePlotItem{}{}", item.Left == 1 ? "Left" : "Right", isThought ? "Mind" : "");
    const Ref<MergePlotItem> line = Spawn(key, list)->Add<MergePlotItem>();
    line->Init(item, buildId);
    return line;
}

void MergePlotItem::Init(const MergePlotConfigItem& item, int buildId) const {
    ShowSpeaker(item.RoleId);
    const std::string file = fmt::format("MergePlotText_{0}/MergePlotText_{0}.xml", buildId);
    Write(Node(), "TextBg/Text", ZDLocalizedString::Localized(item.Key, file));
    // Has to follow the writing of the text, whose height it measures. A thought is not resized
    // here.
    if (item.EventType == MergeEventType::NormalSpeak) {
        FitSpeech();
    }
}

void MergePlotItem::ShowSpeaker(int roleId) const {
    const auto paint = [this](std::string_view path, const std::string& name) {
        if (const std::string key = fmt::format("Merge/MergePlot/{}.bytes", name); Catalogue::Contains(key)) {
            Paint(Node(), path, Sprite::Load(key));
        }
    };
    const MergePlotColorConf& colours = MergePlotColorConf::Get();
    // A speaker without a colour skips all four pictures, the portrait included, but the name
    // below is still written.
    if (const std::string& colour = colours.GetRoleColorId(roleId); !colour.empty()) {
        paint("Role01/RoleBg", "dialogue_bg" + colour + "1");
        paint("TextBg", "dialogue_bg" + colour + "2");
        paint("Role01/NameBg", "dialogue_bg" + colour + "3");
        paint("Role01/Role", fmt::format("avatar{}", roleId));
    }
    const Ref<ZDLocalizedText> name = Child<ZDLocalizedText>("Role01/NameBg/Name");
    name->SetText(ZDLocalizedString::Localized(fmt::format("Role_{}", roleId), "RoleName/RoleName.xml"));
    if (const std::string& outline = colours.GetOutlineColorId(roleId); !outline.empty()) {
        name->GetOutline()->EffectColor = Color::Parse("#" + outline).value_or(Color{1, 1, 1, 1});
    }
}

void MergePlotItem::FitSpeech() const {
    constexpr float kBubblePadding = 138;
    constexpr float kLeastBubble = 272;
    constexpr float kGap = 40;
    // Text 100 high would make a bubble of 238, which is raised to 272 and gives a row of 312;
    // text 200 high makes a bubble of 338 and a row of 378.
    const float height = std::max(Child<Text>("TextBg/Text")->PreferredHeight() + kBubblePadding, kLeastBubble);
    Child<RectTransform>("TextBg")->SetHeight(height);
    Node().GetRectTransform()->SetHeight(height + kGap);
}

void MergePlotItem::PlayAnimation() const {
    if (!Device::IsLowMem2500()) {
        PlayClip(Node(), ".", "Show");
    }
}

}  // namespace Game
