/*
 * Holds two sets of profile values side by side: Name with the enum choices, and the typed name
 * with picture paths. Neither set updates the other, so a change must go to the one that its
 * readers use.
 */
#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

enum class AvatarID { None, Role_1, Role_2, Role_3, Role_4, Role_5, Role_6, Role_7, Role_8, Role_9 };
enum class FrameID { None, Blue, Green, Orange, Purple, Yellow };

/// The player's name, avatar and frame.
class ProfileData final : public IZDCoding {
public:
    std::string Name = "Alice";
    AvatarID Avatar = AvatarID::Role_3;
    FrameID Frame = FrameID::Yellow;

    // Posts the profile event but leaves saving to the caller.
    void ChangeName(std::string name);
    // `None` keeps the present choice.
    void ChangeAvatarID(AvatarID avatar);
    void ChangeFrameID(FrameID frame);
    void ChangeProfile(AvatarID avatar, FrameID frame);

    /// The name that the player typed.
    std::string GetPlayerName() const;
    void SavePlayerName(std::string_view name);

    // An empty path, which loading or the setter can leave behind, reads as the first avatar.
    std::string GetPlayerAvatar() const { return _avatarPath.empty() ? kFirstAvatar : _avatarPath; }
    std::string GetPlayerFrame() const { return _framePath.empty() ? kFirstFrame : _framePath; }
    // Neither saves nor posts an event; SavePlayerAvatarAndFrame does both after setting the two
    // paths.
    void SetPlayerAvatar(std::string avatar) { _avatarPath = std::move(avatar); }
    void SetPlayerFrame(std::string frame) { _framePath = std::move(frame); }
    void SavePlayerAvatarAndFrame(std::string avatar, std::string frame);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    // The first free avatar and frame of the avatar catalogue.
    static constexpr const char* kFirstAvatar = "avatar_bg_002";
    static constexpr const char* kFirstFrame = "avatar_bg_101";

    std::string _avatarPath = kFirstAvatar;
    std::string _framePath = kFirstFrame;
    // Has no fallback for an empty value, unlike the two paths.
    std::string _escapedPlayerName = "Anne";
};

}  // namespace Game
