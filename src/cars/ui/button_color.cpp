// Buttons of the cars game that darken their pictures and words while a finger is on them.
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace Roadvale {

// One picture, photo or word of a tinted button, with its colour at rest and while pressed.
struct ColoredItem {
  static void Describe(engine::Type<ColoredItem>& type) {
    type.Field("image", &ColoredItem::image)
        .Field("rawImage", &ColoredItem::rawImage)
        .Field("text", &ColoredItem::text)
        .Field("normalColor", &ColoredItem::normalColor)
        .Field("pressedColor", &ColoredItem::pressedColor);
  }

  // Each of the three that is given takes the colour.
  void SetColor(engine::Color color) const {
    if (image) image->color = color;
    if (rawImage) rawImage->color = color;
    if (text) text->color = color;
  }

  engine::Ref<engine::UiImage> image;
  engine::Ref<engine::UiImage> rawImage;
  engine::Ref<engine::Text> text;
  engine::Color normalColor = engine::Color::White();
  engine::Color pressedColor = engine::ToColor({150, 150, 150, 255});
};

// Its button's press and release call these two.
class ButtonColor final : public engine::Component {
 public:
  static void Describe(engine::Type<ButtonColor>& type) {
    type.Field("coloredItems", &ButtonColor::coloredItems)
        .Action("RestoreColor", &ButtonColor::RestoreColor)
        .Action("heightlightedColor", &ButtonColor::heightlightedColor);
  }

  void RestoreColor() {
    for (const ColoredItem& item : coloredItems) item.SetColor(item.normalColor);
  }
  void heightlightedColor() {
    for (const ColoredItem& item : coloredItems) item.SetColor(item.pressedColor);
  }

 private:
  // A button switched off under a finger gets no release: it comes back at rest.
  void OnDisable() override { RestoreColor(); }

  std::vector<ColoredItem> coloredItems;
};
ENGINE_COMPONENT(ButtonColor);

}  // namespace Roadvale
