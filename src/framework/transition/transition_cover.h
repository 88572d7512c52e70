#pragma once

#include "engine/engine.h"

namespace framework {

// What the cover components of both scene loaders share: the picture and its camera, shown only during a load.
class TransitionCover : public engine::Component {
 protected:
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  engine::Ref<engine::Object> _group;
  engine::Ref<engine::Object> _camera;

 private:
  void SetShown(bool shown) {
    _group->SetActive(shown);
    _camera->SetActive(shown);
  }
};

}  // namespace framework
