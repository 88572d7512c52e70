/*
 * Puts the question and the answers into the gate's texts and images. The setters use the index as
 * it comes, so the caller keeps it below AnswersAmount.
 */
#include "framework/screens/gate/parent_gate_view.h"

#include <fmt/core.h>

namespace OrvelCore::UI {

void ParentGateView::Describe(engine::Type<ParentGateView>& type) {
  type.Field("_questionText", &ParentGateView::_questionText, engine::Required)
      .Field("_answerTexts", &ParentGateView::_answerTexts, engine::Required)
      .Field("_answerImages", &ParentGateView::_answerImages, engine::Required);
}

void ParentGateView::OnValidate() {
  // AnswersAmount counts the texts alone, yet the same index also picks an image. A shorter image
  // list would be read past its end.
  if (_answerImages.size() != _answerTexts.size()) throw engine::ContentError("every answer needs a text and an image");
}

void ParentGateView::SetQuestionText(int firstNumber, int secondNumber) {
  // For 3 and 4 this gives "3+4=".
  _questionText->SetText(fmt::format("{0}+{1}=", firstNumber, secondNumber));
}

void ParentGateView::SetAnswerText(size_t index, std::string answerText) {
  _answerTexts[index]->SetText(std::move(answerText));
}

void ParentGateView::SetAnswerColor(size_t index, engine::Color color) { _answerImages[index]->color = color; }

void ParentGateView::SetAnswerSprite(size_t index, engine::Asset<engine::Sprite> sprite) {
  _answerImages[index]->sprite = std::move(sprite);
}

ENGINE_COMPONENT(ParentGateView);

}  // namespace OrvelCore::UI
