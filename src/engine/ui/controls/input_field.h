#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace engine {

enum class InputContent { Standard, Email, Password };

// One line to type in. A tap gives it the keyboard and places the caret; enter or a press elsewhere ends the edit.
class InputField final : public Control {
 public:
  static void Describe(Type<InputField>& type);

  const std::string& Content() const { return _text; }
  void SetText(std::string text);
  InputContent ContentType() const { return _contentType; }
  void SetContentType(InputContent contentType);
  Text& Label() const { return *_label; }

  bool IsFocused() const { return _focused; }
  void Focus();
  void EndEdit();

  int characterLimit = 0;  // 0: none
  ActionEvent onValueChanged;

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void OnFrame() override;
  void OnClick(const PointerEvent& pointer) override;

  void Enter(std::u32string_view keys);
  bool Accepts(char32_t key, size_t length) const;
  void Show();

  std::string _text;
  InputContent _contentType = InputContent::Standard;
  Ref<Text> _label;
  Ref<Object> _placeholder;  // active while there is no text
  Ref<Object> _focusLook;    // active while it has the keyboard
  bool _focused = false;
  size_t _caret = 0;
  size_t _firstShown = 0;  // a long text slides to keep the caret in sight
  float _caretTime = 0;
};

}  // namespace engine
