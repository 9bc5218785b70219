/*
 * Changes the player's profile, tells listeners through events, and converts it to and from the
 * save. The Change methods alter Name, Avatar and Frame without saving, while the SavePlayer
 * methods alter the separate escaped name and picture paths, save, and only then post their event.
 */
#include "app/data/ProfileData.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "framework/coding/Coding.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

void ProfileData::ChangeName(std::string name) {
    Name = std::move(name);
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdatedProfile);
}

void ProfileData::ChangeAvatarID(AvatarID avatar) {
    Avatar = avatar == AvatarID::None ? Avatar : avatar;
}

void ProfileData::ChangeFrameID(FrameID frame) {
    Frame = frame == FrameID::None ? Frame : frame;
}

void ProfileData::ChangeProfile(AvatarID avatar, FrameID frame) {
    ChangeAvatarID(avatar);
    ChangeFrameID(frame);
    // One event covers both choices, since the two calls above post none; it goes out even when
    // both were None.
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdatedProfile);
}

std::string ProfileData::GetPlayerName() const {
    return Strings::UnescapeUrl(_escapedPlayerName);
}

void ProfileData::SavePlayerName(std::string_view name) {
    // Held escaped in memory and in the save, so GetPlayerName has to unescape it.
    _escapedPlayerName = Strings::EscapeUrl(name);
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateName);
}

void ProfileData::SavePlayerAvatarAndFrame(std::string avatar, std::string frame) {
    SetPlayerAvatar(std::move(avatar));
    SetPlayerFrame(std::move(frame));
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateAvatar);
}

void ProfileData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("2", Avatar);
    coder.Encode("3", Frame);
    // Name is plain in memory and escaped only here, unlike _escapedPlayerName, which is written
    // as it stands.
    coder.Encode("4", Strings::EscapeUrl(Name));
    coder.Encode("5", _avatarPath);
    coder.Encode("6", _framePath);
    coder.Encode("7", _escapedPlayerName);
}

void ProfileData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("2", Avatar);
    decoder.Decode("3", Frame);
    // Older saves hold the name unescaped.
    const std::string escapedName = decoder.DecodeStringForKey("4");
    // Key "4" wins when it has text; otherwise key "1" is read as it is, with the present Name as
    // its default.
    Name = escapedName.empty() ? decoder.DecodeStringForKey("1", Name) : Strings::UnescapeUrl(escapedName);
    _avatarPath = decoder.DecodeStringForKey("5");
    _framePath = decoder.DecodeStringForKey("6");
    _escapedPlayerName = decoder.DecodeStringForKey("7");
}

}  // namespace Game
