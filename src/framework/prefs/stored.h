#pragma once

#include "framework/prefs/prefs.h"

namespace Prefs {

// One key of a shared container, with its kind and its default. Setting it saves.
template <class T>
struct Stored {
  std::string_view container;
  std::string_view key;
  T fallback{};

  T Get() const { return Shared(container).Get(key, fallback); }
  void Set(const T& value) const { Shared(container).SetAndSave(key, value); }
};

}  // namespace Prefs
