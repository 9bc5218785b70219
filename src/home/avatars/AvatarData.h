#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/coding/IZDCoding.h"

namespace Game {

/// The special avatars, won from a gift pack.
enum class AvatarType { Halloween = 1 };
/// The special frames, won from a gift pack and from the season pass.
enum class AvatarFrameType { Halloween = 1, Pass = 2 };

/// The special avatars and frames that the player has won and keeps. It lives in the user record.
class AvatarData final : public IZDCoding {
public:
    static constexpr const char* CoderKeyAvatarData = "35";
    static constexpr const char* CoderKeyMyAvatarList = "1";
    static constexpr const char* CoderKeyMyFrameList = "2";

    /// Owned ids in the order won; none until the first arrives, and a record without one writes nothing.
    std::optional<std::vector<int>> MyAvataList;
    std::optional<std::vector<int>> MyFrameList;

    /// An id already owned is kept once.
    void AddAvatar(int avatar);
    void AddAvatarFrame(int frameType);
    bool IsGetAvatarById(int avatar) const;
    bool IsGetFrameById(int frame) const;

    static std::string GetAvatarPathByID(int type);
    static std::string GetFramePathByID(int type);
    /// The keys of what is owned, in the order won; empty when nothing is.
    std::vector<std::string> GetAvatarPathList() const;
    std::vector<std::string> GetAvatarFramePathList() const;
    /// What is won is kept for good.
    void ClearAvatarAndFrame() {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
