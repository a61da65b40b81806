#include "view.glsl"
#include "instance.glsl"

uniform vec4 uColor;

out vec3 vFromEye;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;

void main() {
  vec3 position = WorldPosition();
  vNormal = WorldNormal();
  vFromEye = position - uEye.xyz;
  vUv = TiledUv();
  vColor = aColor * aTint * uColor;
  // Looked up from a little above the surface, which would otherwise shade itself in stripes.
  vShadow = (uWorldToShadow * vec4(position + vNormal * (1.5 * uShadow.x), 1.0)).xyz;
  gl_Position = uViewProjection * vec4(position, 1.0);
}
