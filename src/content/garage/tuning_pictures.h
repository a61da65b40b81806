// The pictures on the tuning shop's tiles: a plain car, or a wheel, on which only the offer stands out.
#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "garage/tuning/offers.h"

namespace kb::garage {

inline constexpr ivec2 kOfferPictureSize{256, 144};

std::shared_ptr<Texture> OfferPicture(const tuning::Offer& offer);

}  // namespace kb::garage
