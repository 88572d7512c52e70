/*
 * The display side of the parental gate: it holds no rules of the quiz and shows what
 * ParentGateScreen gives it. The setters are virtual, so a derived view can present the same data
 * differently.
 */
#pragma once

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace OrvelCore::UI {

class ParentGateView : public engine::Component {
 public:
  static void Describe(engine::Type<ParentGateView>& type);

  int AnswersAmount() const { return static_cast<int>(_answerTexts.size()); }

  virtual void SetQuestionText(int firstNumber, int secondNumber);
  virtual void SetAnswerText(size_t index, std::string answerText);
  virtual void SetAnswerColor(size_t index, engine::Color color);
  virtual void SetAnswerSprite(size_t index, engine::Asset<engine::Sprite> sprite);

 private:
  void OnValidate() override;

  engine::Ref<engine::Text> _questionText;
  // Runs parallel to `_answerImages`: entry i of both belongs to button i.
  std::vector<engine::Ref<engine::Text>> _answerTexts;
  std::vector<engine::Ref<engine::UiImage>> _answerImages;
};

}  // namespace OrvelCore::UI
