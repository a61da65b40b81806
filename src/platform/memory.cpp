#include "platform/memory.h"

#include <malloc.h>

namespace kb {

void ReturnFreeMemory() {
#ifdef __GLIBC__
  // Left alone, this threshold climbs, and the large blocks of worker threads' heaps are never given back.
  constexpr int kOwnMappingFrom = 2 << 20;  // Bytes.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  mallopt(M_TRIM_THRESHOLD, 2 * kOwnMappingFrom);
  malloc_trim(0);
#endif
}

}  // namespace kb
