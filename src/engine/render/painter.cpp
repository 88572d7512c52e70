/*
 * Turns shapes into the vertices, indices and batches of a DrawList, joining runs of equal state.
 * Rectangle and Picture cut an area into quads for Quads; Quads and Triangles call Append, which
 * shades and places the vertices and picks the batch, and then add the indices of what may show. A
 * run is known only by where its indices begin, so they must be in before the next Append. Runs
 * that joined an earlier batch leave the indices out of order until the destructor sorts them: the
 * list is ready once the painter is gone.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <bit>
#include <ranges>

#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// How far back a run looks for a batch to join, and how many parts of the picture a batch remembers before it
// remembers only the box around them.
constexpr size_t kBatchesLookedBack = 24;
constexpr size_t kCoversKept = 16;

// Plain filtering looks at every texel until there are two to a pixel.
constexpr float kMostTexelsPerPixel = 1.85f;
// Keeps a tiny tile in a large area from asking for endless quads; the stretch beyond this many
// stays bare.
constexpr float kMostTiles = 512;  // along one axis

// A stretch of one axis of a fitted sprite, and the texture coordinates that it shows.
struct Piece {
  float from, to, uvFrom, uvTo;
};

// Cuts one axis into the lower border, the middle and the upper border. For 30 pixels with borders
// of 10, over 100 units at one unit to a pixel, the middle runs from 10 to 90: one piece when
// stretched, eight when tiled.
std::vector<Piece> CutAxis(int axis, const Sprite& sprite, const Rect& area, SpriteFit fit, float unitsPerPixel) {
  const float pixels = sprite.PixelSize()[axis];
  const float head = sprite.Border()[axis], tail = sprite.Border()[axis + 2];
  const float uvPerPixel = sprite.Uv().Size()[axis] / pixels;
  const float uvStart = sprite.Uv().min[axis] + head * uvPerPixel, uvEnd = sprite.Uv().max[axis] - tail * uvPerPixel;

  // Borders that do not fit shrink together.
  const float borderScale = head + tail > 0 ? std::min(unitsPerPixel, area.Size()[axis] / (head + tail)) : 0;
  // With those borders in an area only 10 units wide, the scale is 0.5, and both meet at 5 with no
  // middle left.
  const float start = area.min[axis] + head * borderScale, end = area.max[axis] - tail * borderScale;
  const float tile = (pixels - head - tail) * unitsPerPixel;
  const float tiles = fit == SpriteFit::Tiled && tile > 0 ? (end - start) / tile : 1;

  std::vector<Piece> pieces;
  if (head > 0) pieces.push_back({area.min[axis], start, sprite.Uv().min[axis], uvStart});
  // The texture repeats by itself, so one quad does for any number of tiles, its coordinates
  // running from 0 to their count.
  if (sprite.GetTexture().Repeats() && head + tail == 0) {
    pieces.push_back({start, end, 0, tiles});
  } else {
    for (int i = 0; static_cast<float>(i) < std::min(tiles, kMostTiles); ++i) {
      // The last tile may be cut: with 2.5 tiles the third piece ends at 2.5 and shows half of the
      // middle.
      const float from = static_cast<float>(i), to = std::min(from + 1, tiles);
      pieces.push_back(
          {Lerp(start, end, from / tiles), Lerp(start, end, to / tiles), uvStart, Lerp(uvStart, uvEnd, to - from)});
    }
  }
  if (tail > 0) pieces.push_back({end, area.max[axis], uvEnd, sprite.Uv().max[axis]});
  return pieces;
}

// The sides of the view that a point in clip space lies beyond, one bit each. A triangle whose corners all lie beyond
// one side shows nothing; the driver would still pay for its corners.
uint8_t SidesBeyond(Vec4 clip) {
  // Compared with w and not divided by it, since dividing would mirror points behind the eye and
  // put them beyond the wrong side.
  return (clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 | (clip.y > clip.w) << 3 |
         (clip.z < -clip.w) << 4 | (clip.z > clip.w) << 5;
}

// The lowest and highest of the corners along an axis.
std::pair<float, float> Spread(std::span<const Vec2> corners, Vec2 axis) {
  const auto [low, high] =
      std::ranges::minmax(corners | std::views::transform([&](Vec2 p) { return glm::dot(p, axis); }));
  return {low, high};
}

// The corners go round from the lower left. The indices in Quads and the sides in Cover::Overlaps
// rely on that order.
void AddQuad(std::vector<Vertex>& vertices, const Piece& x, const Piece& y) {
  vertices.insert(vertices.end(), {{{x.from, y.from, 0}, {x.uvFrom, y.uvFrom}},
                                   {{x.to, y.from, 0}, {x.uvTo, y.uvFrom}},
                                   {{x.to, y.to, 0}, {x.uvTo, y.uvTo}},
                                   {{x.from, y.to, 0}, {x.uvFrom, y.uvTo}}});
}

}  // namespace

// How many world units a pixel covers at the point's depth. A unit moves clip y by at most the
// length of that row, and the view's height is 2 after dividing by w. With ten units over 1000
// pixels, the length is 0.2 and w is 1, which gives 2 / (0.2 * 1000) = 0.01.
float View::PixelSpan(Vec3 point) const {
  const Vec3 clipYPerUnit(worldToClip[0].y, worldToClip[1].y, worldToClip[2].y);
  return 2 * std::abs((worldToClip * Vec4(point, 1)).w) / (Length(clipYPerUnit) * pixelSize.y);
}

// Stretches one part of the picture over the whole clip space. For the right half, x runs from 0
// to 1, so the scale is 2 and the middle 0.5: 0 goes to -1, and 1 stays at 1.
View View::Part(const PixelRect& part, Vec2 size) const {
  const Vec2 low = Vec2(part.x, part.y) / pixelSize * 2.f - 1.f;
  const Vec2 high = Vec2(part.x + part.width, part.y + part.height) / pixelSize * 2.f - 1.f;
  const Vec2 scale = 2.f / (high - low), middle = (low + high) / 2.f;
  Mat4 onto(1);  // in clip space, from the part to the whole
  onto[0][0] = scale.x;
  onto[1][1] = scale.y;
  // The shift stands in the column that w multiplies, so it still holds after the division by w.
  onto[3] = Vec4(-middle * scale, 0, 1);
  return {onto * worldToClip, size};
}

// Holds the least distance from the middle that a point of the area can have against the greatest
// w. An area that shows passes, and one just outside may pass as well.
bool View::Sees(const Rect& area, float z) const {
  const Vec4 center = worldToClip * Vec4(area.Center(), z, 1);
  const Vec4 reach = (glm::abs(worldToClip[0]) * area.Width() + glm::abs(worldToClip[1]) * area.Height()) / 2.f;
  const Vec3 nearest = glm::abs(Vec3(center)) - Vec3(reach);
  return glm::all(glm::lessThanEqual(nearest, Vec3(center.w + reach.w)));
}

Painter::Painter(DrawList& list, const View& view) : _list(list), _view(view) {
  list.worldToClip = view.worldToClip;
  list.area = {0, 0, static_cast<int>(view.pixelSize.x), static_cast<int>(view.pixelSize.y)};
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  // The whole view lies at the bottom of the stack and PopClip leaves it there, so `_clips.back()`
  // can be read at any time.
  _clips.push_back(list.area);
}

Painter::~Painter() { GatherIndices(); }

bool Painter::Cover::Overlaps(const Cover& other) const {
  if (!box.Overlaps(other.box)) return false;
  // With only a box to go by, the answer leans towards yes, which costs a batch but not the order
  // of drawing.
  if (!quad || !other.quad) return true;
  // Two convex quads are apart if and only if some side of one has the other wholly beyond it.
  for (const std::array<Vec2, 4>* corners : {&*quad, &*other.quad}) {
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 side = (*corners)[(i + 1) % 4] - (*corners)[i];
      // At right angles to the side. Its length does not matter, as both spreads are measured
      // along it.
      const Vec2 axis(-side.y, side.x);
      const auto [low, high] = Spread(*quad, axis);
      const auto [otherLow, otherHigh] = Spread(*other.quad, axis);
      if (high < otherLow || otherHigh < low) return false;
    }
  }
  return true;
}

// In the units of the shape before `_transform`: if that doubles sizes, a pixel covers half as
// many of them. The larger of the two scales counts, and a shape shrunk to nothing gives 0.
float Painter::PixelSpan(Vec3 point) const {
  const float scale = std::max(Length(Vec3(_transform[0])), Length(Vec3(_transform[1])));
  return scale > 0 ? _view.PixelSpan(_transform * Vec4(point, 1)) / scale : 0;
}

void Painter::Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // Taken before Append adds the vertices, as the indices count from the first of them.
  const auto base = static_cast<uint32_t>(_list.vertices.size());
  Batch* batch = Append(paint, vertices);
  if (!batch) return;
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
    // A triangle that names a vertex beyond those given is dropped, since it would reach into
    // another run's.
    if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertices.size()) continue;
    // A bit is left only if all three corners lie beyond the same side. Corners beyond different
    // sides may still have the screen between them.
    if (_outside[indices[i]] & _outside[indices[i + 1]] & _outside[indices[i + 2]]) continue;
    const uint32_t a = base + indices[i], b = base + indices[i + 1], c = base + indices[i + 2];
    _list.indices.insert(_list.indices.end(), {a, b, c});
    batch->indexCount += 3;
    NoteTexelsPerPixel(*batch, a, b, c);
  }
}

void Painter::Quads(const Paint& paint, std::span<const Vertex> vertices) {
  const auto base = static_cast<uint32_t>(_list.vertices.size());
  Batch* batch = Append(paint, vertices);
  if (!batch) return;
  for (uint32_t i = 0; i + 4 <= vertices.size(); i += 4) {
    if (_outside[i] & _outside[i + 1] & _outside[i + 2] & _outside[i + 3]) continue;
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _list.indices.push_back(base + i + corner);
    batch->indexCount += 6;
    // Corner 1 lies between 0 and 2, so this measures the two sides that meet there.
    NoteTexelsPerPixel(*batch, base + i, base + i + 1, base + i + 2);
  }
}

// Colours are worked out at the corners and blended evenly between them, so each inner colour of a
// gradient needs an edge of its own: four colours make three bands, with edges at a third and two
// thirds. All go in one call, as Append finds the bottom and top from the whole run.
void Painter::Rectangle(const Paint& paint, const Rect& area, const Rect& uv) {
  const int bands = paint.material ? paint.material->Bands() : 1;
  _scratch.clear();
  for (int band = 0; band < bands; ++band) {
    const float from = static_cast<float>(band) / static_cast<float>(bands);
    const float to = static_cast<float>(band + 1) / static_cast<float>(bands);
    AddQuad(_scratch, {area.min.x, area.max.x, uv.min.x, uv.max.x},
            {Lerp(area.min.y, area.max.y, from), Lerp(area.min.y, area.max.y, to), Lerp(uv.min.y, uv.max.y, from),
             Lerp(uv.min.y, uv.max.y, to)});
  }
  Quads(paint, _scratch);
}

void Painter::Picture(Paint paint, const Sprite& sprite, const Rect& area, SpriteFit fit, float unitsPerPixel) {
  paint.texture = &sprite.GetTexture();
  if (fit == SpriteFit::Simple) return Rectangle(paint, area, sprite.Uv());
  // Written so that a size that is not a number is refused too.
  if (!(area.Width() > 0 && area.Height() > 0)) return;

  const std::vector<Piece> columns = CutAxis(0, sprite, area, fit, unitsPerPixel);
  _scratch.clear();
  for (const Piece& row : CutAxis(1, sprite, area, fit, unitsPerPixel)) {
    for (const Piece& column : columns) AddQuad(_scratch, column, row);
  }
  Quads(paint, _scratch);
}

void Painter::PushClip(const Rect& area) {
  const Mat4 toClip = _view.worldToClip * _transform;
  // Begins inside out, so that the first corner sets both. If no corner counts, the size comes out
  // negative, Intersection makes it empty, and Append draws nothing under this clip.
  Vec2 low = _view.pixelSize, high(0);
  for (Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    const Vec4 clip = toClip * Vec4(corner, 0, 1);
    const Vec2 pixel = (glm::clamp(Vec2(clip) / clip.w, -1.f, 1.f) + 1.f) / 2.f * _view.pixelSize;
    if (!IsFinite(pixel)) continue;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  const glm::ivec2 from = glm::round(low), size = glm::ivec2(glm::round(high)) - from;
  // A clip inside another can only narrow it. A turned area is clipped to the upright box around
  // it.
  _clips.push_back(Intersection(_clips.back(), {from.x, from.y, size.x, size.y}));
}

void Painter::PopClip() {
  if (_clips.size() > 1) _clips.pop_back();
}

void Painter::BeginMask() {
  _paintingMask = true;
  // Levels too deep for a channel still count in EndMask and PopMask, so that the calls stay
  // paired, but nothing is painted for them.
  if (_maskDepth >= kMaskLevels) return;
  // Goes in even if nothing is painted afterwards, so that the channel is cleared of the mask that
  // used it before.
  _list.batches.push_back({.state = {.clip = _clips.back(), .paintsMask = _maskDepth},
                           .firstIndex = static_cast<uint32_t>(_list.indices.size()),
                           .clearsMask = true});
}

void Painter::EndMask(MaskSide visibleSide) {
  _paintingMask = false;
  if (_maskDepth < kMaskLevels)
    _masks[_maskDepth] = visibleSide == MaskSide::Inside ? MaskUse::Inside : MaskUse::Outside;
  ++_maskDepth;
}

void Painter::PopMask() {
  // Counts down first, as the level that ends is the one below the depth. A level that was too
  // deep has no entry to reset.
  if (_maskDepth > 0 && --_maskDepth < kMaskLevels) _masks[_maskDepth] = MaskUse::Unused;
}

// Adds all the vertices, fills `_outside` with an entry for each and opens a run, or gives null
// before anything is added. The pointer holds only until another batch is added, which may move
// them all.
Batch* Painter::Append(const Paint& paint, std::span<const Vertex> vertices) {
  if (vertices.empty() || !(paint.tint.a > 0) || _clips.back().IsEmpty()) return nullptr;
  if (_paintingMask && _maskDepth >= kMaskLevels) return nullptr;

  const Material* material = paint.material;
  DrawState state{.texture = paint.texture, .clip = _clips.back()};
  // What paints a mask is not cut by the masks around it; what is drawn later carries every level
  // in `_masks`.
  if (_paintingMask) {
    state.paintsMask = _maskDepth;
  } else {
    state.masks = _masks;
  }
  if (material) material->Apply(state);

  float bottom = 0, top = 0;
  if (material && material->IsGradient()) {
    // Heights are compared before `_transform`, so a gradient turns with its shape.
    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, [](const Vertex& v) { return v.position.y; });
    bottom = lowest.position.y;
    top = highest.position.y;
  }
  // A mask keeps its alpha, which light would lose below.
  const bool additive = !_paintingMask && (paint.additive || (material && material->shading == Shading::Additive));
  const bool tinted = material || paint.tint != Color::White();
  const bool repeats = state.texture && state.texture->Repeats();

  const bool graded = bottom != top;
  const bool transformed = _transform != Mat4(1);
  const auto shade = [&](const Vertex& vertex) {
    Color32 color = vertex.color;
    if (tinted) {
      const Color own = material ? material->ColorAt(InverseLerp(bottom, top, vertex.position.y)) : Color::White();
      color = ToColor32(ToColor(color) * (paint.tint * own));
    }
    if (color.a < 255) color = Premultiplied(color);
    // White at alpha 128 becomes {128, 128, 128, 0}: it adds 128 to what lies behind and takes
    // nothing away.
    if (additive) color.a = 0;  // with premultiplied blending, light that hides nothing
    return color;
  };

  // Neighbours mostly share their colour, which is then worked out once.
  uint32_t given = 0;
  Color32 shaded;
  bool solid = true, wrapsV = false;
  for (const Vertex& vertex : vertices) {
    const uint32_t before = std::exchange(given, std::bit_cast<uint32_t>(vertex.color));
    // The first vertex is shaded in any case, as its colour may be all zeros, just like the
    // initial `given`. In a gradient, equal vertex colours still differ by height.
    if (given != before || graded || &vertex == vertices.data()) {
      shaded = shade(vertex);
      solid &= shaded.a == 255;
    }
    const Vec2 uv = material ? vertex.uv * material->textureScale + material->textureOffset : vertex.uv;
    // Leaves 0.001 to spare at either end, so that rounding at 0 or 1 does not count as repeating.
    if (repeats) wrapsV |= std::abs(uv.y - 0.5f) > 0.501f;
    _list.vertices.push_back({transformed ? Vec3(_transform * Vec4(vertex.position, 1)) : vertex.position, uv, shaded});
  }
  // Apart from the loop above, so that the matrix stays in registers.
  const Mat4 toClip = _view.worldToClip;
  const std::span added = std::span(_list.vertices).last(vertices.size());
  _outside.resize(vertices.size());
  Vec2 low(1), high(-1);  // of what shows, in clip space
  bool behind = false;    // a corner lies behind the eye, where its triangles may reach anywhere
  std::array<Vec2, 4> corners{};
  for (size_t i = 0; i < added.size(); ++i) {
    const Vec4 clip = toClip * Vec4(added[i].position, 1);
    _outside[i] = SidesBeyond(clip);
    behind |= !(clip.w > 0);
    if (i < corners.size()) corners[i] = Vec2(clip) / clip.w;
    // Behind the eye the division would land on the wrong side, so such a corner is pushed to the
    // edge that it lies towards.
    const Vec2 at = clip.w > 0 ? glm::clamp(Vec2(clip) / clip.w, -1.f, 1.f) : Vec2(Sign(clip.x), Sign(clip.y));
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  const Vec2 reach = glm::max(high - low, 0.f) / 2.f * _view.pixelSize;

  Cover cover{.box = {low, high}};
  if (behind) {
    // Nothing tighter is certain here, so the run counts as covering the whole view and overlaps
    // whatever shows.
    cover.box = {Vec2(-1), Vec2(1)};
  } else if (added.size() == corners.size()) {
    cover.quad = corners;
  }
  Batch& batch = BatchFor(state, solid, reach.x * reach.y, cover);
  // One vertex that is not solid settles it for the whole batch.
  batch.solidColors &= solid;
  batch.wrapsV |= wrapsV;
  return &batch;
}

Batch& Painter::BatchFor(const DrawState& state, bool solid, float pixels, const Cover& cover) {
  // Plain colour that hides what lies behind it draws quicker without blending, in a call of its own if it is large:
  // the inside of a smoothed shape, say, apart from its rim.
  constexpr float kWorthACall = 0.05f;  // of the screen
  const bool plain = !state.texture && state.masks[0] == MaskUse::Unused && state.paintsMask < 0;
  const float screen = _view.pixelSize.x * _view.pixelSize.y;
  Batch* last = _list.batches.empty() ? nullptr : &_list.batches.back();
  // On a screen of 1000 by 1000 the limit is 50,000 pixels: a solid inside of 300 by 200 gets a
  // batch of its own after its rim, and so does a rim that follows such an inside.
  const bool parts =
      last && plain && last->solidColors != solid && (solid ? pixels : _solidPixels) > kWorthACall * screen;
  Batch* batch = last;
  if (!last || last->state != state || parts) {
    batch = plain ? nullptr : EarlierBatchFor(state, cover);
    if (!batch) {
      batch =
          &_list.batches.emplace_back(Batch{.state = state, .firstIndex = static_cast<uint32_t>(_list.indices.size())});
      _solidPixels = 0;
    }
  }
  // Counts for the newest batch alone, so a run that joins an earlier one must not add to it.
  if (batch == &_list.batches.back() && solid) _solidPixels += pixels;

  const auto index = static_cast<uint32_t>(batch - _list.batches.data());
  _covers.resize(_list.batches.size());
  std::vector<Cover>& covers = _covers[index];
  if (covers.size() < kCoversKept) {
    covers.push_back(cover);
  } else {
    // The last place turns into a box that grows with each further run. It may cover too much but
    // not too little, so it can only prevent a join.
    covers.back() = {.box = covers.back().box.Including(cover.box)};
  }
  _runs.push_back({index, static_cast<uint32_t>(_list.indices.size())});
  return *batch;
}

// Joining an earlier batch draws the run before all those after it, so it must overlap none of
// them. In A, B, A the second A joins the first only if it is clear of B. Overlapping the batch
// that it joins does no harm, as it still comes later within it.
Batch* Painter::EarlierBatchFor(const DrawState& state, const Cover& cover) {
  _covers.resize(_list.batches.size());
  const size_t oldest = _list.batches.size() > kBatchesLookedBack ? _list.batches.size() - kBatchesLookedBack : 0;
  for (size_t i = _list.batches.size(); i-- > oldest;) {
    Batch& batch = _list.batches[i];
    // The newest batch is not joined here, as BatchFor has just ruled it out, but its covers still
    // have to be checked.
    if (i + 1 < _list.batches.size() && batch.state == state) {
      _joinedEarlier = true;
      return &batch;
    }
    // A mask is painted over whatever was in its channel, so no run may move past the painting of one.
    if (batch.state.paintsMask >= 0 || batch.clearsMask) return nullptr;
    if (std::ranges::any_of(_covers[i], [&](const Cover& other) { return other.Overlaps(cover); })) return nullptr;
  }
  return nullptr;
}

void Painter::GatherIndices() {
  if (!_joinedEarlier) return;
  struct Span {
    uint32_t batch, first, count;
  };
  std::vector<Span> spans;
  spans.reserve(_runs.size());
  for (size_t i = 0; i < _runs.size(); ++i) {
    // A run ends where the next begins, and the last at the end of the list.
    const uint32_t end = i + 1 < _runs.size() ? _runs[i + 1].firstIndex : static_cast<uint32_t>(_list.indices.size());
    spans.push_back({_runs[i].batch, _runs[i].firstIndex, end - _runs[i].firstIndex});
  }
  // Must be stable, so that runs of one batch keep the order in which they were drawn.
  std::ranges::stable_sort(spans, {}, &Span::batch);
  std::vector<uint32_t> indices;
  indices.reserve(_list.indices.size());
  for (const Span& span : spans) {
    const auto from = _list.indices.begin() + span.first;
    indices.insert(indices.end(), from, from + span.count);
  }
  _list.indices = std::move(indices);
  uint32_t first = 0;
  for (Batch& batch : _list.batches) {
    // Rests on `indexCount` matching what the runs hold. Runs of 6 for A, B and A again give A 12
    // indices from 0 and B 6 from 12.
    batch.firstIndex = first;
    first += batch.indexCount;
  }
}

void Painter::NoteTexelsPerPixel(Batch& batch, uint32_t a, uint32_t b, uint32_t c) const {
  if (!batch.state.texture) return;
  const DrawVertex& corner = _list.vertices[b];
  const float span = _view.PixelSpan(corner.position);
  // Under perspective the nearest corner shows the texture most finely.
  const float nearest =
      std::min({span, _view.PixelSpan(_list.vertices[a].position), _view.PixelSpan(_list.vertices[c].position)});
  // Along the coarser side, as the driver chooses a mipmap by the coarser axis. A triangle that shows one point of
  // the texture samples the largest level there.
  float most = -1, least = std::numeric_limits<float>::infinity();
  for (uint32_t other : {a, c}) {
    const float texels = Length((_list.vertices[other].uv - corner.uv) * batch.state.texture->Size());
    const float distance = Distance(_list.vertices[other].position, corner.position);
    // A side of 100 units that shows 400 texels, with one unit to a pixel, has 4 texels to a pixel
    // and so counts as minified.
    batch.minified |= texels > kMostTexelsPerPixel * distance / span;
    if (distance > 0) {
      most = std::max(most, texels * nearest / distance);
      least = std::min(least, texels * nearest / distance);
    }
  }
  // If both sides have no length, nothing was measured, and the batch keeps what it had.
  if (most >= 0) batch.finest.Take({.coarser = most, .finer = least});
}

}  // namespace engine
