/*
 * Checks a requested language code against the engine's languages and keeps either it or the
 * default; nothing here writes the "language" preference that HasLanguage looks for.
 */
#include "framework/startup/locale_manager.h"

#include "engine/text/localization.h"
#include "framework/prefs/prefs.h"

namespace Kivo::Common {

ENGINE_COMPONENT(LocaleManager);

void LocaleManager::SetLanguageCode(std::string_view code) {
  const bool supported = engine::HasLanguage(code);
  if (!supported) engine::LogError("Not supported language {}, set default language (en)", code);
  currentLanguageCode = supported ? code : DEFAULT_LANGUAGE_CODE;
}

bool LocaleManager::HasLanguage() const { return Prefs::Defaults().HasKey("language"); }

}  // namespace Kivo::Common
