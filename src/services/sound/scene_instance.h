#pragma once

#include "engine/scene/scene.h"

namespace Kivo::Common::Audio {

// The T that was used last if it is alive, else the first in the loaded scenes, else a new one on an object so named.
template <class T>
engine::Ref<T> SceneInstance(engine::Ref<T>& registered, const char* name) {
  if (!registered) registered = engine::Find<T>();
  if (!registered) registered = engine::CreateObject(name).Add<T>();
  return registered;
}

}  // namespace Kivo::Common::Audio
