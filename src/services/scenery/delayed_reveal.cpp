#include "engine/engine.h"

// Once, and after a wait, brings another object to this one's place and shows it.
class EnableObjectsWithtime final : public engine::Component {
 public:
  static void Describe(engine::Type<EnableObjectsWithtime>& type) {
    type.Field("_object", &EnableObjectsWithtime::_object, engine::Required)
        .Field("_secondsToWait", &EnableObjectsWithtime::_secondsToWait)
        .Action("EnableObject", &EnableObjectsWithtime::EnableObject);
  }

  void EnableObject() {
    if (std::exchange(_played, true)) return;
    CallAfter("Show", _secondsToWait, [this] {
      _object->SetActive(true);
      _object->SetPosition(Owner().Position());
    });
  }

 private:
  engine::Ref<engine::Object> _object;
  float _secondsToWait = 0;
  bool _played = false;
};
ENGINE_COMPONENT(EnableObjectsWithtime);
