#include "view.glsl"
#include "instance.glsl"

uniform vec4 uColor;

// A software rasteriser pays for each output at every triangle, so the texture coordinates ride in w.
out vec4 vFromEye;
out vec4 vNormal;
out vec4 vColor;

void main() {
  vec3 position = WorldPosition();
  vec2 uv = TiledUv();
  vFromEye = vec4(position - uEye.xyz, uv.x);
  vNormal = vec4(WorldNormal(), uv.y);
  vColor = aColor * aTint * uColor;
  gl_Position = uViewProjection * vec4(position, 1.0);
}
