/*
 * Writes only the settings that differ from their defaults, and reads them back under the same
 * keys.
 */
#include "app/data/AppSettings.h"

#include "framework/coding/Coding.h"

namespace Game {

void AppSettings::EncodeWithCoder(ZDEncoder& coder) const {
    // The last argument must equal the field's initial value in the class, since a value left out
    // here comes back as that initial value.
    coder.EncodeUnless("a", _isBackgroundSoundOn, true);
    coder.EncodeUnless("b", _isEffectSoundOn, true);
    coder.EncodeUnless("c", _isNotificationOn, true);
    coder.EncodeUnless("d", _languageSetting, ZDLanguageType::None);
    coder.EncodeUnless("e", _isHintOn, true);
    coder.EncodeUnless("f", _isHapticOccurredOn, true);
    CoderCompleted();
}

void AppSettings::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("a", _isBackgroundSoundOn);
    decoder.Decode("b", _isEffectSoundOn);
    decoder.Decode("c", _isNotificationOn);
    decoder.Decode("d", _languageSetting);
    decoder.Decode("e", _isHintOn);
    decoder.Decode("f", _isHapticOccurredOn);
    DataChanged();
}

}  // namespace Game
