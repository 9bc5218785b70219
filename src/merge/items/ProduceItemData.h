#pragma once

#include <vector>

#include "merge/items/ChessBaseData.h"

namespace Game {

/// An item that makes others, so many to a charge. A charge's cooldown runs from its first use, not its last.
class ProduceItemData : public ChessBaseData {
public:
    explicit ProduceItemData(int chessId);

    int64_t DeadLine = 0;
    int CurUseNum = 0;
    /// Short cooldowns taken since the last long one.
    int CurCdNum = 0;
    /// The length of the cooldown started last.
    int CurCD = 0;
    /// A chest has been unlocked.
    bool IsFinishTask = false;
    bool IsGetRequirement = false;
    /// The item asked for; 0 until one is drawn.
    int CurNeedRequirement = 0;

    // What the item table says; construction and `ConfInit` fill these.
    /// One cooldown, or the long one, the short one and how many short ones come before each long one.
    void SetCd(const std::vector<int>& seconds);
    void SetProduct(const std::vector<int>& product) { _product = product; }
    void SetWeigth(const std::vector<int>& weights) { _weights = weights; }
    void SetMaxProduce(int maxProduce) { _maxProduce = maxProduce; }
    /// Takes the kind of requirement from the first entry; an empty list leaves it.
    void SetRequirementType(const std::vector<int>& requirements);

    // Charges.
    int MaxProduce() const { return _maxProduce; }
    bool IsHaveUseNum() const { return _maxProduce < 1 || CurUseNum < _maxProduce; }
    bool IsShowCdStatus() const { return !ReturnCdFinish() && !IsHaveUseNum(); }
    bool IsOpenBox() const { return CurUseNum >= 1 && CurUseNum != _maxProduce; }
    virtual void AddUseNum();
    void SplashCurUseNum() { CurUseNum = 0; }

    // Cooldowns.
    virtual bool IsUtcTime() const { return false; }
    virtual bool ReturnCdFinish() const { return _cd == 0 || Now() >= DeadLine; }
    /// Seconds until the deadline, on the producer's own clock.
    int64_t RemainingSeconds() const { return DeadLine - Now(); }
    /// Steps through the cycle of short and long cooldowns, and answers with the next length.
    int ReturnCdTime();
    void SetDeadLineTime();
    /// Refills the charge if the cooldown is over.
    bool CheckCdFinish();
    void FinishCdTime() { DeadLine = Now(); }
    void RefreshCooling();
    void ClearCdNum() { CurCdNum = 0; }
    void AddCdNum() { ++CurCdNum; }
    void ClickProductSetCd();
    void TaskProductEnterCD();
    void OpenTreasure();

    // Products and requirements.
    bool ProductMoreThan0() const { return !_product.empty(); }
    virtual bool AllowToProduce() const { return IsNormal() && ProductMoreThan0(); }
    virtual bool AllowToMerge() const { return true; }
    /// Draws a product by weight; 0 when there are none.
    virtual int ReturnRandomParoduct() const;
    static int ReturnRandomProductExceptFirst(const std::vector<int>& ids);
    void InitRequirement();
    void FinishRequirement() { IsGetRequirement = true; }
    void ResetRequirement() { IsGetRequirement = false; }

    /// Turns into another item where it stands.
    void LevelDonw(int chessId);
    void AddPhase() { ++Phase; }
    void ResetPhase() { Phase = 0; }

    void ConfInit() override;
    void LevelUpUpdate() override;
    bool IsNeedCostPower() const override;
    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;

protected:
    /// Counts a use if the charge has one to give.
    bool SpendUse();

    int _cd = 0;
    int _requirementType = 0;

private:
    int64_t Now() const;

    int _eachCd = 0;
    int _maxCdNum = 0;
    int _maxProduce = 0;
    std::vector<int> _product;
    std::vector<int> _weights;
};

/// Works by itself and for free, so its cooldown goes by server time.
class AutoProduceData final : public ProduceItemData {
public:
    using ProduceItemData::ProduceItemData;

    bool IsUtcTime() const override { return true; }
    bool ReturnCdFinish() const override;
    bool IsNeedCostPower() const override { return false; }
};

/// A chest that takes time to unlock.
class TaskProductData final : public ProduceItemData {
public:
    using ProduceItemData::ProduceItemData;

    void AddUseNum() override { SpendUse(); }
    bool AllowToMerge() const override { return ReturnCdFinish() && CurUseNum == 0; }
};

/// A producer that is used up. The build boxes among them favour the materials that the player lacks.
class ConsumeProductData : public ProduceItemData {
public:
    using ProduceItemData::ProduceItemData;

    int ReturnRandomParoduct() const override;
};

/// Is tapped up its chain before it produces.
class TapConsumeProductData final : public ConsumeProductData {
public:
    using ConsumeProductData::ConsumeProductData;
};

/// Produces on every so many taps, counted in `Phase`.
class AccumulateProductItemData final : public ProduceItemData {
public:
    using ProduceItemData::ProduceItemData;
};

}  // namespace Game
