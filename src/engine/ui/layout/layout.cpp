/*
 * Lays out a tree of boxes in one recursive walk. On the way down a box is placed and its group
 * sizes the children; on the way back up the fitter resizes the box and the group then positions
 * the children. A group also tells the fitter its preferred size, taken from the extent that the
 * concrete group measures.
 */
#include "engine/ui/layout/layout.h"

namespace engine {

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Field("width", &SizeFitter::width).Field("height", &SizeFitter::height);
}

void SizeFitter::Fit() {
  const Ref<IPreferredSize> content = Get<IPreferredSize>();
  if (!content) return;
  // Width comes first, because the preferred height is that for the width the box has by then.
  if (width) Box().SetSize({content->PreferredWidth(), Box().Size().y});
  if (height) Box().SetSize({Box().Size().x, content->PreferredHeight()});
}

ENGINE_COMPONENT(SizeFitter);

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

std::vector<Ref<RectTransform>> LayoutGroup::Items() const {
  std::vector<Ref<RectTransform>> items;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    const Object& child = Owner().Child(i);
    if (const Ref<RectTransform> box = child.Get<RectTransform>(); box && child.IsActiveSelf()) items.push_back(box);
  }
  return items;
}

Rect LayoutGroup::Inside() const {
  const Rect box = Box().LocalRect();
  return {box.min + padding, box.max - padding};
}

Rect LayoutGroup::AlignedBlock() const {
  const Rect inside = Inside();
  const Vec2 extent = Extent();
  // With 100 units inside, an extent of 60 and an alignment point of 0.5, the block starts 20 in.
  return Rect::FromSize(inside.min + (inside.Size() - extent) * AlignmentPoint(alignment), extent);
}

void LayoutGroup::PutCorner(RectTransform& item, Vec2 bottomLeft) {
  // A rect whose minimum is (-50, -20) needs position (60, 30) to put its corner at (10, 10).
  const Vec2 position = bottomLeft - item.LocalRect().min;
  if (position != Vec2(item.Owner().LocalPosition())) item.Owner().SetLocalPosition(position);
}

void RebuildLayout(Object& root) {
  const Ref<RectTransform> box = root.Get<RectTransform>();
  const Ref<LayoutGroup> group = box ? root.Get<LayoutGroup>() : nullptr;
  const Ref<SizeFitter> fitter = box ? root.Get<SizeFitter>() : nullptr;

  // Widths flow down the tree, so that texts can wrap; heights then flow back up.
  if (box) box->Place();
  if (group && group->IsEnabled()) group->SizeChildren();
  for (int i = 0; i < root.ChildCount(); ++i) {
    if (root.Child(i).IsActiveSelf()) RebuildLayout(root.Child(i));
  }
  if (fitter && fitter->IsEnabled()) fitter->Fit();
  if (group && group->IsEnabled()) group->PlaceChildren();
}

}  // namespace engine
