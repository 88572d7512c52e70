#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_cache.h"

namespace engine::gl {

// Carries out draw lists in the current GL context, which must outlive it.
class Device final {
 public:
  Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  // Draws over a texture, or over the window when `target` is null. Returns the number of draw calls.
  int Draw(const DrawList& list, const Texture* target, std::optional<Color> clear);
  Image ReadBack(const Texture& target);
  // Returns when everything asked for has been drawn.
  void Finish();

  TextureCache& Textures() { return _textures; }

 private:
  void Upload(const DrawList& list);
  // The textures that the list is the first to draw.
  std::vector<const Texture*> NewTextures(const DrawList& list, const Texture* target) const;
  void Aim(const Batch& batch, GLuint framebuffer, const PixelRect& area);
  // True if every pixel of the batch's textures is opaque.
  bool BindTextures(const Batch& batch);
  GLuint Sampler(bool mipmaps, bool wrapU, bool wrapV);

  Programs _programs;
  TextureCache _textures;
  std::unique_ptr<Texture> _masks;
  std::array<GLuint, 8> _samplers{};
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  GLuint _indexBuffer = 0;
};

}  // namespace engine::gl
