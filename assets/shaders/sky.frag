#include "view.glsl"

uniform sampler2D uClouds;  // density, in red
uniform vec3 uCloudColor;
uniform float uCloudThreshold;

in vec3 vDirection;

out vec4 oColor;

float Hash(vec3 cell) {
  cell = fract(cell * vec3(0.1371, 0.1193, 0.1747));
  cell += dot(cell, cell.zxy + 27.17);
  return fract((cell.x + cell.y) * cell.z);
}

float Stars(vec3 direction) {
  vec3 place = direction * 130.0;
  vec3 offCentre = fract(place) - 0.5;
  return Saturate(Hash(floor(place)) * 70.0 - 69.0) * Saturate(1.0 - 11.0 * dot(offCentre, offCentre));
}

void main() {
  vec3 direction = normalize(vDirection);
  float height = max(direction.y, 0.0);
  float aboveHaze = Saturate(height * 9.0 - 0.15);
  float night = uToSun.w;

  float offSun = 1.0 - dot(direction, uToSun.xyz);
  float disc = Saturate((0.00045 - offSun) * 14000.0);
  float halo = 0.7 / (1.0 + 350.0 * offSun);
  vec3 light = SkyGradient(direction);
  light += (uSun.rgb * (12.0 * disc + halo) + night * Stars(direction)) * aboveHaze;

  // The layer curves down like a dome, so that far clouds keep some height.
  float cloud = texture(uClouds, direction.xz * (0.3 / (height + 0.22))).r - uCloudThreshold;
  float cover = smoothstep(0.0, 0.09, cloud);
  float shade = Saturate(cloud * 4.5 - 0.25);
  vec3 underside = 0.3 * uCloudColor + 0.35 * uSkyAmbient.rgb + 0.15 * uZenith.rgb;
  vec3 cloudLight = mix(uCloudColor + uSun.rgb * halo, underside, shade);
  light = mix(light, cloudLight, 0.94 * cover * aboveHaze);

  // Noise of under one step hides the bands of an 8-bit gradient.
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
  oColor = vec4(ToneCurve(light) + dither / 255.0, 1.0);
}
