/*
 * Turns a camera or a still into the values a frame is drawn with. Both View constructors set the
 * eye, matrices, frustum and layer mask first; the camera's one then fits the shadow box and picks
 * lamps, which reads those members. ViewUniforms packs the finished View for the shaders.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/quality.h"
#include "engine/render/still.h"
#include "engine/scene/object.h"

namespace kb {
namespace {

constexpr float kCasterReach = 120;  // Metres towards the sun from which a tall thing still casts a shadow.
constexpr float kLampBrightness = 1.6f;

std::vector<const Light*> NearestLamps(const std::vector<Light*>& lights, const View& view) {
  std::vector<const Light*> lamps;
  for (const Light* light : lights) {
    const Vec3 position = light->Owner().Position();
    if (light->shines && light->intensity > 0 && light->range > 0 &&
        (view.layerMask >> light->Owner().layer & 1) != 0 &&
        view.frustum.Touches({position - light->range, position + light->range})) {
      lamps.push_back(light);
    }
  }
  // Sorting by distance decides which lamps survive the cut to kMaxLamps; the second sort only
  // orders the survivors. Being stable, it leaves lamps of equal range nearest first.
  std::ranges::stable_sort(
      lamps, {}, [&](const Light* lamp) { return glm::distance(lamp->Owner().Position(), view.eye); });
  if (lamps.size() > kMaxLamps) lamps.resize(kMaxLamps);
  std::ranges::stable_sort(lamps, std::greater{}, &Light::range);
  return lamps;
}

/// Full along the middle of a spot's beam and nothing at its edge; full everywhere for a point.
Vec4 ConeOf(const Light& lamp) {
  if (lamp.type == LightType::kPoint) return {0, 0, 0, 1};
  // The dot product of the result with (direction, 1) is 0 at the edge and reaches 1 at 0.4 of the
  // half-angle: for a 60 degree spot, at 30 and 12 degrees off the axis. The clamp keeps the
  // half-angle above zero, where the divisor would vanish.
  const float halfAngle = glm::radians(std::clamp(lamp.spotAngle, 1.0f, 179.0f)) / 2;
  const float edge = std::cos(halfAngle);
  return Vec4(lamp.Owner().Forward(), -edge) / (std::cos(0.4f * halfAngle) - edge);
}

}  // namespace

ShadowVolume FitShadowVolume(Vec3 eye, Vec3 forward, Vec3 toSun, float distance) {
  const float radius = 0.6f * distance;
  const float texel = 2 * radius / kShadowMapSize;
  const Mat4 worldToSun = glm::lookAtLH(Vec3{0}, -toSun, kUp);
  const Vec3 ahead = worldToSun * Vec4(eye + forward * (0.42f * distance), 1);
  // The sun's view is taken from the world's origin, so its grid of texels does not shift with the
  // camera, and rounding keeps the box on that grid. With distance 100 the radius is 60, a texel
  // is 120 / 1536 = 0.078 metres, and the centre lies 42 metres ahead before rounding.
  const Vec3 centre = glm::round(ahead / texel) * texel;
  const Mat4 projection =
      glm::orthoLH_NO(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius,
                      centre.z - radius - kCasterReach, centre.z + 1.5f * distance);
  return {projection * worldToSun, texel, distance};
}

View::View(const Camera& camera, float aspect, const Sky* sky, const std::vector<Light*>& lights)
    : eye(camera.Owner().Position()),
      worldToView(camera.ViewMatrix()),
      projection(camera.ProjectionMatrix(aspect, sky ? sky->vistaDistance : 0)),
      frustum(projection * worldToView),
      layerMask(camera.layerMask) {
  const Sky defaultSky;
  const Sky& settings = sky ? *sky : defaultSky;
  daylight = settings.Lighting();
  // A map seen from far above is not to be lost in the fog.
  if (sky && camera.orthographicSize <= 0) {
    // With a sky fogEnd of 500, a farClip of 300 and a vistaDistance of 0, fog ends at 300 and
    // starts at 270 or nearer. The 0.9 keeps the start short of the end, so the division below has
    // a gap to work with.
    const float fogEnd = std::min(sky->fogEnd, std::max(camera.farClip, sky->vistaDistance));
    if (sky->vistaDistance > camera.farClip) usualDrawDistance = camera.farClip;
    fogStart = std::min(sky->fogStart, 0.9f * fogEnd);
    fogPerMetre = 1 / (fogEnd - fogStart);
  }
  if (camera.shadows && Quality::AllowsShadows() && settings.shadowDistance > 0 && daylight.sun != Vec3{0}) {
    shadow = FitShadowVolume(eye, camera.Owner().Forward(), daylight.toSun,
                             std::min(settings.shadowDistance, camera.farClip));
  }
  lamps = NearestLamps(lights, *this);
}

View::View(const Still& still, float aspect)
    : eye(still.eye),
      worldToView(glm::lookAtLH(still.eye, still.focus, kUp)),
      projection(glm::perspectiveLH_NO(glm::radians(still.fieldOfView), aspect, 0.5f,
                                       still.sky ? 2 * still.sky->fogEnd : 100.0f)),
      frustum(projection * worldToView),
      layerMask(~0u),
      daylight(still.sky ? still.sky->Lighting() : Sky().Lighting()) {
  if (still.sky) {
    fogStart = still.sky->fogStart;
    fogPerMetre = 1 / (still.sky->fogEnd - fogStart);
  } else {
    // The transpose of a rotation is its inverse, so this takes a direction left of, above and
    // behind the viewer from view space to world space.
    daylight.toSun = glm::normalize(glm::transpose(glm::mat3(worldToView)) * Vec3(-0.45f, 0.65f, -0.6f));
  }
}

ViewUniforms::ViewUniforms(const View& view)
    : viewProjection(view.projection * view.worldToView),
      worldToShadow(glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f}) * view.shadow.viewProjection),
      eye(view.eye, 1),
      toSun(view.daylight.toSun, view.daylight.night),
      sun(view.daylight.sun, 0),
      skyAmbient(view.daylight.skyAmbient, 0),
      groundAmbient(view.daylight.groundAmbient, 0),
      zenith(view.daylight.zenith, 0),
      horizon(view.daylight.horizon, 0),
      fog(view.fogStart, view.fogPerMetre, 0, 0),
      shadow(view.shadow.texel, 1.0f / kShadowMapSize, view.shadow.distance, 0) {
  for (size_t i = 0; i < view.lamps.size(); ++i) {
    const Light& lamp = *view.lamps[i];
    // NearestLamps admits only ranges above zero, so this can divide; a range of 10 gives 0.01.
    lampPlace[i] = {lamp.Owner().Position() - view.eye, 1 / (lamp.range * lamp.range)};
    lampColor[i] = lamp.color.Linear() * (lamp.intensity * kLampBrightness);
    lampCone[i] = ConeOf(lamp);
  }
}

}  // namespace kb
