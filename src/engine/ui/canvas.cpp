/*
 * Keeps a shared list of the enabled canvases, fits the outermost ones to the screen or a camera's
 * picture, and draws and hit-tests the object tree under each. Enabling a canvas adds it to the
 * list and rebuilds it at once; RebuildCanvases goes through the list again, and CanvasesFromFront
 * sorts a copy of it. Drawing visits parents before children and hit testing goes the opposite
 * way, so the graphic painted last is found first. Both walks stop at a nested canvas, which asks
 * its own ancestors for what they impose.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

struct EnabledCanvases {
  std::vector<Ref<Canvas>> list;
};

template <class T>
T* Enabled(const Object& object) {
  T* component = object.Get<T>().Get();
  return component && component->IsEnabled() ? component : nullptr;
}

// A canvas further in looks after its own part of the tree.
bool BelongsToOuterCanvas(const Object& child) { return child.IsActive() && !child.Get<Canvas>(); }

// What an object's ancestors do to its picture.
struct Look {
  Color tint;
  Mat4 squash{1};  // in world space; only the picture of a pressed control shrinks, never its target
};

void Apply(const Object& object, Look& look) {
  if (const auto* group = Enabled<CanvasGroup>(object)) look.tint.a *= Clamp01(group->alpha);
  if (const auto* control = Enabled<Control>(object)) {
    const Vec3 middle = object.ToWorld({control->Box().LocalRect().Center(), 0});
    // Scales about the control's middle: with the middle at x = 100 and a shown scale of 0.9, a
    // point at 110 is drawn at 109.
    look.squash = glm::translate(glm::scale(glm::translate(look.squash, middle), Vec3(control->ShownScale())), -middle);
    look.tint = look.tint * control->ShownTint();
  }
}

void DrawTree(const Object& object, Painter& painter, Look look) {
  Apply(object, look);
  // Leaves before any mask or clip is pushed, so pushes and pops stay paired. The whole subtree is
  // skipped, since multiplying can't win back an alpha of 0.
  if (look.tint.a <= 0) return;

  auto* graphic = Enabled<Graphic>(object);
  const auto* mask = Enabled<UiMask>(object);
  const bool shaped = mask && mask->useGraphic && graphic;
  painter.SetTransform(look.squash * object.WorldMatrix());
  if (graphic && (!mask || mask->showGraphic)) graphic->Draw(painter, look.tint);
  if (shaped) {
    painter.BeginMask();
    // White keeps the tint out of the mask, so a faded or disabled look doesn't carry over into
    // its shape.
    graphic->Draw(painter, Color::White());
    painter.EndMask();
  } else if (mask) {
    painter.PushClip(mask->Box().LocalRect());
  }

  for (int i = 0; i < object.ChildCount(); ++i) {
    if (BelongsToOuterCanvas(object.Child(i))) DrawTree(object.Child(i), painter, look);
  }

  if (shaped) {
    painter.PopMask();
  } else if (mask) {
    painter.PopClip();
  }
}

// A true result shuts out the whole subtree, not just this object. A mask counts by its box alone,
// whatever the shape of its graphic.
bool KeepsFingersOut(const Object& object, Vec2 screenPoint) {
  const auto* group = Enabled<CanvasGroup>(object);
  const auto* mask = Enabled<UiMask>(object);
  return (group && !group->blocksTouches) || (mask && !mask->Box().ContainsScreenPoint(screenPoint));
}

Graphic* TopmostAt(const Object& object, Vec2 screenPoint) {
  if (KeepsFingersOut(object, screenPoint)) return nullptr;
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    if (!BelongsToOuterCanvas(object.Child(i))) continue;
    if (Graphic* hit = TopmostAt(object.Child(i), screenPoint)) return hit;
  }
  auto* graphic = Enabled<Graphic>(object);
  return graphic && graphic->tappable && graphic->Box().ContainsScreenPoint(screenPoint) ? graphic : nullptr;
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Renderer>()
      .StepOrder(kEngineStepOrder + 1)  // after the cameras
      .Field("space", &Canvas::space)
      .Field("camera", &Canvas::camera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("scaling", &Canvas::scaling)
      .Field("referenceSize", &Canvas::referenceSize);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Service<EnabledCanvases>().list.emplace_back(this);
  Rebuild();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  std::erase(Service<EnabledCanvases>().list, Ref(this));
}

const Canvas& Canvas::Outermost() const {
  // Inactive canvases count too; otherwise a nested one would take itself for the outermost while
  // the outer is inactive, and fit itself to the screen.
  const Ref<Canvas> outer =
      Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>(Search::IncludeInactive) : nullptr;
  return outer ? outer->Outermost() : *this;
}

float Canvas::ScaleFactor() const {
  const Canvas& outermost = Outermost();
  if (outermost.space == CanvasSpace::World) return 1;
  const Vec2 ratio = ScreenSize() / glm::max(outermost.referenceSize, Vec2(1));
  switch (outermost.scaling) {
    // A 1080 by 1920 screen with a 1440 by 1080 reference gives ratios of 0.75 and 1.78. The
    // smaller one makes the canvas 1440 by 2560 units, so the reference fits on both axes.
    case CanvasScaling::Expand: return std::min(ratio.x, ratio.y);
    case CanvasScaling::MatchWidth: return ratio.x;
    case CanvasScaling::MatchHeight: return ratio.y;
    case CanvasScaling::Pixels: break;
  }
  return 1;
}

Ref<Camera> Canvas::ViewCamera() const {
  const Canvas& outermost = Outermost();
  if (outermost.space == CanvasSpace::Overlay) return {};
  return outermost.camera ? outermost.camera : Camera::Main();
}

Ray Canvas::ScreenRay(Vec2 screenPoint) const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->ScreenRay(screenPoint) : Ray{.origin = {screenPoint, 0}};
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->WorldToScreen(worldPoint) : worldPoint;
}

void Canvas::Rebuild() {
  if (&Outermost() == this && space != CanvasSpace::World) FitScreen();
  RebuildLayout(Owner());
}

void Canvas::FitScreen() {
  Vec3 middle(ScreenSize() / 2.f, 0);
  float height = ScreenSize().y;
  if (const Ref<Camera> view = ViewCamera()) {
    middle = view->ViewportToWorld({0.5f, 0.5f, planeDistance});
    height = 2 * view->HalfHeightAt(planeDistance);
    if (Owner().Rotation() != view->Owner().Rotation()) Owner().SetRotation(view->Owner().Rotation());
  }
  const Vec2 size = ScreenSize() / ScaleFactor();
  // Turns units into the height to fill: 2560 units on an overlay 1920 pixels high give 0.75, and
  // for a camera that sees 10 world units about 0.0039. The parent's scale is divided out because
  // the result is set as a local scale.
  const Vec3 scale = Vec3(height / size.y) / (Owner().Parent() ? Owner().Parent()->Scale() : Vec3(1));
  // Writing an unchanged pose would still teleport every body under the canvas.
  if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
  if (Owner().Position() != middle) Owner().SetPosition(middle);
  Owner().GetOrAdd<RectTransform>().SetSize(size);
}

Ref<Graphic> Canvas::GraphicAt(Vec2 screenPoint) const {
  // The outer canvas's walk stops at this one, so the groups and masks above it have to be asked
  // here.
  for (Ref<Object> outer = Owner().Parent(); outer; outer = outer->Parent()) {
    if (KeepsFingersOut(*outer, screenPoint)) return {};
  }
  return TopmostAt(Owner(), screenPoint);
}

void Canvas::Draw(Painter& painter) {
  Look look;
  for (Ref<Object> outer = Owner().Parent(); outer; outer = outer->Parent()) Apply(*outer, look);
  DrawTree(Owner(), painter, look);
}

Rect Canvas::WorldBounds() const {
  Rect bounds = Rect::Around(Owner().Position(), Vec2(0));
  for (const Ref<Graphic>& graphic : Owner().GetAllInChildren<Graphic>()) {
    bounds = bounds.Including(Transformed(graphic->Box().LocalRect(), graphic->Owner().WorldMatrix()));
  }
  return bounds;
}

ENGINE_COMPONENT(Canvas);

std::vector<Ref<Canvas>> CanvasesFromFront() {
  const std::vector<Ref<Canvas>>& enabled = Service<EnabledCanvases>().list;
  // Reversed first, because the stable sort keeps the order of equals: of two canvases with the
  // same keys, the one enabled later comes out in front.
  std::vector<Ref<Canvas>> canvases(enabled.rbegin(), enabled.rend());
  std::ranges::stable_sort(canvases, std::greater(), [](const Ref<Canvas>& canvas) {
    return std::tuple(canvas->IsOverlay(), canvas->sortingLayer, canvas->sortingOrder);
  });
  return canvases;
}

void RebuildCanvases() {
  // Works on a copy, so that a canvas enabled or disabled during a rebuild can't upset the loop.
  // The check below passes over references that have become empty meanwhile.
  for (const Ref<Canvas>& canvas : std::vector(Service<EnabledCanvases>().list)) {
    if (canvas) Guarded(canvas.Get(), [&] { canvas->Rebuild(); });
  }
}

}  // namespace engine
