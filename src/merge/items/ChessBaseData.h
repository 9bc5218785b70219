#pragma once

#include <cstdint>
#include <memory>

#include "framework/coding/IZDCoding.h"
#include "merge/config/MergeEnums.h"

namespace Game {

/// The saved record of one merge item, wherever it lies. The categories with more to remember derive from it.
class ChessBaseData : public Zendal3D::IZDCoding {
public:
    static constexpr const char* CoderKeyId = "1";

    ChessBaseData() = default;
    explicit ChessBaseData(int chessId);

    int Id = 0;
    int Level = 0;
    EChessType Type = EChessType::None;
    ChessItemStatus Status = ChessItemStatus::Normal;
    /// Which picture covers the item while it is hidden.
    int CaseId = 0;
    /// The stage shown by a producer that grows with each tap.
    int Phase = 0;
    int64_t BubbleDeadLine = 0;

    bool IsNormal() const { return Status == ChessItemStatus::Normal; }
    bool IsBubble() const { return Status == ChessItemStatus::Bubble; }
    bool IsMaxLevel() const;

    /// This record as one of a derived class, or null.
    template <class Derived>
    Derived* As() {
        return dynamic_cast<Derived*>(this);
    }

    template <class Derived>
    const Derived* As() const {
        return dynamic_cast<const Derived*>(this);
    }

    /// Becomes the next level of its chain. `LevelUpUpdate` must follow.
    void MergeOnLevelUp();
    void ResuemNormalSatus();
    void DischargeHideStatus();
    void DischargeBubbleStatus();

    /// Takes over from the item table what is not saved.
    virtual void ConfInit() {}
    virtual void LevelUpUpdate() {}
    virtual bool IsNeedCostPower() const { return false; }

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;

protected:
    static constexpr const char* CoderKeyLevel = "2";
    static constexpr const char* CoderKeyType = "3";
    static constexpr const char* CoderKeyStatus = "4";
    static constexpr const char* CoderKeyDeadLine = "5";
    static constexpr const char* CoderKeyCurUseNum = "6";
    static constexpr const char* CoderKeyCurCdNum = "7";
    static constexpr const char* CoderKeyCaseId = "8";
    static constexpr const char* CoderKeyIsFinishTask = "9";
    static constexpr const char* CoderKeyCurCD = "10";
    static constexpr const char* CoderKeyPhase = "11";
    static constexpr const char* CoderKeyIsGetRequirement = "12";
    static constexpr const char* CoderKeyCurNeedRequirement = "13";
    static constexpr const char* CoderKeyBubbleDeadLine = "14";
    static constexpr const char* CoderKeyItemBoxChessList = "15";
    static constexpr const char* CoderKeyThreeChoiceChessList = "16";

    void Become(int chessId);
};

using ChessPtr = std::shared_ptr<ChessBaseData>;

/// A coin, brick, spark or material that pays out when tapped.
class CollectItemData final : public ChessBaseData {
public:
    using ChessBaseData::ChessBaseData;
};

/// An item that a live event deals in.
class SpecialEventChessData final : public ChessBaseData {
public:
    using ChessBaseData::ChessBaseData;
};

/// An item that climbs its chain by taps instead of merges.
class TapLevelUpChessData final : public ChessBaseData {
public:
    using ChessBaseData::ChessBaseData;

    bool IsNeedCostPower() const override { return true; }
};

}  // namespace Game
