#pragma once

#include "engine/engine.h"

namespace Kivo::Common {

// Holds the language code that the older account service is told.
class LocaleManager final : public engine::Component {
 public:
  static constexpr std::string_view DEFAULT_LANGUAGE_CODE = "en";
  static inline engine::Ref<LocaleManager> instance;

  const std::string& LanguageCode() const { return currentLanguageCode; }
  void SetLanguageCode(std::string_view code);
  bool HasLanguage() const;  // whether one was ever stored

 private:
  void OnCreate() override { instance = this; }

  std::string currentLanguageCode{DEFAULT_LANGUAGE_CODE};
};

}  // namespace Kivo::Common
