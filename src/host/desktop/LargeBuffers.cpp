#include "host/desktop/LargeBuffers.h"

#include <malloc.h>

namespace Host {

void KeepLargeBuffersApart() {
    constexpr int kLargeBufferBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
}

}  // namespace Host
