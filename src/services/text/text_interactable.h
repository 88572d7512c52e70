#pragma once

#include <limits>

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/text.h"

// What the links of the TextInteractable on its object do, in the order they have in the text.
class LinksContainer final : public engine::Component {
 public:
  static void Describe(engine::Type<LinksContainer>& type);

  void DoAction(int index) const;

 private:
  std::vector<engine::ActionEvent> _events;
};

// A text in which translators mark links with square brackets.
class TextInteractable final : public engine::Text, public engine::IClickHandler {
 private:
  struct Bounds2D {
    void AddPoint(engine::Vec2 point);
    bool Inside(engine::Vec2 point) const;  // the edges are outside

    engine::Vec2 min{std::numeric_limits<float>::infinity()};
    engine::Vec2 max{-std::numeric_limits<float>::infinity()};
  };

  void OnCreate() override { _linksContainer = Get<LinksContainer>(); }
  std::string ShownText() const override;
  void OnLaidOut(const engine::TextLayout& layout) override;
  void OnPointerClick(const engine::PointerEvent& pointer) override;

  engine::Ref<LinksContainer> _linksContainer;
  std::vector<Bounds2D> bounds;  // one for each link, in the object's own space
};
