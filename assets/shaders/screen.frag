// A canvas on its way out, through one effect.
uniform sampler2D uPicture;
uniform vec2 uPixel;
uniform float uAmount;

in vec2 vUv;

out vec4 oColor;

vec4 At(vec2 pixels) { return texture(uPicture, vUv + pixels * uPixel); }
float Brightness(vec2 pixels) { return dot(At(pixels).rgb, vec3(0.3, 0.55, 0.15)); }

#if defined(SMOOTH)
// Finds which way each jagged edge runs, and blurs along it.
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
#elif defined(STREAK)
void main() {
  vec2 outwards = vUv - vec2(0.5, 0.52);
  vec2 stride = outwards * (dot(outwards, outwards) * 0.035 * uAmount) / uPixel + 0.25;
  float jitter = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
  vec4 sum = vec4(0.0);
  for (int i = -2; i < 2; ++i) sum += At(stride * (float(i) + jitter));
  oColor = vec4(0.25 * sum.rgb, 1.0);
}
#elif defined(BLUR)
// Samples along a sunflower spiral, which fills a disc evenly.
void main() {
  const int kSamples = 32;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kSamples; ++i) {
    float along = (float(i) + 0.5) / float(kSamples), angle = 2.39996 * float(i);
    sum += vec4(At(vec2(cos(angle), sin(angle)) * (sqrt(along) * uAmount)).rgb, 1.0) * (1.1 - along);
  }
  oColor = sum / sum.a;
}
#else
void main() { oColor = At(vec2(0.0)); }
#endif
