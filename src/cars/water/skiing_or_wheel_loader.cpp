// Dresses a set piece for the car that meets it: runners for a car on skis, wheels for the others.
#include <vector>

#include "cars/car/car_view.h"
#include "engine/engine.h"

namespace Roadvale {

class SkiingOrWheelLoader final : public engine::Component {
 public:
  struct Loader {
    static void Describe(engine::Type<Loader>& type) {
      type.Field("pullingContainer", &Loader::pullingContainer, engine::Required)
          .Field("wheel", &Loader::wheel)
          .Field("skiing", &Loader::skiing);
    }

    engine::Ref<engine::Object> pullingContainer;
    engine::Ref<engine::Object> wheel, skiing;  // templates
  };

  static void Describe(engine::Type<SkiingOrWheelLoader>& type) {
    type.Field("loadObjects", &SkiingOrWheelLoader::loadObjects);
  }

  std::vector<Loader> loadObjects;

 private:
  // Skis sit on the container's own scale, which the set piece's template gives it.
  static constexpr engine::Vec3 kSkisAt{0, 11, 0};
  static constexpr float kSkisTilt = 30, kSkisScale = 60;

  void OnStart() override {
    const bool skiing = CarView::instance && CarView::instance->isSkiingCar;
    for (const Loader& loader : loadObjects) {
      const engine::Ref<engine::Object>& model = skiing ? loader.skiing : loader.wheel;
      if (!model || !loader.pullingContainer) continue;
      const engine::Ref<engine::Object> copy =
          engine::Instantiate(*model, {.parent = loader.pullingContainer, .rotation = model->LocalRotation()});
      copy->SetLocalPosition(model->LocalPosition());
      copy->SetActive(true);  // the models are kept hidden in the set piece, and a copy of one is hidden too
      if (!skiing) continue;
      copy->SetLocalPosition(kSkisAt);
      copy->SetEuler({0, 0, kSkisTilt});
      copy->SetLocalScale(kSkisScale);
    }
  }
};
ENGINE_COMPONENT(SkiingOrWheelLoader);

}  // namespace Roadvale
