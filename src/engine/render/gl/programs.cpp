/*
 * Builds and selects the GL program that a batch needs. The batch's state is reduced to a set of
 * feature bits, which is both the key of the program map and the list of defines put before the
 * shared shader source. BeginPicture only notes the matrix and counts the picture; Use, which must
 * follow it, links a program at its first need and sets the uniforms that are out of date.
 */
#include "engine/render/gl/programs.h"

#include <array>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

// Each bit's position is its index in kFeatureNames, so the two must keep the same order: 5 is
// Textured and Masked, and defines TEXTURED and MASKED.
enum Feature : unsigned { Textured = 1, Minified = 2, Masked = 4, PaintsMask = 8 };
constexpr std::array kFeatureNames{"TEXTURED", "MINIFIED", "MASKED", "PAINTS_MASK"};

constexpr const char* kVertexSource = R"(
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;

void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  uv = vertexUv;
  color = vertexColor;
}
)";

// A minified batch defines TEXTURED as well, so MINIFIED has to be tested first. The mask is
// fetched at the pixel's own place in the target, unfiltered, and the four levels multiply.
constexpr const char* kFragmentSource = R"(
precision highp float;
precision highp sampler2D;
uniform sampler2D picture, mask;
uniform vec4 maskScale, maskBias;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
  result = color;
#if defined(MINIFIED)
  result *= texture(picture, uv, -0.4);  // leans to the sharper of the two nearest mipmaps
#elif defined(TEXTURED)
  result *= texture(picture, uv);
#endif
#ifdef MASKED
  vec4 cover = texelFetch(mask, ivec2(gl_FragCoord.xy), 0) * maskScale + maskBias;
  result *= cover.r * cover.g * cover.b * cover.a;
#endif
#ifdef PAINTS_MASK
  result = result.aaaa;
#endif
}
)";

unsigned FeaturesOf(const Batch& batch) {
  const DrawState& state = batch.state;
  unsigned features = 0;
  if (state.texture) features |= batch.minified ? Textured | Minified : Textured;
  // The first level alone decides, so a batch that uses a deeper one must use the first too.
  if (state.masks[0] != MaskUse::Unused) features |= Masked;
  if (state.paintsMask >= 0) features |= PaintsMask;
  return features;
}

void Attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL keeps an attached shader until its program is deleted. A failed compile is not checked
  // here, but shows up when the program fails to link.
  glDeleteShader(shader);
}

}  // namespace

Programs::~Programs() {
  for (const auto& [features, program] : _programs) glDeleteProgram(program.id);
}

void Programs::BeginPicture(const Mat4& worldToClip) {
  _worldToClip = worldToClip;
  ++_picture;
}

void Programs::Use(const Batch& batch) {
  const unsigned features = FeaturesOf(batch);
  Program& program = _programs[features];
  // If linking throws, the entry stays with id 0, and the next use tries again.
  if (!program.id) program = Link(features);
  glUseProgram(program.id);

  // Uniforms belong to a program, so each takes the matrix once a picture. The count is at least 1
  // after BeginPicture, so a new program, at 0, is out of date.
  if (program.picture != _picture) {
    program.picture = _picture;
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, glm::value_ptr(_worldToClip));
  }
  if (features & Masked) {
    glm::vec4 scale, bias;
    for (int level = 0; level < kMaskLevels; ++level) {
      const MaskUse use = batch.state.masks[level];
      // Where a level's mask holds 0.25, Inside gives 0.25, Outside gives 1 - 0.25 = 0.75, and
      // Unused gives 0 + 1 = 1, which leaves the product as it is.
      scale[level] = use == MaskUse::Inside ? 1.0f : use == MaskUse::Outside ? -1.0f : 0.0f;
      bias[level] = use == MaskUse::Inside ? 0.0f : 1.0f;
    }
    glUniform4fv(program.maskScale, 1, glm::value_ptr(scale));
    glUniform4fv(program.maskBias, 1, glm::value_ptr(bias));
  }
}

Programs::Program Programs::Link(unsigned features) {
  // GLSL wants the version before anything else, so the defines follow it.
  std::string prelude = "#version 300 es\n";
  for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
    if (features & (1u << bit)) prelude += std::string("#define ") + kFeatureNames[bit] + "\n";
  }
  const GLuint id = glCreateProgram();
  Attach(id, GL_VERTEX_SHADER, prelude + kVertexSource);
  Attach(id, GL_FRAGMENT_SHADER, prelude + kFragmentSource);
  glLinkProgram(id);

  GLint linked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
    glDeleteProgram(id);
    throw std::runtime_error(std::string("The shader does not link: ") + reason.data());
  }

  glUseProgram(id);
  // The units never change, so they are set once. A sampler that these features leave out has
  // location -1, which GL ignores.
  glUniform1i(glGetUniformLocation(id, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(id, "mask"), kMaskUnit);
  return {.id = id,
          .worldToClip = glGetUniformLocation(id, "worldToClip"),
          .maskScale = glGetUniformLocation(id, "maskScale"),
          .maskBias = glGetUniformLocation(id, "maskBias")};
}

}  // namespace engine::gl
