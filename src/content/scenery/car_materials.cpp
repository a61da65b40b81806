/*
 * Settles the colour, gloss and metal of each kind of car surface; each call returns a new
 * Material, so a caller may alter its own.
 */
#include "content/scenery/car_materials.h"

#include "content/scenery/model.h"

namespace kb::car_material {
namespace {

// The lens colour is the same in either state and only the glow changes; the unlit glows passed in
// below are dim, not black.
Material Lamp(std::uint32_t lens, std::uint32_t glow) {
  Material material = Glossy(Color::Hex(lens), 0.8f);
  material.emission = Color::Hex(glow);
  return material;
}

}  // namespace

Material Paint(Color colour) { return Glossy(colour, 0.92f, 0.35f); }

Material Glass() {
  Material material = Glossy(Color::Hex(0x1B2B3F, 0.78f), 1, 0.3f);
  // Without blending, the 0.78 opacity in the colour above would not let the interior show.
  material.blend = Blend::kAlpha;
  return material;
}

Material Trim() { return Matt(); }
Material Chrome() { return Glossy(Color::Hex(0xE6E9EF), 0.8f, 0.5f); }
Material Rim() { return Glossy(Color::Hex(0xE6E9EF), 0.7f, 0.35f); }
Material Tyre() { return Glossy(kWhite, 0.2f); }
Material Caliper() { return Glossy(Color::Hex(0xE8352B), 0.5f); }

Material HeadLamp(bool lit) { return Lamp(0xE8F0FA, lit ? 0xF4F8FF : 0x707880); }
Material BrakeLamp(bool lit) { return Lamp(0xB3121A, lit ? 0xFF2A1E : 0x70060A); }
Material ReverseLamp(bool lit) { return Lamp(0xD8DCE4, lit ? 0xFFFFFF : 0x202020); }
Material Indicator(bool lit) { return Lamp(0xF08A1C, lit ? 0xFFA31A : 0x301800); }

}  // namespace kb::car_material
