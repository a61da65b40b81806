#include "platform/memory.h"

#include <malloc.h>

namespace kb {

void ReturnFreeMemory() {
#ifdef __GLIBC__
  // Left alone, this threshold climbs, and the large blocks of worker threads' heaps are never given back.
  constexpr int kOwnMappingFrom = 2 << 20;  // Bytes.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  // A software rasteriser takes and frees megabytes in every frame. Were they given back each time, faulting
  // them in again would halve the frame rate of a busy scene.
  constexpr int kKeptBetweenFrames = 24 << 20;  // Bytes.
  mallopt(M_TRIM_THRESHOLD, kKeptBetweenFrames);
  malloc_trim(0);
#endif
}

}  // namespace kb
