// Finds where in a projector's picture each pixel's surface lies. The result is premultiplied.
uniform sampler2D uTexture;
uniform highp sampler2D uDepth;
uniform mat4 uScreenToPicture;
uniform vec4 uColor;
uniform float uCovers;   // 0 only adds light
uniform float uSpreads;  // 0 for a parallel beam

in vec2 vScreen;

out vec4 oColor;

void main() {
  float depth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r;
  vec4 place = uScreenToPicture * vec4(vScreen, 2.0 * depth - 1.0, 1.0);
  vec3 inCube = place.xyz / place.w;
  // The share of the reach. A spreading beam's near plane is at a fiftieth of it.
  float along = uSpreads > 0.0 ? 2.0 / (51.0 - 49.0 * inCube.z) : 0.5 + 0.5 * inCube.z;
  bool inside = all(lessThan(abs(inCube), vec3(1.0)));

  vec4 color = uColor * textureLod(uTexture, 0.5 + vec2(0.5, -0.5) * inCube.xy, 0.0);
  color.a *= inside ? min(2.0 - 2.0 * along, 1.0) : 0.0;
  oColor = vec4(color.rgb, uCovers) * color.a;
}
