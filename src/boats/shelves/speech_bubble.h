#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"

// The cloud over an islander's head, with one of its pictures in it while the island is open.
class SpeechBubble final : public engine::Component {
 public:
  static void Describe(engine::Type<SpeechBubble>& type);

  void SelectPicture();
  void FadeIn() { Fade(1, _fadeDuration); }
  void FadeInWithChildren(float duration);
  void FadeOut(engine::Listener<> onComplete = {}) { FadeAway(_fadeDuration, std::move(onComplete)); }
  void FadeOutWithChildren(float duration, engine::Listener<> onComplete = {});
  void OnIslandClose();

 private:
  void OnStart() override;

  engine::Tween Fade(float alpha, float duration);
  void FadeAway(float duration, engine::Listener<> onComplete);
  void Show(bool shown);
  std::vector<engine::Ref<engine::Object>> PictureChildren() const;

  std::vector<engine::Ref<engine::SpriteRenderer>> _pictures;
  float _fadeDuration = 1;

  engine::Ref<engine::SpriteRenderer> _cloud;
  engine::Ref<engine::SpriteRenderer> _selectedPicture;
  engine::Sequence _fade;  // of the cloud and the picture
  engine::Sequence _childrenAlpha;
};
