// Colours are premultiplied, so that smoke and glowing particles (alpha 0) share one blend mode.
in vec2 uv;
in vec4 color;
out vec4 outColor;

uniform sampler2D picture;

void main() {
  vec4 texel = texture(picture, uv);
  outColor = color * vec4(texel.rgb * texel.a, texel.a);
}
