#pragma once

#include "framework/screens/base_screen.h"
#include "framework/screens/gate/parent_gate_numbers.h"
#include "framework/screens/gate/parent_gate_view.h"

namespace OrvelCore::UI {

enum class ParentGateButtonsColorMode { ColorTint, SpriteChange };

// Keeps a young child out of the parents' screens by asking for a sum.
class ParentGateScreen : public BaseScreen {
 public:
  static void Describe(engine::Type<ParentGateScreen>& type);

  // Each answer's button passes its own label.
  void CheckAnswer(engine::Ref<engine::Text> textAtButton);
  // Only announces it: the close button also has to hide the screen.
  void CloseParentGate() const;
  int FailTriesCount() const { return _failTriesCount; }  // since it opened

 protected:
  void OnEnable() override;
  void OnShow() override { isClickToAnswer = false; }
  void OnHide() override { isClickToAnswer = true; }
  virtual void OnQuizComplete(bool isPassed);

 private:
  void OnValidate() override;

  ParentGateNumbers MakeNumbers() const;
  void RefreshParentGate();
  template <class Look>
  void SetAnswers(const std::vector<int>& answers, std::vector<Look>& palette, const Look& rightLook,
                  void (ParentGateView::*setLook)(size_t, Look));
  void CompleteQuiz(int answer);

  engine::Ref<ParentGateView> _view;
  ParentGateButtonsColorMode _buttonsColorMode = ParentGateButtonsColorMode::ColorTint;
  std::vector<engine::Color> _answerColors{{0.9843137f, 0.7098039f, 0}, {1, 0.4941176f, 0}};
  engine::Color _rightAnswerColor{0.2f, 0.7333333f, 0.07450981f};
  std::vector<engine::Asset<engine::Sprite>> _answerSprites;
  engine::Asset<engine::Sprite> _rightAnswerSprite;
  int _firstNumberMinValue = 1;
  int _firstNumberMaxValue = 9;
  int _secondNumberMinValue = 1;
  int _secondNumberMaxValue = 9;
  bool _mayUpdateOnFail = false;  // a wrong answer brings a new question instead of closing the gate

  std::optional<ParentGateNumbers> _parentGateNumbers;
  int _failTriesCount = 0;
  bool isClickToAnswer = false;  // answers are ignored
};

}  // namespace OrvelCore::UI
