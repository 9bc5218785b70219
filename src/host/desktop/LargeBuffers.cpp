/*
 * Fixes glibc's mapping threshold at 256 KiB, and trims the heap on request.
 */
#include "host/desktop/LargeBuffers.h"

#include <malloc.h>

namespace Host {

void KeepLargeBuffersApart() {
    constexpr int kLargeBufferBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
}

void GiveBackFreedMemory() {
    malloc_trim(0);
}

}  // namespace Host
