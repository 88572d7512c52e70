#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

class Text : public Graphic, public IPreferredSize {
 public:
  static void Describe(Type<Text>& type);

  const std::string& Content() const { return _text; }
  // Drawn from left to right as given.
  void SetText(std::string text);
  // For a translation or what somebody typed: shaped, and turned round line by line where its script needs that.
  void SetReadingOrderText(std::string text);

  // In the object's own space, and always up to date.
  const TextLayout& Layout();
  std::optional<std::string> LinkAt(Vec2 screenPoint);

  float PreferredWidth() override;
  float PreferredHeight() override { return Layout().size.y; }
  void Draw(Painter& painter, Color tint) override;

  TextStyle style;
  std::optional<size_t> caret;  // drawn before the character with this index

 protected:
  // What is laid out in place of the content.
  virtual std::string ShownText() const { return _text; }
  virtual void OnLaidOut(const TextLayout&) {}

 private:
  struct Input {
    std::string text;
    TextStyle style;
    Rect box;
  };

  std::string _text;
  std::optional<Input> _laidOut;
  TextLayout _layout;
  std::optional<float> _unwrappedWidth;
};

// Shows a term in the Text of its object, in the current language.
class LocalizedText final : public Component {
 public:
  static void Describe(Type<LocalizedText>& type);

  const std::string& Term() const { return _term; }
  void SetTerm(std::string term);
  void Localize();

  bool localizeOnEnable = true;  // otherwise it waits for a term or a change of language

 private:
  void OnValidate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::string _term;
  std::string _shownLanguage;
};

}  // namespace engine
