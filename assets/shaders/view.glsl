// What is the same for everything one camera draws. Mirrors ViewUniforms in view.h.
const int kMaxLamps = 6;

layout(std140) uniform View {
  mat4 uViewProjection;
  mat4 uWorldToShadow;
  vec4 uEye;
  vec4 uToSun;  // w: 0 by day, 1 at night
  vec4 uSun;
  vec4 uSkyAmbient;
  vec4 uGroundAmbient;
  vec4 uZenith;
  vec4 uHorizon;
  vec4 uFog;     // start, 1 / length
  vec4 uShadow;  // a texel in metres, a texel in the map, the distance at which shadows end
  vec4 uLampPlace[kMaxLamps];  // from the eye; w: 1 / range squared
  vec4 uLampColor[kMaxLamps];
  vec4 uLampCone[kMaxLamps];  // the share of light along a direction d is dot(xyz, d) + w
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

// A gamma of 2 stands in for sRGB: the eye cannot tell, and it costs a multiplication instead of a power.
vec3 ToLinear(vec3 color) { return color * color; }

// From linear light to the screen: straight in the shadows, with a shoulder so that highlights never clip.
vec3 ToneCurve(vec3 light) { return sqrt(1.08 * light * inversesqrt(1.0 + light * light)); }

// The horizon and the fog, which are warmer towards the sun.
vec3 Haze(vec3 direction) {
  float glow = max(dot(direction, uToSun.xyz), 0.0);
  glow *= glow;
  glow *= glow;
  return uHorizon.rgb + uSun.rgb * (0.22 * glow * glow);
}

vec3 SkyGradient(vec3 direction) {
  float low = 1.0 - Saturate(direction.y);
  low *= low;
  low *= low;
  return mix(uZenith.rgb, Haze(direction), low * (0.35 + 0.65 * low));
}
