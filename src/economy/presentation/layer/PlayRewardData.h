#pragma once

#include "economy/wallet/PropClassify.h"
#include "framework/Prelude.h"

namespace Game {

/// One running presentation: what it shows, and which of its flights are still in the air.
class PlayRewardData {
public:
    static constexpr std::string_view Record_Coin = "coin";
    static constexpr std::string_view Record_Life = "life";
    static constexpr std::string_view Record_Prop = "prop";
    static constexpr std::string_view Record_MergeExp = "mergeExp";
    static constexpr std::string_view Record_BuildCoin = "buildCoin";
    static constexpr std::string_view Record_MergeEnergy = "mergeEnergy";
    static constexpr std::string_view Record_MagicStick = "magicStick";

    /// Raised once, when every recorded effect has finished.
    Event<> OnPlayFinished;
    PropClassify Rewards;
    Ref<GameObject> LiveTF;
    Ref<GameObject> CoinStackTF;
    Ref<GameObject> MergeEnergyTF;
    /// By their index in the rewards' props.
    std::map<int, Ref<GameObject>> PropObjects;

    static std::string PropEffect(int index) { return fmt::format("{}-{}", Record_Prop, index); }

    void RecordEffect(std::string_view effectName);
    void SetEffectFinish(std::string_view effectName);
    bool IsRunning(std::string_view effectName) const;
    bool HasCoinPlay() const { return IsRunning(Record_Coin); }
    bool HasBuildCoinPlay() const { return IsRunning(Record_BuildCoin); }
    bool HasMergeEnergyPlay() const { return IsRunning(Record_MergeEnergy); }
    bool HasLifePlay() const { return IsRunning(Record_Life); }
    /// Whether the rewards hold a prop at all, flying or not.
    bool HasPropPlay() const { return !Rewards.Props.empty(); }

    // The prop cursor, and the objects that show the props.
    int RewardIndex() const { return _rewardIndex; }
    void NextProp() { ++_rewardIndex; }
    /// `PropID::None` past the props.
    PropID GetPropIDByIndex(int index) const;
    /// Keeps the first object given for `index`.
    void SetPropObject(int index, const Ref<GameObject>& object) { PropObjects.try_emplace(index, object); }
    Ref<GameObject> GetPropTF(int index) const;
    bool IsAllFinish() const;
    /// Raises `OnPlayFinished` if everything has finished, and tells whether it has.
    bool CheckAllFinish();

    /// The layer has been cleared: whatever still lands is not counted, and whoever waits hears back now, once.
    void Drop();
    bool IsDropped() const { return _isDropped; }

private:
    std::map<std::string, bool, std::less<>> _dicEffectFinish;
    int _rewardIndex = 0;
    bool _isDropped = false;
};

using PlayRewardPtr = std::shared_ptr<PlayRewardData>;

}  // namespace Game
