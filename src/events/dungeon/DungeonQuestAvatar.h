#pragma once

#include <memory>
#include <string>

#include "framework/coding/IZDCoding.h"

namespace Game {

/// One rival's look in the dungeon quest: an avatar and a frame, by image key. The round keeps each look as one
/// object that moves from its pool to the field on show, and removes it by identity.
class DungeonQuestAvatar final : public IZDCoding {
public:
    static constexpr const char* CoderKeyAvatarID = "1";
    static constexpr const char* CoderKeyFrameID = "2";

    DungeonQuestAvatar() = default;
    DungeonQuestAvatar(std::string avatarId, std::string frameId)
        : AvatarID(std::move(avatarId)), FrameID(std::move(frameId)) {}

    /// A look drawn from every avatar and frame there is.
    static std::shared_ptr<DungeonQuestAvatar> Random();

    const std::string& GetAvatarID() const { return AvatarID; }
    const std::string& GetFrameID() const { return FrameID; }
    /// Marked while the main view shows this rival falling; never saved.
    bool GetIsChallengeFail() const { return IsChallengeFail; }
    void SetIsChallengeFail(bool failed) { IsChallengeFail = failed; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    std::string AvatarID;
    std::string FrameID;
    bool IsChallengeFail = false;
};

using DungeonQuestAvatarPtr = std::shared_ptr<DungeonQuestAvatar>;

}  // namespace Game
