/*
 * Runs the chooser: StartInit builds one grid of toggle cells for avatars and one for frames, and
 * each enabling reloads the profile's pair and picks its cells. A pick arrives through the cell's
 * toggle, changes _avatarPath or _framePath and redraws the preview. Those two paths are only a
 * draft until SaveAvatar hands them to the profile. In each tab the key list and the item list run
 * in parallel, so one index names both a key and its cell.
 */
#include "home/avatars/AvatarView.h"

#include <algorithm>
#include <cmath>

#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"
#include "app/util/HapticHelper.h"
#include "assets/sound/SoundManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Toggle.h"
#include "home/avatars/AvatarItem.h"
#include "home/avatars/PlayerAvatarHelper.h"

namespace Game {

namespace {

constexpr const char* kItemTemplate = "Alert/Common/AvatarItem";
constexpr int kCellsInRow = 3;
constexpr float kRowHeight = 285;

/// Fills a tab's grid with one cell for each key, each cell's toggle in the grid's group.
std::vector<Ref<AvatarItem>> FillGrid(const Ref<GameObject>& content, const std::vector<std::string>& keys,
                                      const std::function<void(AvatarItem&, const std::string&)>& dress,
                                      const std::function<void(bool, int)>& onPick) {
    std::vector<Ref<AvatarItem>> items;
    // One group for the whole grid ties its toggles together; the two tabs have separate groups,
    // so a frame pick leaves the avatar pick alone.
    const Ref<ToggleGroup> group = content->GetOrAdd<ToggleGroup>();
    for (int index = 0; index < static_cast<int>(keys.size()); ++index) {
        const Ref<GameObject> cell = Instantiate(kItemTemplate, content);
        cell->SetName("AvatarItem" + std::to_string(index));
        const Ref<AvatarItem> item = cell->GetOrAdd<AvatarItem>();
        const Ref<Toggle> toggle = cell->Get<Toggle>();
        toggle->SetGroup(group.Get());
        // The index is captured by value, so each cell reports its own place. The callbacks look
        // up the view's item list, which is assigned only after this function returns; a toggle
        // switched on before that would make at() throw.
        toggle->OnValueChanged.Add(Bind(item.Get(), [onPick, index](bool value) { onPick(value, index); }));
        dress(*item, keys[index]);
        item->UpdateSelectBg(false);
        items.push_back(item);
    }
    return items;
}

// Gives -1 for a key that is not in the list, which Pick ignores.
int PositionOf(const std::vector<std::string>& keys, const std::string& key) {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

void Pick(const std::vector<Ref<AvatarItem>>& items, int position) {
    if (position >= 0 && position < static_cast<int>(items.size())) {
        // Goes through the toggle and not straight to the glow, so the pick takes the same path as
        // a tap.
        items[position]->Get<Toggle>()->SetIsOn(true);
    }
}

}  // namespace

void AvatarView::StartInit() {
    BaseView::StartInit();
    _avatarScroll = Child("Container/AvatarScroll");
    _frameScroll = Child("Container/FrameScroll");
    _avatarContent = Child("Container/AvatarScroll/Viewport/Content");
    _frameContent = Child("Container/FrameScroll/Viewport/Content");
    _myAvatar = Child<Image>("Container/MyAvatar");
    _myFrame = Child<Image>("Container/MyAvatar/MyFrame");
    BindButton("Container/AvatarGaryBtn", Bind(this, &AvatarView::ShowAvatarScroll));
    BindButton("Container/FrameGaryBtn", Bind(this, &AvatarView::ShowFrameScroll));
    BindButton("Container/SaveBtn", Bind(this, &AvatarView::SaveAvatar));
    InitAvatarScroll();
    InitFrameScroll();
    // The grids must exist before a pick is made, but the paths read here are read again at each
    // enabling.
    InitMyAvatar();
}

void AvatarView::InitAvatarScroll() {
    _avatarKeys = PlayerAvatarHelper::GetAllAvatarPath();
    RectTransform& content = *_avatarContent->GetRectTransform();
    // The division is done in floats and rounded up so that a part-filled last row gets its full
    // height: 10 keys in rows of 3 give 3.33, so 4 rows and a height of 1140.
    const float rows = std::ceil(static_cast<float>(_avatarKeys.size()) / kCellsInRow);
    content.SetSizeDelta({content.SizeDelta().x, rows * kRowHeight});
    _avatarItems = FillGrid(
        _avatarContent, _avatarKeys,
        [](AvatarItem& item, const std::string& key) {
            item.SetFrame(PlayerAvatarHelper::FramePathList[0]);
            item.SetAvatar(key);
            item.SetAvatarItem();
        },
        [this](bool value, int index) { AddAvatarlister(value, index); });
}

void AvatarView::InitFrameScroll() {
    _frameKeys = PlayerAvatarHelper::GetAllFramePath();
    _frameItems = FillGrid(
        _frameContent, _frameKeys,
        [](AvatarItem& item, const std::string& key) {
            item.SetAvatar(PlayerAvatarHelper::kEmptyAvatar);
            item.SetFrame(key);
            item.SetFrameItem();
        },
        [this](bool value, int index) { AddFramelister(value, index); });
}

void AvatarView::InitMyAvatar() {
    const ProfileData& profile = DataManager::CurrentUser().GetProfileData();
    _avatarPath = profile.GetPlayerAvatar();
    _framePath = profile.GetPlayerFrame();
}

void AvatarView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    // The profile is read first because the selection below searches for these paths. This also
    // drops a pick that was made earlier and never saved.
    LoadAvatarAndFrame();
    SetAvatarSelectShow();
}

void AvatarView::LoadAvatarAndFrame() {
    InitMyAvatar();
    SetMyAvatar(_avatarPath);
    SetMyFrame(_framePath);
}

void AvatarView::SetAvatarSelectShow() {
    // Both grids are up while the picks are made; the one that does not belong to the current tab
    // is hidden again below.
    _avatarScroll->SetActive(true);
    _frameScroll->SetActive(true);
    // If the profile's key has no cell, nothing is picked here and the preview set by
    // LoadAvatarAndFrame stands.
    Pick(_avatarItems, PositionOf(_avatarKeys, _avatarPath));
    Pick(_frameItems, PositionOf(_frameKeys, _framePath));
    // Whether AvatarBtn is active is the record of which tab is up. ShowAvatarScroll and
    // ShowFrameScroll keep it right, so a new way to switch tabs must set it too.
    if (Child("Container/AvatarBtn")->IsActiveSelf()) {
        _frameScroll->SetActive(false);
    } else {
        _avatarScroll->SetActive(false);
    }
}

void AvatarView::AddAvatarlister(bool value, int index) {
    // A cell that is switched off leaves the path alone, so it does not matter whether the old or
    // the new cell reports first.
    if (value) {
        SoundManager::PlayEffect(SoundEffect::Button);
        HapticHelper::Vibrate(ZDHapticStyle::Button);
        _avatarPath = _avatarKeys.at(index);
        SetMyAvatar(_avatarPath);
    }
    // Runs for both values: the cell left behind loses its glow here and the new one gains it.
    _avatarItems.at(index)->UpdateSelectBg(value);
}

// Works as AddAvatarlister does, on the frame lists and the frame path.
void AvatarView::AddFramelister(bool value, int index) {
    if (value) {
        SoundManager::PlayEffect(SoundEffect::Button);
        HapticHelper::Vibrate(ZDHapticStyle::Button);
        _framePath = _frameKeys.at(index);
        SetMyFrame(_framePath);
    }
    _frameItems.at(index)->UpdateSelectBg(value);
}

void AvatarView::SetMyAvatar(const std::string& path) {
    _myAvatar->SetSprite(PlayerAvatarHelper::AvatarSprite(path));
}

void AvatarView::SetMyFrame(const std::string& path) {
    _myFrame->SetSprite(PlayerAvatarHelper::FrameSprite(path));
}

void AvatarView::SaveAvatar() {
    Log::Info("SaveAvatar");
    // Both paths are passed even if only one was changed; the other still holds what the profile
    // gave.
    DataManager::CurrentUser().GetProfileData().SavePlayerAvatarAndFrame(_avatarPath, _framePath);
    OnCloseClicked();
}

void AvatarView::ShowAvatarScroll() {
    Log::Info("ShowAvatarScroll");
    _avatarScroll->SetActive(true);
    // Each tab has two buttons, of which one is active at a time: the Gary one takes the tap that
    // opens the tab, the other stands in its place while the tab is up.
    Child("Container/AvatarBtn")->SetActive(true);
    Child("Container/FrameGaryBtn")->SetActive(true);
    _frameScroll->SetActive(false);
    Child("Container/AvatarGaryBtn")->SetActive(false);
    Child("Container/FrameBtn")->SetActive(false);
}

void AvatarView::ShowFrameScroll() {
    Log::Info("ShowFrameScroll");
    _frameScroll->SetActive(true);
    Child("Container/FrameBtn")->SetActive(true);
    Child("Container/AvatarGaryBtn")->SetActive(true);
    _avatarScroll->SetActive(false);
    Child("Container/FrameGaryBtn")->SetActive(false);
    Child("Container/AvatarBtn")->SetActive(false);
}

}  // namespace Game
