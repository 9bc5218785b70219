#pragma once

#include "merge/chess/ChessBase.h"
#include "merge/items/ProduceItemData.h"
#include "merge/state/EnergyAssistType.h"

namespace Game {

/// A producer: each tap sends one product to the nearest free cell. It glows while it has uses left, and shows a
/// clock while it recharges.
class ProduceItem : public ChessBase {
public:
    void UpdateChessItem() override;
    void ClickEvent() override;
    void SplashCdClock() override { OnClolckUpdate(); }
    void ShowEffectsInFlight(bool shown) override;

protected:
    ProduceItemData& Producer() const { return static_cast<ProduceItemData&>(*Data); }

    /// Brings the look in line with the charge; runs every second.
    virtual void OnClolckUpdate();
    void ShowNormalEffect() { ShowReady(true, Data->IsNeedCostPower()); }
    void ShowReady(bool glows, bool showsCost);
    void ShowCdEffect(float share);

    /// Takes the energy for a tap, if the item needs any.
    bool PayForTap() const;
    /// Sends out one product and counts the use.
    void Produce(int slotId, int energySpent);
    /// Removes or changes a producer that is worn out; true if it was.
    bool CheckConsumeResult();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ProduceClick();
    EnergyAssistType Assist() const;
    float ClockShare() const;

    Overlay _cdClock{"CdClock"};
    Overlay _ligthBg{"Merge_Generative"};
    Overlay _energyEff{"Merge_Energy"};
};

/// A producer that is used up instead of recharging.
class ConsumeProductItem : public ProduceItem {
public:
    void ClickEvent() override;

protected:
    /// Only the bubble's events: its looks change with its own taps, so it needs no clock.
    void OnEnable() override;
    void OnClolckUpdate() override;
    void ConsumeProduceClick();
    /// What a paid tap does, given a free cell.
    virtual void Work(int slotId) { Produce(slotId, Data->IsNeedCostPower() ? 1 : 0); }
};

/// Climbs its chain a level for each tap, and produces at the top.
class TapConsumeProductItem final : public ConsumeProductItem {
public:
    bool IsMerge() const override { return false; }

private:
    void Work(int slotId) override;
};

/// A chest: the first tap starts unlocking it, and once it is open it hands out its contents.
class TaskProductItem final : public ConsumeProductItem {
public:
    void ClickEvent() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClolckUpdate() override;
    void InitChessSprite() override;
    bool IsStillLocked() const;
};

}  // namespace Game
