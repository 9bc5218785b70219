/*
 * Plays clips that components in the scene bring along. SoundBase keeps a table of clips by name,
 * filled from its own list in Awake and then by SoundList components, which add theirs in Start
 * and take them out in OnDestroy. MusicBase holds its own list and loops one piece of it at a
 * time.
 */
#include "assets/sound/SceneSounds.h"

#include "app/time/TimeUtil.h"

namespace Game {

void SoundBase::Awake() {
    SceneAudio::Awake();
    LoadAudios(_commonList);
}

void SoundBase::LoadAudios(const std::vector<AudioClipEx>& list) {
    // Clips are keyed by name alone, so a later entry of the same name replaces the earlier one,
    // volume included.
    for (const AudioClipEx& entry : list) {
        if (entry.Clip) {
            _dicAudios[entry.Clip->Name] = entry;
        }
    }
}

void SoundBase::ReleaseAudios(const std::vector<AudioClipEx>& list) {
    for (const AudioClipEx& entry : list) {
        if (entry.Clip) {
            _dicAudios.erase(entry.Clip->Name);
        }
    }
}

void SoundBase::PlayClip(const std::string& name, bool interval) {
    constexpr int64_t kIntervalMilliseconds = 100;
    const auto entry = _dicAudios.find(name);
    const int64_t now = TimeUtil::MSec();
    // A name not played before has time 0 here, so its first play passes the gap test.
    if (entry == _dicAudios.end() || (interval && now - _playTimeDic[name] < kIntervalMilliseconds)) {
        return;
    }
    _playTimeDic[name] = now;
    const auto& [clip, volume] = entry->second;
    _audioSource->PlayOneShot(*clip, volume > 0 ? volume : 1);
}

void SoundBase::StopSound() {
    if (Instance()) {
        Instance()->Stop();
    }
}

void SoundBase::LoadGameSounds() {
    Log::Info("loading...LoadGameSounds");
}

void SoundList::Start() {
    if (const Ref<SoundBase> sounds = SoundBase::Instance()) {
        sounds->LoadAudios(_audioList);
    }
}

void SoundList::OnDestroy() {
    if (const Ref<SoundBase> sounds = SoundBase::Instance()) {
        sounds->ReleaseAudios(_audioList);
    }
}

void MusicBase::StopMusic() {
    if (Instance()) {
        Instance()->Stop();
    }
}

// An index beyond the list leaves the current piece playing.
void MusicBase::Play(size_t piece) {
    if (const Ref<MusicBase> player = Instance(); player && piece < player->_music.size()) {
        AudioSource& source = *player->_audioSource;
        source.Stop();
        source.Clip = player->_music[piece].Clip;
        source.Loop = true;
        source.Play();
    }
}

}  // namespace Game
