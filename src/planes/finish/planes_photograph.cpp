/*
 * Chooses a day or a night sky for each showing of the photo and fades it in and out together with
 * what it holds. ShowPhoto must pick the sky before it hands over to FramedPhoto, since the
 * background overrides work on _currentBackground and _currentBackgroundArray. With no current
 * sky, they leave the images alone.
 */
#include "engine/tween/tween.h"
#include "vehicles/photo/framed_photo.h"

namespace Kivo::Planes {

using engine::Color;
using engine::Ref;
using engine::UiImage;

// The planes' photo slides in before a day sky or a night sky, by chance.
class PlanesPhotograph final : public Game::Reusable::FramedPhoto {
 public:
  static void Describe(engine::Type<PlanesPhotograph>& type) {
    type.Base<FramedPhoto>()
        .Field("_backgroundDay", &PlanesPhotograph::_backgroundDay, engine::Required)
        .Field("_backgroundNight", &PlanesPhotograph::_backgroundNight, engine::Required)
        .Field("_backgroundDayArray", &PlanesPhotograph::_backgroundDayArray)
        .Field("_backgroundNightArray", &PlanesPhotograph::_backgroundNightArray)
        .Field("_bgDayColor1", &PlanesPhotograph::_bgDayColor1)
        .Field("_bgDayColor2", &PlanesPhotograph::_bgDayColor2)
        .Field("_bgNightColor1", &PlanesPhotograph::_bgNightColor1)
        .Field("_bgNightColor2", &PlanesPhotograph::_bgNightColor2)
        .Field("_fadeInTime", &PlanesPhotograph::_fadeInTime);
  }

  void ShowPhoto(float delay, float hold) override {
    const bool isNight = engine::RandomRange(0, 2) == 1;
    // Must come before the new choice: it switches off whichever sky is current, so later it would
    // hide the new one and leave the old one showing.
    HideBackground();
    _currentBackground = isNight ? _backgroundNight : _backgroundDay;
    // A copy, so the two images added below do not pile up in the day or night list from one
    // showing to the next.
    _currentBackgroundArray = isNight ? _backgroundNightArray : _backgroundDayArray;
    // The sky and its blending child join the things inside it, so that one loop fades them all.
    _currentBackgroundArray.push_back(_currentBackground);
    _currentBackgroundArray.push_back(SecondColor(*_currentBackground));
    FramedPhoto::ShowPhoto(delay, hold);
  }

 private:
  static constexpr float kFadeOutSeconds = 1;

  // A sky is an image of one colour, whose first child blends into the other.
  static Ref<UiImage> SecondColor(const UiImage& sky) { return sky.Owner().Children().front()->Get<UiImage>(); }

  static void Paint(UiImage& sky, Color first, Color second) {
    sky.color = first;
    SecondColor(sky)->color = second;
    // Both skies start switched off; ShowBackground turns on the chosen one.
    sky.Owner().SetActive(false);
  }

  void OnCreate() override {
    FramedPhoto::OnCreate();
    Paint(*_backgroundDay, _bgDayColor1, _bgDayColor2);
    Paint(*_backgroundNight, _bgNightColor1, _bgNightColor2);
  }

  void ShowBackground(float) override {
    if (!_currentBackground) return;
    _currentBackground->Owner().SetActive(true);
    // Each image starts clear, whatever alpha its colour was given or an earlier fade left, and
    // then rises to 1.
    for (const Ref<UiImage>& image : _currentBackgroundArray) image->color.a = 0;
    FadeCurrentBackground(1, _fadeInTime);
  }

  float FadeBackground() override {
    // With no sky to fade, the answer is the slide's own length instead of the fade's.
    if (!_currentBackground) return kSlideOutSeconds;
    FadeCurrentBackground(0, kFadeOutSeconds);
    return kFadeOutSeconds;
  }

  void HideBackground() override {
    // Clearing the reference along with the sky makes a second call do nothing.
    if (_currentBackground) std::exchange(_currentBackground, nullptr)->Owner().SetActive(false);
  }

  void FadeCurrentBackground(float fadeValue, float duration) {
    for (const Ref<UiImage>& image : _currentBackgroundArray) engine::tween::Fade(*image, fadeValue, duration);
  }

  Ref<UiImage> _backgroundDay, _backgroundNight;
  std::vector<Ref<UiImage>> _backgroundDayArray, _backgroundNightArray;  // what is in each sky
  Color _bgDayColor1, _bgDayColor2, _bgNightColor1, _bgNightColor2;
  float _fadeInTime = 1.5f;  // seconds

  Ref<UiImage> _currentBackground;  // only ShowPhoto has one
  std::vector<Ref<UiImage>> _currentBackgroundArray;
};
ENGINE_COMPONENT(PlanesPhotograph);

}  // namespace Kivo::Planes
