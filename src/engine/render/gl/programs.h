#pragma once

#include <map>

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"

namespace engine::gl {

// The one shader, compiled on demand with only the features that a batch uses: a software driver pays for every
// instruction at every pixel.
class Programs final {
 public:
  static constexpr GLint kPictureUnit = 0;
  static constexpr GLint kMaskUnit = 1;

  Programs() = default;
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;
  ~Programs();

  // What the batches that follow have in common.
  void BeginPicture(const Mat4& worldToClip);
  void Use(const Batch& batch);

 private:
  struct Program {
    GLuint id = 0;
    GLint worldToClip = -1;
    GLint maskScale = -1;
    GLint maskBias = -1;
    int picture = 0;  // the one whose uniforms it holds
  };

  static Program Link(unsigned features);

  std::map<unsigned, Program> _programs;
  Mat4 _worldToClip{1};
  int _picture = 0;
};

}  // namespace engine::gl
