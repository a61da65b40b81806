// Every mesh. A software rasteriser pays for both sides of a branch, so each feature is compiled in or out.
#include "view.glsl"

uniform sampler2D uTexture;
uniform sampler2D uEmissionTexture;
uniform sampler2D uOverlay;
uniform vec4 uOverlayColor;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uEmission;
uniform float uGloss;
uniform float uMetallic;
uniform float uFogShare;
uniform float uAdditive;
uniform float uOpaque;

in vec4 vFromEye;  // w: u
in vec4 vNormal;   // w: v
in vec4 vColor;

out vec4 oColor;

float Sunlit(vec3 normal, float range) {
#ifdef SHADOWS
  // Looked up from a little above the surface, which would otherwise shade itself in stripes.
  vec3 place = (uWorldToShadow * vec4(uEye.xyz + vFromEye.xyz + normal * (1.5 * uShadow.x), 1.0)).xyz;
  vec3 across = vec3(0.5, 0.5, 0.0) * uShadow.y;
  float lit = texture(uShadowMap, place + across) + texture(uShadowMap, place - across);
  vec2 offCentre = abs(place.xy - 0.5);
  float fade = Saturate(max(max(offCentre.x, offCentre.y) * 25.0 - 11.4, range / uShadow.z * 4.0 - 3.0));
  return mix(0.5 * lit, 1.0, fade);
#else
  return 1.0;
#endif
}

// The spot that a light makes on a glossy surface: smaller and brighter the higher the gloss.
float Highlight(vec3 mirrored, vec3 toLight) {
  float sharpness = 2.0 + 500.0 * uGloss * uGloss * uGloss * uGloss;
  float spot = 1.0 / (1.0 + sharpness * (1.0 - min(dot(mirrored, toLight), 1.0)));
  return spot * spot * (0.012 * sharpness + 0.12) * uGloss;
}

// What a glossy surface mirrors: the sky over a dark ground, their border sharper the higher the gloss.
vec3 Surroundings(vec3 mirrored) {
  float sky = Saturate(0.5 + mirrored.y * (1.0 + 14.0 * uGloss * uGloss));
  vec3 above = mix(SkyGradient(mirrored), uSkyAmbient.rgb * 1.5, 0.35);
  return mix(uGroundAmbient.rgb * 0.6, above, sky);
}

vec3 Shade(vec3 albedo, vec3 view, float range) {
  vec3 normal = normalize(gl_FrontFacing ? vNormal.xyz : -vNormal.xyz);
  vec3 mirrored = reflect(view, normal);
  float facing = dot(normal, uToSun.xyz);
  vec3 sun = uSun.rgb * Sunlit(normal, range);

  // The side of the sky that the sun is on is brighter, which tells one shaded wall from the next.
  vec3 light = mix(uGroundAmbient.rgb, uSkyAmbient.rgb, 0.5 + 0.5 * normal.y) * (1.0 + 0.2 * facing);
  light += sun * max(facing, 0.0);
  vec3 shine = sun * (Highlight(mirrored, uToSun.xyz) * Saturate(facing * 8.0));

#ifdef LAMPS
  for (int i = 0; i < LAMPS; ++i) {
    vec3 toLamp = uLampPlace[i].xyz - vFromEye.xyz;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float reach = Saturate(1.0 - squared * uLampPlace[i].w);
    float share = reach * Saturate(uLampCone[i].w - dot(uLampCone[i].xyz, toLamp));
    vec3 lamp = uLampColor[i].rgb * (share * share);
    // The root lets head lamps, which only graze the road, still light it.
    float lampFacing = sqrt(max(dot(normal, toLamp), 0.0));
    light += lamp * lampFacing;
    shine += lamp * (Highlight(mirrored, toLamp) * lampFacing);
  }
#endif

#ifdef GLOSSY
  vec3 surroundings = Surroundings(mirrored);
  float glancing = 1.0 - Saturate(-dot(view, normal));
  glancing *= glancing;
  float coat = uGloss * uGloss * (0.07 + 0.7 * glancing * glancing);
  vec3 body = albedo * mix(light, 0.3 * light + 1.2 * surroundings, uMetallic);
  return mix(body, surroundings * 1.3, coat) + shine * mix(vec3(1.0), 0.4 + 2.0 * albedo, uMetallic);
#else
  return albedo * light;
#endif
}

void main() {
  vec2 uv = vec2(vFromEye.w, vNormal.w);
  vec4 color = vColor;
#ifdef TEXTURE
  color *= texture(uTexture, uv);
#endif
#ifdef OVERLAY
  vec4 overlay = texture(uOverlay, uv) * uOverlayColor;
  color.rgb = mix(color.rgb, overlay.rgb, overlay.a);
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
  color.a = max(color.a, uOpaque);

  vec3 emission = uEmission;
#ifdef EMISSION_TEXTURE
  emission *= texture(uEmissionTexture, uv).rgb;
#endif

  float range = length(vFromEye.xyz);
  vec3 view = vFromEye.xyz / range;
  float fog = Saturate((range - uFog.x) * uFog.y) * uFogShare;
  fog *= 2.0 - fog;
  // Added light fades to nothing in fog; anything else fades to the horizon.
  vec3 haze = ToneCurve(Haze(view)) * (1.0 - uAdditive);

#ifdef UNLIT
  vec3 shown = color.rgb + emission;
#else
  vec3 shown = ToneCurve(Shade(ToLinear(color.rgb), view, range) + 2.0 * ToLinear(emission));
#endif
  oColor = vec4(mix(shown, haze, fog), color.a);
}
