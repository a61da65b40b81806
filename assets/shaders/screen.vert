#include "screen.glsl"

uniform float uUp;  // -1 turns the picture over

out vec2 vUv;

void main() {
  vUv = 0.5 + 0.5 * ScreenCorner() * vec2(1.0, uUp);
  gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
}
