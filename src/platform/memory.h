// What the game asks of the C library's allocator.
#pragma once

namespace kb {

/// Gives the system back the pages that a scene which has ended, or the making of art, has left free.
void ReturnFreeMemory();

}  // namespace kb
