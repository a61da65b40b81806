/*
 * Gives access to a material's properties by name. Setter and getter share one lookup from name to
 * field, so both reach the same place; a name with no field falls through to a map, one for
 * colours and one for floats.
 */
#include "engine/render/material.h"

#include <utility>

namespace kb {
namespace {

// The field that a property's name stands for, or null. `M` is Material or const Material.

template <class M>
auto* ColorField(M& material, std::string_view name) {
  // Two names share one field, so a value set as "_ColorA" is read back as "_Color". With a const
  // material the result points to const, which lets the getters use this too.
  return name == "_Color" || name == "_ColorA" ? &material.color
         : name == "_EmissionColor"            ? &material.emission
         : name == "_OverlayColor"             ? &material.overlayColor
                                               : nullptr;
}

template <class M>
auto* FloatField(M& material, std::string_view name) {
  return name == "_Glossiness"  ? &material.gloss
         : name == "_Metallic"  ? &material.metallic
         : name == "_Alpha"     ? &material.opacity
         : name == "_Intensity" ? &material.emissionIntensity
                                : nullptr;
}

// The map is touched only when `field` is null, so a name that has a field never gets an entry
// there.
template <class T>
void Write(T* field, auto& others, std::string_view name, T value) {
  (field ? *field : others[std::string(name)]) = std::move(value);
}

// Uses find, not [], so that reading an unknown name adds no entry. Without an `unset` argument a
// missing float reads as 0.
template <class T>
T Read(const T* field, const auto& others, std::string_view name, const T& unset = {}) {
  if (field) return *field;
  const auto found = others.find(name);
  return found == others.end() ? unset : found->second;
}

}  // namespace

void Material::SetColor(std::string_view name, Color value) {
  Write(ColorField(*this, name), otherColors, name, value);
}

void Material::SetFloat(std::string_view name, float value) {
  Write(FloatField(*this, name), otherFloats, name, value);
}

Color Material::GetColor(std::string_view name) const {
  return Read(ColorField(*this, name), otherColors, name, kClear);
}

float Material::GetFloat(std::string_view name) const {
  return Read(FloatField(*this, name), otherFloats, name);
}

}  // namespace kb
