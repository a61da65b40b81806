// How a surface looks. Materials are shared and mutable: a change shows on everything that uses one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace kb {

enum class Blend {
  kOpaque,
  kCutout,    ///< Opaque, with holes where alpha is under a half: leaves, fences.
  kAlpha,     ///< See-through; drawn from far to near and casts no shadow.
  kAdditive,  ///< Adds light: glows and beams.
};

class Material {
 public:
  Color color{1, 1, 1, 1};           ///< "_Color" or "_ColorA"
  float opacity = 1;                 ///< "_Alpha"; multiplies the colour's alpha.
  std::shared_ptr<Texture> texture;  ///< "_MainTex"; multiplies the colour.
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};
  float gloss = 0;  ///< "_Glossiness", 0..1. At 0, with no metal, the surface is matt and cheapest to draw.
  float metallic = 0;  ///< "_Metallic", 0..1: how far the colour tints reflections instead of scattering.
  Color emission{0, 0, 0, 1};                ///< "_EmissionColor"; channels may exceed 1.
  std::shared_ptr<Texture> emissionTexture;  ///< "_EmissionMap"; multiplies the emission.
  float emissionIntensity = 1;               ///< "_Intensity"; so does this.
  std::shared_ptr<Texture> overlay;  ///< "_OverlayMainTex"; laid over the colour by its alpha: a vinyl.
  Color overlayColor{1, 1, 1, 1};    ///< "_OverlayColor"; multiplies the overlay.

  Blend blend = Blend::kOpaque;
  bool unlit = false;  ///< Shows its colour exactly, whatever the light.
  bool fog = true;     ///< Off for a backdrop that stands beyond the fog.
  bool doubleSided = false;
  bool decal = false;  ///< Wins against a surface in the same plane: lane lines, skid marks.

  // The names above reach the fields. Any other name keeps its value for game code to read back; one that
  // was never set reads as zero or transparent.
  void SetColor(std::string_view name, Color value);
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  Vec4 Tint() const { return color.ToVec4() * Vec4(1, 1, 1, opacity); }
  Vec3 Emitted() const { return Vec3(emission.ToVec4()) * emissionIntensity; }
  bool IsSeeThrough() const { return blend == Blend::kAlpha || blend == Blend::kAdditive; }

 private:
  template <class T>
  using Named = std::map<std::string, T, std::less<>>;

  Named<Color> otherColors;
  Named<float> otherFloats;
};

}  // namespace kb
