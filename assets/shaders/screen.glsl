// One triangle, made without a vertex buffer, that covers the screen clockwise.
vec2 ScreenCorner() { return vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0); }
