/*
 * At each Move, adds the owner's x distance from its start to each layer's local position and
 * multiplies the sum by the layer's coefficient. The distance is counted from the start, not from
 * the last call.
 */
#include "engine/engine.h"

namespace Kivo::SelectionScene {

// Lets layers trail behind its own object, a step at each call of Move.
class ContentScroller final : public engine::Component {
 public:
  struct ContentData {
    static void Describe(engine::Type<ContentData>& type) {
      type.Field("_content", &ContentData::content, engine::Required)
          .Field("_lerpCoefficient", &ContentData::lerpCoefficient);
    }

    engine::Ref<engine::Object> content;
    float lerpCoefficient = 0;
  };

  static void Describe(engine::Type<ContentScroller>& type) {
    type.Field("contentDatas", &ContentScroller::contentDatas).Action("Move", &ContentScroller::Move);
  }

  void Move() {
    const engine::Vec3 way(Owner().Position().x - _initPositionX, 0, 0);
    // With a way of 10 and a coefficient of 0.5, a layer at 0 goes to 5, 7.5, 8.75 and on towards
    // 10; y and z are multiplied too.
    for (const auto& [content, coefficient] : contentDatas)
      content->SetLocalPosition((content->LocalPosition() + way) * coefficient);
  }

 private:
  void OnStart() override { _initPositionX = Owner().Position().x; }

  std::vector<ContentData> contentDatas;
  float _initPositionX = 0;
};
ENGINE_COMPONENT(ContentScroller);

}  // namespace Kivo::SelectionScene
