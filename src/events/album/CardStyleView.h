#pragma once

#include "engine/ui/Image.h"
#include "events/album/CardHelper.h"
#include "framework/Prelude.h"

namespace Game {

class CardRewardConf;

/// One card's place on a group page: its picture, frame, name and grade when it is owned, else a locked face.
class CardCollectItem final : public Component {
public:
    void SetCardStyle(Game::CardType cardType, int groupId, int index);
    void ChangeCardStyle(int groupId);
    int CardId() const { return CardHelper::GetCardIdByGroupAndIndex(_groupId, _cardIndex + 1); }
    bool IsCardCollected() const;
    void InitNewCard() const;
    void OnCardLeaveMiddle() const { InitNewCard(); }
    /// The card is looked at: it leaves the list of new cards, and its mark stays until the slot is drawn again.
    void JudgeRemoveNew() const;
    const CardRewardConf& GetCardRewardConf();

    // The steps of drawing the slot.
    void SetLockRootActive(bool active) const;
    void SetNormalRootActive(bool active) const;
    void SetCardImage(const std::string& cardName);
    void InitFrame() const;
    void InitUnlockBg() const;
    void SetStarNum(int starNum, bool isCollected) const;
    void HideStar() const;
    void InitName(bool isCollected);

private:
    void Init();
    void InitCard();

    Game::CardType _cardType = Game::CardType::Asia;
    int _groupId = 0;
    int _cardIndex = 0;
    bool _isInited = false;
    Ref<GameObject> _lockRootGo;
    Ref<GameObject> _normalRootGo;
    Ref<Image> _cardImage;
    const CardRewardConf* _cardRewardConf = nullptr;
};

/// A page of the group viewer: one group's background, title, nine cards and reward.
class CardStyleView final : public Component {
public:
    static constexpr float kProgressWidth = 415;

    void SetCardStyle(Game::CardType cardType, int index);
    /// Moves the page on by `offset` groups, round the ring of twelve.
    void ChangeCardStyle(int offset);
    void CheckGroupId(int groupId);
    void OnCardLeaveMiddle() const;
    void JudgeRemoveCardItemNew() const;
    int GroupId() const { return _groupId; }

private:
    void OnDestroy() override { UnloadAtlas(); }
    void LoadAtlas() const;
    void UnloadAtlas() const;
    void Init();
    /// Draws the nine slots again for the group.
    void SplashCardItem() const;
    void UpdateStyleImage() const;
    void InitTitle() const;
    void InitProgress() const;
    void InitRewards() const;
    void OnRewardClick() const;

    Game::CardType _cardType = Game::CardType::Asia;
    int _groupId = 0;
    bool _isInited = false;
    std::vector<Ref<CardCollectItem>> _cardCollectItems;
    Ref<Image> _bgImage;
    Ref<Image> _bg1Image;
    Ref<Image> _title1Image;
    Ref<Image> _title2Image;
    Ref<Image> _title3Image;
};

}  // namespace Game
