uniform vec4 uArea;  // the lowest and the highest corner of the part of the screen that is touched

out vec2 vScreen;

void main() {
  vScreen = vec2(gl_VertexID < 2 ? uArea.x : uArea.z, gl_VertexID % 2 == 0 ? uArea.y : uArea.w);
  gl_Position = vec4(vScreen, 0.0, 1.0);
}
