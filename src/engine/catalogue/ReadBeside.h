#pragma once

#include <future>

#include "engine/catalogue/Catalogue.h"

namespace Engine::Catalogue {

namespace Detail {
/// Hands `read` to whatever runs it beside the run; it reads nothing once the run has claimed the asset.
using Launcher = std::function<std::future<void>(std::function<void()> read)>;
void ReadBeside(std::string_view key, const AssetType& type, const Launcher& launch);
}  // namespace Detail

/// Reads an asset of the open run on a thread of its own, for one that the run will want soon but not in this frame.
/// Whoever comes to it first reads it: the run's first `Load` or `TakeReadAhead` of the key takes it once it is read,
/// waits for it while it is being read, and reads it in place if the thread has not begun, which the thread then
/// leaves alone. So it is never read twice, and a run on one core never waits for a thread that has yet to run. The
/// thread touches nothing of the run's: it has its own copy of the catalogue's reader, and `T::Read` may touch no
/// global state. A file that is missing or broken is reported when the run asks for it. The run's end waits for it.
template <class T>
void ReadBeside(std::string_view key) {
    Detail::ReadBeside(key, Detail::TypeOf<T>(),
                       [](std::function<void()> read) { return std::async(std::launch::async, std::move(read)); });
}

}  // namespace Engine::Catalogue
