#pragma once

#include <cstdint>
#include <vector>

#include "framework/coding/IZDCoding.h"

namespace Game {

/// The levelled pack that an activity event sells while it runs: levels taken strictly in order, some free and some
/// bought. Each theme's record holds its own.
class MergeMiniPackData final : public Zendal3D::IZDCoding {
public:
    static constexpr const char* CoderKeyCurLevel = "1";
    static constexpr const char* CoderKeyBeginDate = "2";
    static constexpr const char* CoderKeyEndDate = "3";
    static constexpr const char* CoderKeyIsOpen = "4";
    static constexpr const char* CoderKeyClaimRewardLevelList = "5";
    static constexpr const char* CoderKeyIsPaid = "6";
    static constexpr const char* CoderKeyLastPopMiniPackDate = "7";
    static constexpr const char* CoderKeyLastTriggeredPopBuyEnergyViewDate = "8";

    /// The level to take next.
    int CurLevel = 1;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    bool IsOpen = false;
    std::vector<int> ClaimRewardLevelList;
    /// A paid level was bought in this event.
    bool IsPaid = false;
    /// Local midnights: of the day the pack last opened by itself, and of the day the energy store was last opened.
    int64_t LastPopMiniPackDate = 0;
    int64_t LastTriggeredPopBuyEnergyViewDate = 0;

    void OpenMergeMiniPack();
    void ResetMergeMiniPack();
    /// Posts "MergeMiniPack_Finish".
    void CloseMergeMiniPack();

    bool IsClaimReward(int level) const;
    /// The top level is claimed; true without a table.
    bool IsClaimAllReward() const;
    /// The current level is free, so something can be taken without paying.
    bool HasRewardToClaim() const;
    bool CouldMergeMiniPackClose() const;

    /// Grants a level once: merge items to the board's reward box, props to the bag. Saves the user record.
    void ClaimReward(int level, bool notify);
    void AddClaimRewardLevelList(int level);
    void NextLevel();
    /// Grants the free levels from the current one up to the first paid one, and answers what they paid.
    std::vector<int> ClaimRemainReward();
    void BuySuccess(int productId);
    /// The product of the current level; 0 for a free one.
    int GetCurIAPProductID() const;

    // The pack opens by itself once a day, on a day when the player has opened the energy store.
    bool IsCanPopMiniPackView() const;
    void OnPopMiniPackView();
    void SetTriggeredPopBuyEnergyView();

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;
};

}  // namespace Game
