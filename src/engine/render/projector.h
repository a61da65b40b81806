// Casts a picture on whatever lies along its object's forward axis: the dark patch under a car, underglow,
// the beam of a lamp on the road.
#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace kb {

/// It falls on every solid surface within reach, and fades out over the far half of that reach. To spare a
/// car's own body, hang it no higher than the car's floor.
class Projector : public Component {
 public:
  /// Its colour, opacity and texture are the picture, whose top is the object's up. An additive one adds
  /// light; any other is laid over the surface.
  std::shared_ptr<Material> material;
  float orthographicSize = 0;  ///< Half the picture's height in metres; 0 spreads by the field of view.
  Degrees fieldOfView = 30;
  float aspect = 1;   ///< Width over height.
  float farClip = 2;  ///< Its reach, in metres.

  /// From the world to the cube from -1 to 1 that it fills.
  Mat4 WorldToPicture() const;
};

}  // namespace kb
