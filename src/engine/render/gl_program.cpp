/*
 * Builds a GL program from a vertex and a fragment shader file, and remembers where its uniforms
 * are. Each source is read with its includes pasted in, put behind the preamble and defines,
 * compiled and attached; then the pair is linked. A failure at any step throws out of the
 * constructor, which deletes the program itself.
 */
#include "engine/render/gl_program.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace kb {
namespace {

// GLSL ES wants #version before anything else, so this goes ahead of the defines.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kInclude = "#include \"";

std::string ReadSource(const std::string& fileName) {
  std::ifstream file(AssetPath("shaders/" + fileName));
  if (!file) throw std::runtime_error(fmt::format("shaders/{} cannot be read", fileName));
  std::string source;
  for (std::string line; std::getline(file, line);) {
    // For `#include "fog.glsl"` the prefix is 10 characters and the last quote is at 18, so the 8
    // between are the name. The directive must start its line; an indented one is passed on as it
    // stands.
    source += line.starts_with(kInclude)
                  ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                  : line + '\n';
  }
  return source;
}

void Attach(GLuint program, GLenum stage, const std::string& fileName, std::string_view defines) {
  const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, ReadSource(fileName));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives for as long as it is attached.

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 1024> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("shaders/{}: {}", fileName, message.data()));
}

void Link(GLuint program, std::string_view name) {
  glLinkProgram(program);
  // Each keeps its parse tree, of a megabyte or so, until it is let go.
  std::array<GLuint, 2> shaders{};
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  // A linked program keeps its executable after its shaders are detached. As they were already
  // marked for deletion, this frees them.
  for (const GLuint shader : shaders) glDetachShader(program, shader);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> message{};
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("shaders/{}: {}", name, message.data()));
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view defines) : id(glCreateProgram()) {
  try {
    Attach(id, GL_VERTEX_SHADER, fmt::format("{}.vert", name), defines);
    Attach(id, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines);
    Link(id, name);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws.
    glDeleteProgram(id);
    throw;
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id); }

GLint GlProgram::Uniform(std::string_view name) const {
  // The map compares string views directly, so only a miss builds a string. A result of -1 is
  // stored too, so an absent uniform is looked up in GL just once.
  if (const auto known = locations.find(name); known != locations.end()) return known->second;
  const std::string key(name);
  return locations[key] = glGetUniformLocation(id, key.c_str());
}

}  // namespace kb
