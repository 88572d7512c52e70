#pragma once

#include "engine/content/type.h"

namespace OrvelCore::UI {

// The type of every field that names a screen. Content writes it as screens.id('ParentGate').
class ScreenInternalID {
 public:
  static void Describe(engine::Type<ScreenInternalID>& type) {
    type.Field("_id", &ScreenInternalID::_id).Field("_name", &ScreenInternalID::_name);
  }

  int ID() const { return _id; }
  const std::string& Name() const { return _name; }

 private:
  int _id = 0;
  std::string _name;
};

using ScreenName = ScreenInternalID;

}  // namespace OrvelCore::UI
