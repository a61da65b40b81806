#include "instance.glsl"

uniform mat4 uSunViewProjection;

out vec2 vUv;

void main() {
  vUv = TiledUv();
  gl_Position = uSunViewProjection * vec4(WorldPosition(), 1.0);
}
