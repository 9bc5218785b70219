#pragma once

namespace Host {

/// Pictures are decoded, halved and uploaded through large buffers that live for a moment. By default the allocator
/// raises the size from which it maps memory of its own to the largest buffer freed so far, and later ones come from
/// the heap, which keeps what they leave behind. A fixed size hands every large buffer back when it is freed. For a
/// process that shows the game in a window, at its start.
void KeepLargeBuffersApart();

}  // namespace Host
