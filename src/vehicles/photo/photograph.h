#pragma once

#include "engine/engine.h"

namespace Game::Reusable {

// The size of every photo, in pixels, whatever the screen: what a photo must hold has to fit this shape.
inline constexpr int kPhotoWidth = 1024, kPhotoHeight = 768;
inline constexpr float kPhotoAspect = static_cast<float>(kPhotoWidth) / kPhotoHeight;

// A game's way of taking and showing a photo. Times are seconds, and any action may be empty.
class IPhotograph {
 public:
  // Shows a photo for `hold`, runs the action while the photo covers the scene, and takes it away again.
  virtual void TakePhoto(float delay, float hold, engine::Listener<> onBackground) = 0;
  virtual void ShowPhoto(float delay, float hold) = 0;  // it stays until it is hidden
  virtual void HidePhoto(float delay, engine::Listener<> onComplete) = 0;
  virtual void Flash(engine::Listener<> action) = 0;           // runs the action while the screen is white
  virtual void SetOnOutAction(engine::Listener<> action) = 0;  // run once, when a photo has next left the screen

 protected:
  ~IPhotograph() = default;
};

// Lets anything in a scene ask for a photo without knowing the game. It stands beside that game's IPhotograph.
class Photograph final : public engine::Component {
 public:
  void TakePhoto(float delay, float hold, engine::Listener<> onBackground = {}) {
    _gamePhotograph->TakePhoto(delay, hold, std::move(onBackground));
  }
  void ShowPhoto(float delay, float hold) { _gamePhotograph->ShowPhoto(delay, hold); }
  void HidePhoto(float delay, engine::Listener<> onComplete = {}) {
    _gamePhotograph->HidePhoto(delay, std::move(onComplete));
  }
  void Flash(engine::Listener<> action = {}) { _gamePhotograph->Flash(std::move(action)); }
  void SetOnOutAction(engine::Listener<> action) { _gamePhotograph->SetOnOutAction(std::move(action)); }

  static inline engine::Ref<Photograph> instance;

 private:
  void OnValidate() override;
  void OnCreate() override;

  engine::Ref<IPhotograph> _gamePhotograph;
};

}  // namespace Game::Reusable
