// The test track's trailer.
#pragma once

namespace kb::track {

/// Parks it in its bay, with a button that lets it go while it is towed.
void BuildTrailer();

}  // namespace kb::track
