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
  static constexpr GLint kScreenUnit = 2;

  Programs() = default;
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;
  ~Programs();

  // What the batches that follow have in common.
  void BeginPicture(const Mat4& worldToClip, Vec2 pixelSize, float seconds);
  void Use(const Batch& batch);

 private:
  struct Program {
    GLuint id = 0;
    GLint worldToClip = -1;
    GLint pixelToScreen = -1;
    GLint maskScale = -1;
    GLint maskBias = -1;
    GLint ripple = -1;
    int picture = 0;  // the one whose uniforms it holds
  };

  static Program Link(unsigned features);

  std::map<unsigned, Program> _programs;
  Mat4 _worldToClip{1};
  Vec2 _pixelSize{1, 1};
  float _seconds = 0;
  int _picture = 0;
};

}  // namespace engine::gl
