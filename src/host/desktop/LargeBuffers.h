#pragma once

namespace Host {

/// Pictures are decoded, halved and uploaded through large buffers that live for a moment. By default the allocator
/// raises the size from which it maps memory of its own to the largest buffer freed so far, and later ones come from
/// the heap, which keeps what they leave behind. A fixed size hands every large buffer back when it is freed. For a
/// process that shows the game in a window, at its start.
void KeepLargeBuffersApart();

/// The heap keeps the pages of what was freed, for the next allocations. A change of scene frees most of what the scene
/// before held, and the next rarely needs as much again at once: this hands the free pages of every arena back.
void GiveBackFreedMemory();

}  // namespace Host
