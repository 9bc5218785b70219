/*
 * Holds the player's switches for sound, notifications, hints and haptics, and the chosen
 * language. `AppData` owns the object and asks it whether it needs saving; the setters do not save
 * by themselves.
 */
#pragma once

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"
#include "framework/language/ZDLanguage.h"

namespace Game {

/// The player's settings. Everything is on until it is switched off.
class AppSettings final : public ZDCoding {
public:
    bool IsBackgroundSoundOn() const { return _isBackgroundSoundOn; }
    bool IsEffectSoundOn() const { return _isEffectSoundOn; }
    bool IsNotificationOn() const { return _isNotificationOn; }
    bool IsHintOn() const { return _isHintOn; }
    bool IsHapticOccurredOn() const { return _isHapticOccurredOn; }
    /// `None` until the player has chosen.
    ZDLanguageType LanguageSetting() const { return _languageSetting; }

    void SetIsBackgroundSoundOn(bool on) { Change(_isBackgroundSoundOn, on); }
    void SetIsEffectSoundOn(bool on) { Change(_isEffectSoundOn, on); }
    void SetIsNotificationOn(bool on) { Change(_isNotificationOn, on); }
    void SetIsHintOn(bool on) { Change(_isHintOn, on); }
    void SetIsHapticOccurredOn(bool on) { Change(_isHapticOccurredOn, on); }
    void SetLanguageSetting(ZDLanguageType language) { Change(_languageSetting, language); }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    // These initial values are also the ones that `EncodeWithCoder` leaves out, so the two must
    // change together. If this one became false alone, a player who switched the sound on would
    // have nothing written and find it off after the next load.
    bool _isBackgroundSoundOn = true;
    bool _isEffectSoundOn = true;
    bool _isNotificationOn = true;
    bool _isHintOn = true;
    bool _isHapticOccurredOn = true;
    ZDLanguageType _languageSetting = ZDLanguageType::None;
};

}  // namespace Game
