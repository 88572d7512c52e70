#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Texture;

// A vertex as the graphics card takes it: in world space, its colour premultiplied.
struct DrawVertex {
  Vec3 position;
  Vec2 uv;
  Color32 color;
};

// Each level of mask is one channel of a screen-sized texture.
inline constexpr int kMaskLevels = 4;

enum class MaskUse : uint8_t { Unused, Inside, Outside };

// What two runs of triangles must have in common to be one draw call.
struct DrawState {
  const Texture* texture = nullptr;
  PixelRect clip;
  std::array<MaskUse, kMaskLevels> masks{};
  int paintsMask = -1;  // the level that is drawn into, or -1 for the picture

  bool operator==(const DrawState&) const = default;
};

// About the fewest texels to a screen pixel anywhere that a texture is drawn: along the coarser axis, by which the
// driver chooses a mipmap, and along the finer, which must not be shown coarser than its texels.
struct TexelDensity {
  float coarser = std::numeric_limits<float>::infinity();
  float finer = std::numeric_limits<float>::infinity();

  void Take(TexelDensity other) {
    coarser = std::min(coarser, other.coarser);
    finer = std::min(finer, other.finer);
  }
};

struct Batch {
  DrawState state;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool clearsMask = false;  // the first of a mask's batches

  // Found while batching, so that the device can choose the cheapest way to draw.
  bool solidColors = true;  // every vertex is opaque
  bool minified = false;    // somewhere the texture is drawn so small that it needs its mipmaps
  bool wrapsV = false;      // otherwise a strip's bottom edge must not bleed into its top
  TexelDensity finest;
};

// One camera's picture, ready for the device.
struct DrawList {
  Mat4 worldToClip{1};
  PixelRect area;
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace engine
