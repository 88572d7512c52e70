/*
 * Draws a system's live particles as textured quads and works out the rectangle that bounds them.
 * Draw turns the sprites into stamps and the curves over life into a table, then writes four
 * vertices for each particle into a shared buffer, which goes to the painter when the texture
 * changes, when the buffer is full and at the end. WorldBounds relies on the extent and largest
 * size that emission and motion keep up to date.
 */
#include "engine/core/service.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/quick_sine.h"

namespace engine {
namespace {

// A sprite with its longer side scaled to 1; without a sprite, a plain square.
struct Stamp {
  Stamp() = default;
  explicit Stamp(const Sprite& sprite) : texture(&sprite.GetTexture()), uv(sprite.Uv()) {
    // Dividing by the longer side lets the particle's size alone set the scale: a centred sprite
    // of 2 by 1 gets an area from (-0.5, -0.25) to (0.5, 0.25).
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    area = {sprite.Bounds().min / side, sprite.Bounds().max / side};
  }

  const Texture* texture = nullptr;
  Rect uv{{0, 0}, {1, 1}};
  Rect area{{-0.5f, -0.5f}, {0.5f, 0.5f}};
};

// The curves over life, sampled once for each picture instead of once for each particle.
class LifeTable final {
 public:
  struct Entry {
    Color color;
    float size;
  };

  explicit LifeTable(const ParticleSettings& settings) {
    for (int i = 0; i <= kSpans; ++i) {
      const float age = static_cast<float>(i) / kSpans;
      const float size = settings.sizeOverLife.keys.empty() ? 1 : settings.sizeOverLife.Evaluate(age);
      _entries[i] = {settings.colorOverLife.Evaluate(age), size};
    }
  }

  // Blends the two nearest samples; age must lie within 0 to 1. An age of 0.51 falls at 16.32, so
  // it goes 0.32 of the way from entry 16 to 17, while 1 is held to span 31 and lands on the last
  // entry.
  Entry At(float age) const {
    const int index = std::min(static_cast<int>(age * kSpans), kSpans - 1);
    const float along = age * kSpans - static_cast<float>(index);
    const Entry &from = _entries[index], &to = _entries[index + 1];
    return {from.color + (to.color - from.color) * along, from.size + (to.size - from.size) * along};
  }

 private:
  static constexpr int kSpans = 32;

  std::array<Entry, kSpans + 1> _entries;
};

// Shared by all systems, so that drawing allocates nothing once they have grown.
struct Scratch {
  std::vector<Stamp> stamps;
  std::array<Vertex, 1024> vertices;
};

void FillQuad(Vertex* quad, const Stamp& stamp, Vec3 centre, Vec2 right, Vec2 up, Color32 color) {
  const auto corner = [&](float x, float y) { return centre + Vec3(right * x + up * y, 0); };
  const Rect &area = stamp.area, &uv = stamp.uv;
  quad[0] = {corner(area.min.x, area.min.y), uv.min, color};
  quad[1] = {corner(area.max.x, area.min.y), {uv.max.x, uv.min.y}, color};
  quad[2] = {corner(area.max.x, area.max.y), uv.max, color};
  quad[3] = {corner(area.min.x, area.max.y), {uv.min.x, uv.max.y}, color};
}

}  // namespace

void ParticleSystem::Draw(Painter& painter) {
  if (_particles.empty()) return;
  auto& [stamps, vertices] = Service<Scratch>();
  stamps.clear();
  for (const Asset<Sprite>& sprite : sprites) {
    if (sprite) stamps.emplace_back(*sprite);
  }
  if (stamps.empty()) stamps.emplace_back();
  if (space == ParticleSpace::Local) painter.SetTransform(Owner().WorldMatrix());

  Paint paint{stamps.front().texture, material.Get(), color, additive};
  std::size_t filled = 0;
  const auto flush = [&] { painter.Quads(paint, {vertices.data(), std::exchange(filled, 0)}); };
  const LifeTable life(*this);
  // The small cut keeps a draw of exactly 1 inside the list: with 3 stamps it gives 2.999, hence
  // index 2.
  const auto stampCount = static_cast<float>(stamps.size()) - 0.001f;
  for (const Particle& particle : _particles) {
    // Callers can write to particles, so the age is clamped before it indexes the table; the
    // comparison also turns NaN into 0.
    const float age = particle.Age() > 0 ? std::min(particle.Age(), 1.f) : 0;
    const Stamp& stamp = stamps[static_cast<int>(particle.luck.x * stampCount)];
    // The waiting quads belong to the old texture, so they must go out before paint.texture
    // changes.
    if (stamp.texture != paint.texture || filled == vertices.size()) flush();
    paint.texture = stamp.texture;

    const float turns = particle.rotation / 360;
    const bool aligned = alignToMotion && particle.velocity != Vec2(0);
    const Vec2 heading = aligned ? glm::normalize(particle.velocity) : Vec2(QuickCosine(turns), QuickSine(turns));
    const LifeTable::Entry look = life.At(age);
    const Vec2 right = heading * (particle.size * look.size);
    // Swings between 1 and -1, which narrows the quad, flips it and opens it again; luck.y keeps
    // the particles out of step.
    const float facing = flutter == 0 ? 1 : QuickCosine(particle.remainingLifetime * flutter + particle.luck.y);
    FillQuad(&vertices[filled], stamp, particle.position, right, Vec2(-right.y, right.x) * facing,
             ToColor32(particle.color * look.color));
    filled += 4;
  }
  flush();
}

Rect ParticleSystem::WorldBounds() const {
  if (_particles.empty()) return Rect::Around(Owner().Position2D(), Vec2(0));
  float growth = 1;
  for (const Curve::Key& key : sizeOverLife.keys) growth = std::max(growth, key.value);
  // _largestSize holds sizes at birth, so the highest key enlarges it. Growth starts at 1, so
  // lower keys never shrink the bounds.
  const Vec2 reach(_largestSize * growth);
  const Rect bounds{_extent.min - reach, _extent.max + reach};
  return space == ParticleSpace::Local ? Transformed(bounds, Owner().WorldMatrix()) : bounds;
}

}  // namespace engine
