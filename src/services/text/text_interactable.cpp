/*
 * Makes the bracketed parts of a text clickable. ShownText swaps the brackets for link tags or
 * drops them, OnLaidOut finds where they stood and builds a box for each pair, and a click runs
 * the events of the links it hits. A link's place in the text is the index that joins its box, its
 * tag and its event.
 */
#include "services/text/text_interactable.h"

#include "engine/text/markup.h"

namespace {

bool IsBracket(char32_t letter) { return letter == U'[' || letter == U']'; }

}  // namespace

void LinksContainer::Describe(engine::Type<LinksContainer>& type) {
  type.Field("_events", &LinksContainer::_events).Action("DoAction", &LinksContainer::DoAction);
}

void LinksContainer::DoAction(int index) const {
  if (index >= 0 && index < std::ssize(_events)) _events[static_cast<size_t>(index)].Dispatch();
}

ENGINE_COMPONENT(LinksContainer);

void TextInteractable::Bounds2D::AddPoint(engine::Vec2 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

bool TextInteractable::Bounds2D::Inside(engine::Vec2 point) const {
  return point.x > min.x && point.y > min.y && point.x < max.x && point.y < max.y;
}

// Brackets pair by their order alone. Where tags are read, a pair becomes a link tag, so that it looks like a link.
std::string TextInteractable::ShownText() const {
  // Rounds down to an even count: of three brackets two become tags and the third is dropped.
  const auto paired = style.richText ? std::ranges::count_if(Content(), IsBracket) / 2 * 2 : 0;
  std::string shown;
  for (int seen = 0; const char byte : Content()) {
    if (!IsBracket(byte)) {
      shown += byte;
    } else if (seen++ < paired) {
      shown += seen % 2 == 1 ? "<link=>" : "</link>";
    }
  }
  return shown;
}

void TextInteractable::OnLaidOut(const engine::TextLayout& layout) {
  const std::u32string letters = (style.richText ? engine::ReadMarkup(Content()) : engine::Unmarked(Content())).letters;
  std::vector<engine::Vec2> cursors;
  for (size_t i = 0; i < letters.size(); ++i) {
    // The layout has no brackets, so those already passed are subtracted: in "ab[cd]" the opening
    // one at 2 maps to 2, the "c", and the closing one at 5 to 4, held to the last character.
    const size_t shownAt = std::min(i - cursors.size(), layout.characters.size() - 1);
    if (IsBracket(letters[i])) cursors.push_back(layout.characters[shownAt].cursor);
  }

  bounds.clear();
  for (size_t i = 0; i + 1 < cursors.size(); i += 2) {
    Bounds2D& box = bounds.emplace_back();
    box.AddPoint(cursors[i]);
    // The shift gives the box a height even when both cursors are on one line.
    box.AddPoint(cursors[i + 1] - engine::Vec2(0, 2 * layout.lines.front().height));
  }
}

void TextInteractable::OnPointerClick(const engine::PointerEvent& pointer) {
  if (!_linksContainer) return;
  const engine::TextLayout& layout = Layout();
  const engine::Vec2 point = Box().ScreenToLocal(pointer.pressPosition);
  std::vector<int> hits;
  for (int i = 0; i < std::ssize(bounds); ++i) {
    if (bounds[static_cast<size_t>(i)].Inside(point) || layout.LinkIndexAt(point) == i) hits.push_back(i);
  }
  // Run after the search, since an action may change the text and with it the boxes.
  for (const int index : hits) _linksContainer->DoAction(index);
}

ENGINE_COMPONENT(TextInteractable);
