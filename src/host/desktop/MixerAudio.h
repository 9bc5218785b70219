#pragma once

#include <memory>

#include "engine/ports/AudioPort.h"

namespace Host {

/// Opens the machine's audio device through SDL_mixer. Null when there is none.
std::unique_ptr<Engine::AudioPort> OpenMixerAudio();

}  // namespace Host
