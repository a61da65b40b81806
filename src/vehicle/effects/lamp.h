// A car's lamps: a light that follows the car's switches, and the glass that glows with it.
#pragma once

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace kb {

class AudioSource;
class Projector;
class Vexa_CarControllerV30;

/// On an object with a Light, somewhere under the car. An indicator's side is that of its local x.
class Vexa_Light30 : public Component {
 public:
  enum class LightType { HeadLight, BrakeLight, ReverseLight, Indicator };

  explicit Vexa_Light30(LightType lightType = LightType::HeadLight) : lightType(lightType) {}

  LightType lightType;
  float inertia = 1;  ///< Scales how fast it brightens and dims.

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SetUpProjector();
  // Each gives the intensity to ease towards.
  float Target();
  float AimHeadLight();
  float Blink();

  Ref<Vexa_CarControllerV30> carController;
  Ref<Light> _light;
  Ref<Projector> projector;
  Ref<AudioSource> indicatorSound;
};

/// On an object with a Light.
class Vexa_LightEmission30 : public Component {
 public:
  Ref<MeshRenderer> lightRenderer;  ///< The glass.
  bool noTexture = false;           ///< Glows red instead of white.

  void OnFirstFrame() override { sharedLight = Owner().Get<Light>(); }
  void OnFrame() override;

 private:
  Ref<Light> sharedLight;
};

}  // namespace kb
