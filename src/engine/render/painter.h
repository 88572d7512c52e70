#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Material;
class Sprite;

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};                         // (0, 0) is the texture's bottom left
  Color32 color{255, 255, 255, 255};  // straight alpha
};

// What triangles are filled with: texture * material * tint * each vertex's colour. A gradient material runs from the
// lowest to the highest of the vertices that are painted in one call.
struct Paint {
  const Texture* texture = nullptr;    // none: the material's own texture, or else plain colour
  const Material* material = nullptr;  // none: ordinary blending
  Color tint;
  bool additive = false;  // adds light, whatever the material says; shares a batch with ordinary blending
};

// How the picture being painted sees the world. For the overlay, a unit is a pixel from the screen's bottom left.
struct View {
  Mat4 worldToClip{1};
  Vec2 pixelSize{1, 1};

  // The world length that one pixel covers at a point.
  float PixelSpan(Vec3 point) const;
  // What this view shows within `part` of its pixels, as a view of `size` pixels.
  View Part(const PixelRect& part, Vec2 size) const;
  bool Sees(const Rect& area, float z) const;
};

// How a sprite covers a rectangle that is not its own size.
enum class SpriteFit {
  Simple,  // stretches
  Sliced,  // keeps its borders and stretches what lies between them
  Tiled,   // keeps its borders and repeats what lies between them
};

enum class MaskSide { Inside, Outside };

// The one batcher. Renderers hand it triangles, back to front; runs that share a texture become one draw call, also
// when what lies between them in the order covers none of the later run's part of the picture. It only fills a list in
// memory, so it needs no GL. The list is ready once its painter is gone.
class Painter final {
 public:
  Painter(DrawList& list, const View& view);  // empties the list
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  const View& CurrentView() const { return _view; }

  // Positions are multiplied by this. Each renderer starts with none, that is, in world space.
  void SetTransform(const Mat4& localToWorld) { _transform = localToWorld; }
  void ResetTransform() { _transform = Mat4(1); }
  // The length, before the transform, that one pixel covers at a point.
  float PixelSpan(Vec3 point) const;

  void Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  // Four vertices to a quad: bottom left, bottom right, top right, top left.
  void Quads(const Paint& paint, std::span<const Vertex> vertices);
  // An upright quad at z = 0.
  void Rectangle(const Paint& paint, const Rect& area, const Rect& uv = kWholeTexture);
  // Covers `area` with a sprite, whose texture takes the place of the paint's. `unitsPerPixel` sizes borders and tiles.
  void Picture(Paint paint, const Sprite& sprite, const Rect& area, SpriteFit fit, float unitsPerPixel);

  // Until PopClip, draws only within the screen box around `area` (under the current transform). Clips nest.
  void PushClip(const Rect& area);
  void PopClip();

  // What is drawn between BeginMask and EndMask is not shown: its alpha becomes a soft-edged mask for all that is
  // drawn until PopMask. Masks nest four deep; deeper ones have no effect.
  void BeginMask();
  void EndMask(MaskSide visibleSide = MaskSide::Inside);
  void PopMask();

 private:
  // Adds the vertices, and gives the batch that their indices belong to; none if they would not show. Notes in
  // `_outside` which sides of the view each vertex lies beyond.
  Batch* Append(const Paint& paint, std::span<const Vertex> vertices);
  // What a run covers of the view, in clip space: the box around it, and the quad itself if it is one, such as a
  // turned sprite, whose box would hide far more.
  struct Cover {
    Rect box;
    std::optional<std::array<Vec2, 4>> quad;

    bool Overlaps(const Cover& other) const;
  };

  // The batch for a run of vertices that covers about `pixels` of the screen.
  Batch& BatchFor(const DrawState& state, bool solid, float pixels, const Cover& cover);
  // An earlier batch in that state that the run may join, since nothing drawn after it covers any of the run's part.
  Batch* EarlierBatchFor(const DrawState& state, const Cover& cover);
  // Puts the indices of each batch together, if runs joined earlier batches.
  void GatherIndices();
  void NoteTexelsPerPixel(Batch& batch, uint32_t a, uint32_t b, uint32_t c) const;

  DrawList& _list;
  View _view;
  Mat4 _transform{1};
  std::vector<PixelRect> _clips;
  std::array<MaskUse, kMaskLevels> _masks{};
  int _maskDepth = 0;
  bool _paintingMask = false;
  std::vector<Vertex> _scratch;
  std::vector<uint8_t> _outside;  // of each vertex that Append added last
  float _solidPixels = 0;         // about how much of the screen the last batch covers with solid colour

  struct Run {
    uint32_t batch, firstIndex;
  };
  std::vector<Run> _runs;                   // where the indices of each Append begin, in the order painted
  std::vector<std::vector<Cover>> _covers;  // of each batch, by its runs
  bool _joinedEarlier = false;
};

}  // namespace engine
