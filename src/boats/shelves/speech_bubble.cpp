/*
 * Shows a randomly picked picture in a cloud and fades the two together. The island's opening
 * leads to SelectPicture and its closing to OnIslandClose, both registered in OnStart. Cloud and
 * picture share one sequence, while the sprites of the picture's children have their own, so each
 * can be stopped separately.
 */
#include "boats/shelves/speech_bubble.h"

#include "boats/islands/island.h"
#include "engine/tween/tween.h"

using engine::Ref;

void SpeechBubble::Describe(engine::Type<SpeechBubble>& type) {
  type.Field("_pictures", &SpeechBubble::_pictures, engine::Required)
      .Field("_fadeDuration", &SpeechBubble::_fadeDuration)
      .Action("SelectPicture", &SpeechBubble::SelectPicture)
      .Action("FadeIn", &SpeechBubble::FadeIn)
      .Action("OnIslandClose", &SpeechBubble::OnIslandClose);
}
ENGINE_COMPONENT(SpeechBubble);

void SpeechBubble::OnStart() {
  _cloud = Get<engine::SpriteRenderer>();
  const auto island = Owner().GetInParents<Game::Games::Boats::Island>();
  // Without a cloud or an island the component switches itself off before it registers any
  // listener.
  if (!_cloud || !island) {
    engine::LogError("Sprite Renderer or Island is null");
    return SetEnabled(false);
  }
  island->onOpen.AddListener(this, &SpeechBubble::SelectPicture);
  island->onClose.AddListener(this, &SpeechBubble::OnIslandClose);
}

void SpeechBubble::SelectPicture() {
  // Hides the previous picture while the field still points to it; after the new draw it could no
  // longer be reached here.
  Show(false);
  _selectedPicture = engine::RandomItem(_pictures);
  // The picture starts clear, so that the fade has something to raise.
  _selectedPicture->color.a = 0;
  FadeInWithChildren(0.5f);
}

void SpeechBubble::FadeInWithChildren(float duration) {
  Show(true);
  Fade(1, duration);
  _childrenAlpha.Kill();
  _childrenAlpha = engine::Sequence(*this);
  for (const Ref<engine::Object>& child : PictureChildren()) {
    child->SetActive(true);
    if (const auto sprite = child->Get<engine::SpriteRenderer>()) {
      // Inserting at time 0 makes the children's fades run side by side, not one after another.
      _childrenAlpha.Insert(0, engine::tween::Fade(*sprite, 1, duration));
    }
  }
}

void SpeechBubble::FadeOutWithChildren(float duration, engine::Listener<> onComplete) {
  _childrenAlpha.Kill();
  // The children vanish at once; only the cloud and the picture fade over the duration.
  for (const Ref<engine::Object>& child : PictureChildren()) child->SetActive(false);
  FadeAway(duration, std::move(onComplete));
}

void SpeechBubble::OnIslandClose() {
  _fade.Kill();
  Show(false);
}

engine::Tween SpeechBubble::Fade(float alpha, float duration) {
  // A new fade replaces the one in progress, so two never pull at the same alpha.
  _fade.Kill();
  _fade = engine::Sequence(*this).Append(engine::tween::Fade(*_cloud, alpha, duration));
  if (_selectedPicture) _fade.Join(engine::tween::Fade(*_selectedPicture, alpha, duration));
  return _fade;
}

void SpeechBubble::FadeAway(float duration, engine::Listener<> onComplete) {
  Fade(0, duration).OnComplete(this, [this, onComplete] {
    // Hiding comes before the caller's callback, so the callback finds the bubble already gone and
    // may show it again.
    Show(false);
    onComplete();
  });
}

void SpeechBubble::Show(bool shown) {
  _cloud->SetEnabled(shown);
  if (_selectedPicture) _selectedPicture->Owner().SetActive(shown);
}

std::vector<Ref<engine::Object>> SpeechBubble::PictureChildren() const {
  if (!_selectedPicture) return {};
  return _selectedPicture->Owner().Children();
}
