/*
 * Edits one line of text: a click takes the keyboard, each frame feeds the typed keys into the
 * text, and Show puts the part that fits into the label. The field that has the keyboard is held
 * in one shared service, so focusing a field ends the edit in the previous one. Caret and first
 * shown letter are counted in decoded letters, and changes to text or focus go through Show, which
 * brings both back into range.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kHiddenLetter = U'•';
constexpr float kBlinkPeriod = 1;  // seconds

struct Keyboard {
  Ref<InputField> holder;
};

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Base<Control>()
      .Field("text", &InputField::_text)
      .Field("contentType", &InputField::_contentType)
      .Field("label", &InputField::_label, Required)
      .Field("placeholder", &InputField::_placeholder)
      .Field("focusLook", &InputField::_focusLook)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Action("Focus", &InputField::Focus);
}

void InputField::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  // Counts letters, not bytes: an é takes two bytes in UTF-8 but moves the caret by one.
  _caret = DecodeUtf8(_text).size();
  Show();
  onValueChanged.Dispatch();
}

void InputField::SetContentType(InputContent contentType) {
  _contentType = contentType;
  Show();
}

void InputField::Focus() {
  if (_focused) return;
  // The previous field must end its edit before text input is asked for below, as its EndEdit
  // turns text input off.
  if (const Ref<InputField> previous = std::exchange(Service<Keyboard>().holder, this)) previous->EndEdit();
  _focused = true;
  _caret = DecodeUtf8(_text).size();
  SetTextInputWanted(true);
  Show();
}

void InputField::EndEdit() {
  if (!std::exchange(_focused, false)) return;
  SetTextInputWanted(false);
  if (_label) Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEdit();
}

void InputField::OnClick(const PointerEvent& pointer) {
  const size_t first = _firstShown;
  // Measured before Focus, which moves the caret to the end and may slide the text. With 3 letters
  // hidden on the left, a tap at place 2 in the label puts the caret at 5.
  const size_t tapped = _label->Layout().CaretAt(_label->Box().ScreenToLocal(pointer.position));
  Focus();
  _firstShown = first;  // the letters stay under the finger
  _caret = first + tapped;
  Show();
}

void InputField::OnFrame() {
  if (!_focused) return;
  const bool tappedElsewhere = std::ranges::any_of(Touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !Box().ContainsScreenPoint(touch.position);
  });
  if (!IsInteractable() || tappedElsewhere) return EndEdit();
  if (!TypedText().empty()) Enter(DecodeUtf8(TypedText()));
  // Focus is read again because Enter may have ended the edit. Show restarts the period, so the
  // caret is lit for the half second after a key and dark for the next.
  const bool lit = _focused && Repeat(RealTime() - _caretTime, kBlinkPeriod) < kBlinkPeriod / 2;
  _label->caret = lit ? std::optional(_caret - _firstShown) : std::nullopt;
}

void InputField::Enter(std::u32string_view keys) {
  const size_t enter = keys.find(U'\n');
  std::u32string letters = DecodeUtf8(_text);
  _caret = std::min(_caret, letters.size());
  for (const char32_t key : keys.substr(0, enter)) {
    // A backspace never gets inserted, even at the start of the text, since Accepts refuses
    // everything below a space.
    if (key == U'\b' && _caret > 0) letters.erase(--_caret, 1);
    if (Accepts(key, letters.size())) letters.insert(_caret++, 1, key);
  }
  const std::string before = std::exchange(_text, EncodeUtf8(letters));
  Show();
  // Compares the whole text, because a letter and a backspace in the same frame can cancel out.
  if (_text != before) onValueChanged.Dispatch();
  if (enter != std::u32string_view::npos) EndEdit();
}

bool InputField::Accepts(char32_t key, size_t length) const {
  if (key < U' ' || (key == U' ' && _contentType == InputContent::Email)) return false;
  return characterLimit <= 0 || length < static_cast<size_t>(characterLimit);
}

void InputField::Show() {
  std::u32string letters = DecodeUtf8(_text);
  if (_contentType == InputContent::Password) letters.assign(letters.size(), kHiddenLetter);
  _caret = std::min(_caret, letters.size());

  const auto fits = [&](size_t first, size_t end) {
    float ems = 0;
    for (size_t i = first; i < end; ++i) ems += Service<Fonts>().Advance(letters[i]);
    return ems * _label->style.size <= _label->Box().Size().x;
  };
  // Slides back while the tail still fits, then forward until the caret fits. With room for 5
  // equal letters and the caret after the 8th, the first shown is 3; erasing the last letter
  // brings it back to 2.
  _firstShown = _focused ? std::min(_firstShown, _caret) : 0;
  while (_firstShown > 0 && fits(_firstShown - 1, letters.size())) --_firstShown;
  while (_focused && _firstShown < _caret && !fits(_firstShown, _caret)) ++_firstShown;
  size_t end = _firstShown;
  while (end < letters.size() && fits(_firstShown, end + 1)) ++end;

  // The widths above were summed for plain letters on one line at the style's own size, so the
  // label must not wrap, read tags or resize.
  _label->style.wrap = _label->style.richText = _label->style.bestFit = false;
  _label->SetReadingOrderText(EncodeUtf8(letters.substr(_firstShown, end - _firstShown)));
  _label->caret.reset();
  _caretTime = RealTime();
  if (_placeholder) _placeholder->SetActive(letters.empty());
  if (_focusLook) _focusLook->SetActive(_focused);
}

ENGINE_COMPONENT(InputField);

}  // namespace engine
