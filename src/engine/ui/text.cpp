/*
 * Lays out strings, draws them glyph by glyph and keeps translated ones in step with the language.
 * Links, preferred sizes and drawing all go through Layout, which works again only when its inputs
 * have changed. LocalizedText translates its term and hands the result to the Text on the same
 * object; while enabled it listens for the news that texts are stale.
 */
#include "engine/ui/text.h"

#include "engine/core/service.h"
#include "engine/render/painter.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/localization.h"

namespace engine {
namespace {

// In ems.
constexpr float kStroke = 0.06f;
constexpr float kUnderlineDrop = 0.2f;
constexpr Color kLinkColor{0.12f, 0.52f, 0.78f};

}  // namespace

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>().Field("text", &Text::_text).Field("style", &Text::style).Action("SetText", &Text::SetText);
}

// Nothing is laid out here. The next call of Layout notices the new content, or the flag, which is
// part of the style it compares.
void Text::SetText(std::string text) {
  _text = std::move(text);
  style.readingOrder = false;
}

void Text::SetReadingOrderText(std::string text) {
  _text = std::move(text);
  style.readingOrder = true;
}

// Compares the inputs instead of relying on a mark set by the setters, because style is public and
// the box can change from outside. Only _text, style and box count: a ShownText that changes for
// another reason does not lead to a new layout.
const TextLayout& Text::Layout() {
  const Rect box = Box().LocalRect();
  if (!_laidOut || _laidOut->text != _text || _laidOut->style != style || _laidOut->box != box) {
    _laidOut = {_text, style, box};
    _layout = LayOutText(ShownText(), style, box);
    _unwrappedWidth.reset();
    OnLaidOut(_layout);
  }
  return _layout;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) { return Layout().LinkAt(Box().ScreenToLocal(screenPoint)); }

float Text::PreferredWidth() {
  // Must come first, since it drops a width that was measured for older content.
  Layout();
  if (!_unwrappedWidth) {
    TextStyle unwrapped = style;
    // Both settings fit the text to a box, and the one passed below is empty.
    unwrapped.wrap = unwrapped.bestFit = false;
    _unwrappedWidth = LayOutText(ShownText(), unwrapped, {}).size.x;
  }
  return *_unwrappedWidth;
}

void Text::Draw(Painter& painter, Color tint) {
  const TextLayout& layout = Layout();
  const Vec2 scale = glm::abs(Vec2(Owner().Scale()));
  // The larger scale decides, so that glyphs are fine enough along both axes. At scale 2 and 0.5
  // units to the pixel this is 4, and a character of size 20 is looked up at 80 pixels.
  const float pixelsPerUnit = std::max(scale.x, scale.y) / painter.CurrentView().PixelSpan(Owner().Position());
  // Links keep their own hue but take the text's alpha, so they fade along with it.
  const Color plain = color * tint, linked = kLinkColor.WithAlpha(color.a) * tint;

  GlyphAtlas& atlas = Service<GlyphAtlas>();
  for (const PlacedCharacter& character : layout.characters) {
    const GlyphAtlas::Glyph& glyph = atlas.Find(character.code, character.size * pixelsPerUnit);
    // Skips the picture only; a linked character still gets its underline below.
    if (!glyph.texture) continue;
    const Rect area{character.baseline + glyph.area.min * character.size,
                    character.baseline + glyph.area.max * character.size};
    painter.Rectangle({.texture = glyph.texture, .tint = character.link < 0 ? plain : linked}, area, glyph.uv);
  }
  for (const PlacedCharacter& character : layout.characters) {
    if (character.link < 0) continue;
    // At size 20 the line's lower edge lies 4 units below the baseline, and the line is 1.2 thick.
    const Vec2 corner = character.baseline - Vec2(0, kUnderlineDrop * character.size);
    painter.Rectangle({.tint = linked}, Rect::FromSize(corner, {character.width, kStroke * character.size}));
  }
  // An index past the last character draws no caret. This also keeps lines.front() from being read
  // when no characters were laid out.
  if (caret && *caret < layout.characters.size()) {
    const Vec2 top = layout.characters[*caret].cursor, size(kStroke * layout.fontSize, layout.lines.front().height);
    painter.Rectangle({.tint = plain}, Rect::FromSize(top - Vec2(0, size.y), size));
  }
}

ENGINE_COMPONENT(Text);

void LocalizedText::Describe(Type<LocalizedText>& type) {
  type.StepOrder(kEngineStepOrder)
      .Field("term", &LocalizedText::_term)
      .Field("localizeOnEnable", &LocalizedText::localizeOnEnable)
      .Action("SetTerm", &LocalizedText::SetTerm)
      .Action("Localize", &LocalizedText::Localize);
}

void LocalizedText::SetTerm(std::string term) {
  _term = std::move(term);
  Localize();
}

// The language is noted even without a term. An empty term leaves the Text's content alone.
void LocalizedText::Localize() {
  _shownLanguage = CurrentLanguage().code;
  if (!_term.empty()) Get<Text>()->SetReadingOrderText(Translate(_term));
}

// Localize uses the Text without checking for it, so its presence is settled here.
void LocalizedText::OnValidate() {
  if (!Get<Text>()) throw ContentError("a LocalizedText needs a Text on its object");
  if (!_term.empty() && !HasTerm(_term)) throw ContentError("there is no term \"" + _term + "\"");
}

void LocalizedText::OnEnable() {
  detail::TextsAreStale().AddListener(this, &LocalizedText::Localize);
  // A disabled component hears of no change, so it compares languages on its return. An empty
  // _shownLanguage means that Localize has never run, and then only localizeOnEnable counts.
  const bool missedAChange = !_shownLanguage.empty() && _shownLanguage != CurrentLanguage().code;
  if (localizeOnEnable || missedAChange) Localize();
}

void LocalizedText::OnDisable() { detail::TextsAreStale().RemoveListener(this, &LocalizedText::Localize); }

ENGINE_COMPONENT(LocalizedText);

}  // namespace engine
