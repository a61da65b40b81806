#include "screen.glsl"

uniform mat4 uScreenToDirection;

out vec3 vDirection;

void main() {
  vDirection = (uScreenToDirection * vec4(ScreenCorner(), 1.0, 0.0)).xyz;
  gl_Position = vec4(ScreenCorner(), 1.0, 1.0);
}
