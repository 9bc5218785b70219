#pragma once

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// The steps of the help house's guide, which begins with the intro level.
enum class HelpGuideID { None, Choice, PlotOpen, HelpBuild, EnterHelpBuild, End };

/// The player's progress through the help house. The caller saves the user record.
class HelpData final : public IZDCoding {
public:
    static constexpr auto CoderKeyRoomID = "1";
    static constexpr auto CoderKeyUnlockedRoomID = "2";
    static constexpr auto CoderKeyGuideID = "3";

    int RoomID = 1;
    int UnlockedRoomID = 1;
    HelpGuideID GuideID = HelpGuideID::None;

    void NextRoom();
    void SetRoomId(int roomId) { RoomID = roomId; }
    void SetUnlockedRoomID(int roomId) { UnlockedRoomID = roomId; }
    void SetGuideId(HelpGuideID id) { GuideID = id; }
    void NextGuide();
    HelpGuideID CurGuideID() const { return GuideID; }
    /// The developer's skip of the merge guide: the help house's guide has no merge step to skip in this version.
    void GMSkipMergeGuide() {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
