#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_cache.h"

namespace engine::gl {

// One draw list, over a texture, or over the window when `target` is null.
struct DrawPass {
  const DrawList* list = nullptr;
  const Texture* target = nullptr;
  std::optional<Color> clear;
};

// Carries out draw lists in the current GL context, which must outlive it.
class Device final {
 public:
  Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  // Draws the passes of one picture in order, and returns the number of draw calls. A baked texture that they show for
  // the first time is decoded and uploaded once, as all of them need it.
  int Draw(std::span<const DrawPass> passes);
  Image ReadBack(const Texture& target);
  // Returns when everything asked for has been drawn.
  void Finish();

  TextureCache& Textures() { return _textures; }

 private:
  int Draw(const DrawPass& pass);
  void Upload(const DrawList& list);
  // How the draws of a picture show a texture that it is the first to draw. Uploaded batch by batch, a texture that a
  // later batch shows smaller or finer would get new storage, and be decoded again for it.
  struct Need {
    bool drawn = false;  // from its pixels, not only drawn into
    bool minified = false;
    TexelDensity finest;
  };
  std::map<const Texture*, Need> NewTextures(std::span<const DrawPass> passes) const;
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
