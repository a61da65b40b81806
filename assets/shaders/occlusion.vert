#include "screen.glsl"

out vec2 vUv;

void main() {
  vUv = 0.5 + 0.5 * ScreenCorner();
  gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
}
