/*
 * Keeps the shader sources and links each program when Select() first asks for it. The programs
 * share one vertex shader, while each fragment shader is joined from common lighting constants and
 * declarations and a body of its own. SetPreviewSize() writes to the program in use, so the
 * preview program must be selected just before it.
 */
#include "engine/window/GlPrograms.h"

#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/render/Lighting.h"

namespace engine {
namespace {

// Positions arrive in clip space and pass through unchanged. The locations must match those that
// the device enables for its attributes.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inDetail;
layout(location = 2) in vec4 inColor;
out vec4 detail;
out vec4 color;
void main() {
  gl_Position = inPosition;
  detail = inDetail;
  color = inColor;
})";

// The bodies use `color` and `pixel` without declaring them, since FragmentShader() puts both
// declarations in front.
constexpr const char* kPlainShader = R"(
void main() {
  pixel = color;
})";

// `detail` holds the normal and, in w, how far the lighting is left out: 0 is fully lit, 1 the
// bare colour. Rim and highlight are scaled by alpha to suit premultiplied colours.
constexpr const char* kGlossyShader = R"(
in vec4 detail;
const vec3 kRimSide = vec3(0.86, -0.12, 0.0);
const vec3 kRim = vec3(0.26, 0.30, 0.42);
const vec3 kHighlight = normalize(kToLight + vec3(0.0, 0.0, -0.55));
void main() {
  vec3 normal = normalize(detail.xyz);
  vec3 lit = color.rgb * mix(kShade, kLight, smoothstep(kShadeEnd, kLightStart, dot(normal, kToLight)));
  float edge = smoothstep(0.35, 0.75, 1.0 - abs(normal.z));
  vec3 rim = kRim * edge * max(dot(normal, kRimSide) + 0.2, 0.0);
  float gleam = dot(normal, kHighlight);
  float highlight = 0.5 * smoothstep(0.968, 0.986, gleam) + 0.1 * smoothstep(0.75, 1.0, gleam);
  lit = mix(lit + rim * color.a, vec3(color.a), highlight);
  pixel = vec4(mix(lit, color.rgb, detail.w), color.a);
})";

constexpr const char* kTexturedShader = R"(
in vec4 detail;
uniform sampler2D picture;
void main() {
  pixel = texture(picture, detail.xy) * color;
})";

// Sampling where four texels meet averages them equally, however the image lies on the screen's pixels.
constexpr const char* kPreviewShader = R"(
in vec4 detail;
uniform sampler2D picture;
uniform vec4 size;
void main() {
  vec2 corner = round(vec2(detail.x, 1.0 - detail.y) * size.xy + 0.01);
  pixel = texture(picture, clamp(corner, vec2(1.0), size.xy - 1.0) * size.zw) * color;
})";

std::string FragmentShader(Program program) {
  using namespace lighting;
  const auto constant = [](const char* name, Vec3 v) {
    // The format writes 1 as 1.000000, because GLSL ES does not turn whole numbers into floats by
    // itself.
    return fmt::format("const vec3 {} = vec3({:f}, {:f}, {:f});\n", name, v.x, v.y, v.z);
  };
  // The order must be that of the values of Program, which index this array.
  constexpr std::array<const char*, kProgramCount> kBodies{kPlainShader, kGlossyShader, kTexturedShader,
                                                           kPreviewShader};
  return constant("kToLight", kToLight) + constant("kShade", kShade) + constant("kLight", kLight) +
         fmt::format("const float kShadeEnd = {:f}, kLightStart = {:f};\n", kShadeEnd, kLightStart) +
         "in vec4 color;\nout vec4 pixel;" + kBodies[static_cast<int>(program)];
}

void Attach(GLuint program, GLenum stage, const std::string& body) {
  // The version directive has to open the source, so it comes before everything else.
  const std::array sources{"#version 300 es\nprecision highp float;\n", body.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The shader is only marked here and lives on until the program it is attached to is deleted.
  glDeleteShader(shader);
}

GLuint Link(Program kind) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, FragmentShader(kind));
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A shader that failed to compile makes linking fail too, so this one check covers both steps.
  if (linked == GL_FALSE) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log.data()));
  }
  return program;
}

}  // namespace

GlPrograms::~GlPrograms() {
  for (const GLuint program : programs) {
    // Programs that were never selected are still 0, which OpenGL ignores.
    glDeleteProgram(program);
  }
}

void GlPrograms::Select(Program program) {
  GLuint& name = programs[static_cast<int>(program)];
  if (name == 0) {
    // When linking throws, the name stays 0 and the next call tries again.
    name = Link(program);
    if (program == Program::Preview) {
      previewSize = glGetUniformLocation(name, "size");
    }
  }
  glUseProgram(name);
}

void GlPrograms::SetPreviewSize(Vec2 used, Vec2 whole) const {
  // For 100 by 50 pixels used of 128 by 64, the middle is corner (50, 25), which the shader scales
  // to 50/128 and 25/64.
  glUniform4f(previewSize, used.x, used.y, 1 / whole.x, 1 / whole.y);
}

}  // namespace engine
