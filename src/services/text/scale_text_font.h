#pragma once

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace OrvelCore::Utils::TextFix {

struct LanguagesForScale {
  static void Describe(engine::Type<LanguagesForScale>& type);

  std::string languageCode;  // may list several, as "he,ar"
  int fontScale = 0;         // the font size itself, not a factor
  float lineSpacing = 1;
};

// Gives a text its own size and line spacing per language, and turns right-to-left text round line by line.
class ScaleTextFont : public engine::Component {
 public:
  static void Describe(engine::Type<ScaleTextFont>& type);

  static int FixFontSize(int size);

  void ScaleFontSize();  // only if isSelfExecute
  void ForceScaleFontSize();
  void AddDefaultLocales();

  bool isSelfExecute = true;
  std::vector<LanguagesForScale> languagesForScale;  // the first match wins

 protected:
  virtual void FindText() {}

  engine::Ref<engine::Text> text;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { ScaleFontSize(); }
  void OnDisable() override;

  void RememberStartValues();
  void ApplyTable();
  void ShowRightToLeft();
  engine::Routine FixRTL(std::string newText);
  bool ShowsOwnWork() const;
  void Write(std::string shown);

  float startFontSize = 70;
  float startLineSpacing = 1;
  std::string lastLanguage;
  std::string lastText;  // `_source` as finished for `lastLanguage`; empty until then
  std::string _source;
  std::string _written;
  engine::RoutineHandle _pass;
};

}  // namespace OrvelCore::Utils::TextFix

// The same for the text on its own object.
class ScaleTextFont final : public OrvelCore::Utils::TextFix::ScaleTextFont {
 private:
  void FindText() override;
};
