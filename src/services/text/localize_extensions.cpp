/*
 * Translates a term, then shapes it only when the current language reads right to left; other
 * translations come back just as they were looked up.
 */
#include "services/text/localize_extensions.h"

#include "engine/text/localization.h"
#include "engine/text/shaping.h"

namespace Kivo::Utils::Extensions::LocalizeExtensions {

std::string GetTermTranslation(std::string_view term) {
  const std::string translation = engine::Translate(term);
  return engine::CurrentLanguage().rightToLeft ? engine::ShapeForDisplay(translation) : translation;
}

}  // namespace Kivo::Utils::Extensions::LocalizeExtensions
