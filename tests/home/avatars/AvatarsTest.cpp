/*
 * Checks the record of won avatars and frames on its own, then the chooser on the home screen of a
 * driven game. The record tests encode and decode without a game. The chooser tests tap through
 * the view and compare three places that may differ: the preview, the profile and the picture on
 * the home screen. Killing and restarting the game then shows what really reached the save.
 */
#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Image.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "home/avatars/AvatarData.h"
#include "home/avatars/PlayerAvatarHelper.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

using Playtest::Driver;

TEST(AvatarRecord, WonIdsAreKeptOnceAndReadBackInOrder) {
    AvatarData avatars;
    EXPECT_TRUE(avatars.GetAvatarFramePathList().empty());
    avatars.AddAvatarFrame(static_cast<int>(AvatarFrameType::Pass));
    avatars.AddAvatarFrame(static_cast<int>(AvatarFrameType::Halloween));
    // The second `Pass` is dropped, and the first keeps its place ahead of `Halloween`.
    avatars.AddAvatarFrame(static_cast<int>(AvatarFrameType::Pass));
    avatars.AddAvatar(static_cast<int>(AvatarType::Halloween));
    EXPECT_EQ(avatars.GetAvatarFramePathList(), (std::vector<std::string>{"avatar_bg_107", "avatar_bg_106"}));

    ZDEncoder coder;
    avatars.EncodeWithCoder(coder);
    // Key 1 holds the avatars and key 2 the frames, each a list of ids joined by a bar in the
    // order they were won. Changing either breaks the reading of existing saves.
    EXPECT_EQ(coder.Text(), R"({"1":"1","2":"2|1"})");
    const JsonData saved = JsonData::Parse(coder.Text()).value();

    AvatarData read;
    read.InitWithCoder(ZDDecoder(saved));
    EXPECT_TRUE(read.IsGetFrameById(2));
    EXPECT_TRUE(read.IsGetAvatarById(1));
    EXPECT_EQ(read.GetAvatarFramePathList(), avatars.GetAvatarFramePathList());
}

TEST(AvatarRecord, AnUnreadablePartOfASavedListCountsAsZero) {
    const JsonData saved = JsonData::Parse(R"({"1": "1|x"})").value();
    AvatarData read;
    read.InitWithCoder(ZDDecoder(saved));
    EXPECT_TRUE(read.IsGetAvatarById(0));
    // "1|x" reads as the ids 1 and 0. The bad part keeps its place in the list, and id 0 gives the
    // same picture as id 1. The frames, whose key is missing, stay empty.
    EXPECT_EQ(read.GetAvatarPathList(), (std::vector<std::string>{"avatar_bg_011", "avatar_bg_011"}));
    EXPECT_FALSE(read.IsGetFrameById(0));
}

/// A player on the home screen, with the chooser open.
class AvatarChooser : public testing::Test {
protected:
    AvatarChooser() {
        // The driver is a member and so already exists when this body runs. The progress is set
        // before waiting for the room, so that the scene comes up for a player who is that far.
        Playtest::Progress::SkipTo(5);
        game.UntilScene(SceneType::Room);
        game.Wait(0.5f);
    }

    void Open() {
        AlertManager::Instance().PopView(AlertType::AvatarView);
        game.UntilView("AvatarView");
    }

    // Asked for anew on each call, so that after a restart a test reads the record that was loaded
    // and not a reference from before.
    static ProfileData& Profile() { return DataManager::CurrentUser().GetProfileData(); }
    static int Cells(const std::string& tab) {
        return static_cast<int>(Driver::Find("AvatarView/" + tab + "/Viewport/Content")->Children().size());
    }
    static SpritePtr Shown(const std::string& path) { return Driver::Find(path)->Get<Image>()->GetSprite(); }

    Driver game;
};

TEST_F(AvatarChooser, ANewPlayerPicksFromTheFreeFacesAndFrames) {
    EXPECT_EQ(Profile().GetPlayerAvatar(), "avatar_bg_002");
    Open();
    EXPECT_EQ(Cells("AvatarScroll"), 10);
    EXPECT_FLOAT_EQ(Driver::Find("AvatarScroll/Viewport/Content")->GetRectTransform()->Height(), 1140);
    game.Tap("FrameGaryBtn");
    game.Wait(0.2f);
    EXPECT_EQ(Cells("FrameScroll"), 5);
    // The first frame is marked as selected for a player who has not chosen any.
    EXPECT_TRUE(Driver::Find("FrameScroll/Viewport/Content/AvatarItem0/SelectBg"));
}

TEST_F(AvatarChooser, APickIsOnlyPreviewedUntilSaved) {
    Open();
    // Taken before the tap, to show that the home screen keeps its picture while the choice is
    // only a preview.
    const SpritePtr before = Shown("HomeView/TopAvatar/Avatar");
    // The third cell is "avatar_bg_001".
    game.Tap("AvatarScroll/Viewport/Content/AvatarItem2");
    game.Wait(0.2f);
    EXPECT_EQ(Shown("AvatarView/Container/MyAvatar"), PlayerAvatarHelper::AvatarSprite("avatar_bg_001"));
    EXPECT_EQ(Profile().GetPlayerAvatar(), "avatar_bg_002");
    EXPECT_EQ(Shown("HomeView/TopAvatar/Avatar"), before);

    game.Tap("AvatarView/Container/SaveBtn");
    game.Wait(1);
    EXPECT_EQ(Profile().GetPlayerAvatar(), "avatar_bg_001");
    EXPECT_EQ(Shown("HomeView/TopAvatar/Avatar"), PlayerAvatarHelper::AvatarSprite("avatar_bg_001"));

    // The test asks for no save here, so the choice survives only if the save button has stored
    // it.
    game.Kill();
    game.Restart();
    game.UntilScene(SceneType::Room);
    EXPECT_EQ(Profile().GetPlayerAvatar(), "avatar_bg_001");
}

TEST_F(AvatarChooser, AWonFaceAndFrameJoinTheChooser) {
    // The two adds together give one avatar and one frame: the ten free avatars become 11 and the
    // five free frames 6.
    DataManager::GetBagData().Add(PropID::AvatarAndFrame, 1, false);
    DataManager::GetBagData().Add(PropID::AvatarAndFrame, 1, false);
    EXPECT_EQ(PlayerAvatarHelper::GetAllAvatarPath().back(), "avatar_bg_011");
    EXPECT_EQ(PlayerAvatarHelper::GetAllAvatarPath().size(), 11U);
    EXPECT_EQ(PlayerAvatarHelper::GetAllFramePath().back(), "avatar_bg_106");
    Open();
    EXPECT_EQ(Cells("AvatarScroll"), 11);
    // The same height as with ten cells, so the eleventh adds no row.
    EXPECT_FLOAT_EQ(Driver::Find("AvatarScroll/Viewport/Content")->GetRectTransform()->Height(), 1140);

    // What is won is kept in the user record.
    DataManager::SaveUserData();
    game.Kill();
    game.Restart();
    game.UntilScene(SceneType::Room);
    EXPECT_EQ(PlayerAvatarHelper::GetAllFramePath().size(), 6U);
}

}  // namespace
}  // namespace Game
