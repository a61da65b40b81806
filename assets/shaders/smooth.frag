// Smooths jagged edges by finding which way each runs and blurring along it.
uniform sampler2D uPicture;
uniform vec2 uPixel;

in vec2 vUv;

out vec4 oColor;

vec4 At(vec2 pixels) { return texture(uPicture, vUv + pixels * uPixel); }
float Brightness(vec2 pixels) { return dot(At(pixels).rgb, vec3(0.3, 0.55, 0.15)); }

void main() {
  float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
  float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, falling + rising);
  // The flatter an edge, the longer its steps and the further the blur must reach.
  float strength = clamp(length(along) * 14.0 - 0.5, 0.0, 1.0);
  along /= max(abs(along.x), abs(along.y)) + 1e-4;
  along *= strength * mix(1.4, 0.5, min(abs(along.x), abs(along.y)));
  vec4 color = 0.5 * (At(along) + At(-along));
  oColor = vec4(color.rgb / max(color.a, 0.004), color.a);
}
