// Rims and tyres. Each is a left-hand one round the origin: its axle runs along x and its face looks to -x.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/mesh_data.h"

namespace kb {

inline constexpr float kTyreRadius = 0.36f;  ///< Metres, of every tyre.
inline constexpr float kTyreWidth = 0.27f;   ///< Metres.

inline constexpr std::array<std::string_view, 8> kRimIds{"010", "020", "030", "040",
                                                         "050", "060", "070", "097"};
/// From the thinnest sidewall to the fattest.
inline constexpr std::array<std::string_view, 7> kTyreIds{"010", "020", "030", "040", "050", "060", "070"};

// An id that is not listed above throws std::invalid_argument.

/// White where it takes the material's colour, with the dark barrel and the brake disc behind the spokes.
MeshData MakeRim(std::string_view rimId);
/// In vertex colours.
MeshData MakeTyre(std::string_view tyreId);
/// The scale in y and z at which any rim fills that tyre.
float RimScaleFor(std::string_view tyreId);

MeshData MakeCaliper();
/// A tyre with its rim in a few dozen triangles, in vertex colours.
MeshData MakeSimpleWheel();

}  // namespace kb
