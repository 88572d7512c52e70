/*
 * Takes a snapshot of the pivot, anchors, size and position of a set of boxes, and writes it back
 * on request. SaveProperties has to run before RevertRects, which otherwise finds nothing to
 * restore. Reverting keeps the snapshot, so it can be repeated.
 */
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace OrvelCore::Utils::RectSaver {

// Remembers a layout, to put it back after something has moved it about.
class RectsPositionSaver final : public engine::Component {
 public:
  static void Describe(engine::Type<RectsPositionSaver>& type) {
    type.Field("rectTransforms", &RectsPositionSaver::rectTransforms)
        .Action("SaveProperties", &RectsPositionSaver::SaveProperties)
        .Action("RevertRects", &RectsPositionSaver::RevertRects);
  }

  void SaveProperties() {
    // Only the first entry is tested: if it is empty, the whole list is replaced by every box
    // found. The found list is kept, so later saves reuse it and don't pick up newer boxes while
    // its first entry lives.
    if (rectTransforms.empty() || !rectTransforms.front()) rectTransforms = engine::FindAll<engine::RectTransform>();
    canvasProperties.clear();
    for (const auto& box : rectTransforms) {
      if (!box) continue;
      canvasProperties.push_back(
          {box, box->Pivot(), box->AnchorMin(), box->AnchorMax(), box->SizeDelta(), box->AnchoredPosition()});
    }
  }

  void RevertRects() {
    for (const RectProperty& saved : canvasProperties) {
      // The box may have been destroyed since the save.
      if (!saved.box) continue;
      // Size delta and anchored position are measured against the anchors and pivot, so those are
      // restored first.
      saved.box->SetPivot(saved.pivot);
      saved.box->SetAnchors(saved.anchorMin, saved.anchorMax);
      saved.box->SetSizeDelta(saved.sizeDelta);
      saved.box->SetAnchoredPosition(saved.anchoredPosition);
    }
    engine::RebuildCanvases();
  }

 private:
  struct RectProperty {
    engine::Ref<engine::RectTransform> box;
    engine::Vec2 pivot, anchorMin, anchorMax, sizeDelta, anchoredPosition;
  };

  std::vector<engine::Ref<engine::RectTransform>> rectTransforms;  // every box there is, unless given
  std::vector<RectProperty> canvasProperties;
};
ENGINE_COMPONENT(RectsPositionSaver);

}  // namespace OrvelCore::Utils::RectSaver
