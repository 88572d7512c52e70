/*
 * Paints the scenes' renderers in two stages. It first walks the object trees and gathers what
 * shows into levels, one for the top and one inside each sorting group, along with the masks found
 * there. Then it sorts each level and paints it, going into a group at the group's own place. The
 * masks now in force are remembered between renderers, so they are repainted only when they
 * change.
 */
#include "engine/render/scene_painting.h"

#include <memory>
#include <tuple>

#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using Masks = std::vector<const SpriteMask*>;

// What is sorted together: the top of the scenes, or the inside of a sorting group.
struct Level {
  struct Entry {
    std::tuple<SortingLayer, int, float> place;
    Sorted* sorted;
    std::unique_ptr<Level> group;  // none for a renderer
  };

  void Add(Sorted& sorted, float depth, std::unique_ptr<Level> group = nullptr) {
    // Places sort upwards, so the negated depth puts the farther one first: z = 5 gives -5 and is
    // painted before z = 1, which gives -1.
    entries.push_back({{sorted.sortingLayer, sorted.sortingOrder, -depth}, &sorted, std::move(group)});
  }

  std::vector<Entry> entries;
  Masks masks;
};

template <class T>
T* As(Component* component) {
  // Matches the exact type only: a class derived from T gives null. The component itself must not
  // be null.
  return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;  // quicker than a dynamic_cast
}

class ScenePainter {
 public:
  ScenePainter(Painter& painter, LayerMask layers, bool overlays)
      : _painter(painter), _layers(layers), _overlays(overlays) {}

  void PaintAll(std::span<const Ref<Object>> only) {
    Level top;
    if (only.empty()) {
      for (const Ref<Object>& root : RootObjects()) Gather(*root, top);
    } else {
      for (const Ref<Object>& root : only) {
        if (root) Gather(*root, top);
      }
    }
    PaintLevel(top, {});
    // Pops the mask that the last renderer may have left in force.
    UseMasks({}, MaskInteraction::None);
  }

 private:
  void Gather(const Object& object, Level& level) {
    if (!object.IsActive()) return;
    for (Component* component : object.Components()) {
      SortingGroup* group = As<SortingGroup>(component);
      if (!group || !group->IsActiveAndEnabled()) continue;
      auto inner = std::make_unique<Level>();
      // The group takes in the object's own components and its whole subtree, and holds a single
      // place in the outer level. Calling Gather here instead would find the same group again and
      // never end.
      GatherContents(object, *inner);
      // A group without anything to paint is dropped, and its masks with it, since they reach only
      // entries of their own level and below.
      if (!inner->entries.empty()) level.Add(*group, object.Position().z, std::move(inner));
      return;
    }
    GatherContents(object, level);
  }

  void GatherContents(const Object& object, Level& level) {
    for (Component* component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (auto* renderer = dynamic_cast<Renderer*>(component)) {
        if (Shows(*renderer)) level.Add(*renderer, renderer->Depth());
      } else if (const SpriteMask* mask = As<SpriteMask>(component)) {
        // A mask out of view covers nothing in the picture, so leaving it out changes nothing:
        // what shows inside it stays hidden, what shows outside it stays whole.
        if (_painter.CurrentView().Sees(mask->WorldBounds(), object.Position().z)) level.masks.push_back(mask);
      }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), level);
  }

  bool Shows(const Renderer& renderer) const {
    // Each pass takes one kind: the world pass turns overlays away, and the overlay pass takes
    // them without looking at layers or the view.
    if (renderer.IsOverlay() || _overlays) return renderer.IsOverlay() && _overlays;
    return _layers.Contains(renderer.Owner().Layer()) &&
           _painter.CurrentView().Sees(renderer.WorldBounds(), renderer.Depth());
  }

  void PaintLevel(Level& level, const Masks& outerMasks) {
    // Stable, so that equal places keep the order of gathering, a parent before its children.
    // Otherwise they could swap from frame to frame.
    std::ranges::stable_sort(level.entries, {}, &Level::Entry::place);
    for (const Level::Entry& entry : level.entries) {
      // Masks from outside that reach a group apply to all in it, joined by those of this level
      // that reach the entry. Being a lambda, it costs nothing for renderers that ignore masks.
      const auto masks = [&] {
        Masks reaching = outerMasks;
        std::ranges::copy_if(level.masks, std::back_inserter(reaching),
                             [&](const SpriteMask* mask) { return mask->Reaches(*entry.sorted); });
        return reaching;
      };
      if (entry.group) {
        PaintLevel(*entry.group, masks());
      } else {
        // Entries without a group are added only by GatherContents, and only for renderers, so the
        // cast holds.
        auto& renderer = static_cast<Renderer&>(*entry.sorted);
        PaintRenderer(renderer, renderer.maskInteraction == MaskInteraction::None ? Masks() : masks());
      }
    }
  }

  void PaintRenderer(Renderer& renderer, const Masks& masks) {
    // Without a mask there is no inside to show. A renderer that shows outside masks is drawn
    // whole instead.
    if (masks.empty() && renderer.maskInteraction == MaskInteraction::VisibleInsideMask) return;
    UseMasks(masks, renderer.maskInteraction);
    // Comes after the masks, whose drawing may set a transform, as may the renderer before.
    _painter.ResetTransform();
    Guarded(&renderer, [&] { renderer.Draw(_painter); });
  }

  // Neighbours under the same masks share one painting of them.
  void UseMasks(const Masks& masks, MaskInteraction interaction) {
    if (masks == _masks && interaction == _interaction) return;
    // The old mask goes before the new one begins, so this class holds one mask level at most,
    // however many masks are painted together into it.
    if (!_masks.empty()) _painter.PopMask();
    _masks = masks;
    _interaction = interaction;
    if (masks.empty()) return;
    _painter.BeginMask();
    for (const SpriteMask* mask : masks) mask->Draw(_painter);
    _painter.EndMask(interaction == MaskInteraction::VisibleInsideMask ? MaskSide::Inside : MaskSide::Outside);
  }

  Painter& _painter;
  LayerMask _layers;
  bool _overlays;
  Masks _masks;
  MaskInteraction _interaction = MaskInteraction::None;
};

}  // namespace

void PaintWorld(Painter& painter, LayerMask layers, std::span<const Ref<Object>> only) {
  ScenePainter(painter, layers, false).PaintAll(only);
}

void PaintOverlays(Painter& painter) { ScenePainter(painter, LayerMask::All(), true).PaintAll({}); }

}  // namespace engine
