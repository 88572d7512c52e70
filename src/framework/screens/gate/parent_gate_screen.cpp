/*
 * Runs the quiz of the parental gate. Enabling the screen makes a question and fills the view; a
 * button's label comes back through CheckAnswer, CompleteQuiz judges it, and the result goes out
 * as a signal for whoever opened the gate. `isClickToAnswer` locks the quiz from an accepted tap
 * until a new question or the next showing.
 */
#include "framework/screens/gate/parent_gate_screen.h"

#include <charconv>

#include "framework/screens/screen_signals.h"

namespace OrvelCore::UI {

using namespace ScreensSignals;
using Utils::Signals;

void ParentGateScreen::Describe(engine::Type<ParentGateScreen>& type) {
  type.Base<BaseScreen>()
      .Field("_view", &ParentGateScreen::_view, engine::Required)
      .Field("_buttonsColorMode", &ParentGateScreen::_buttonsColorMode)
      .Field("_answerColors", &ParentGateScreen::_answerColors)
      .Field("_rightAnswerColor", &ParentGateScreen::_rightAnswerColor)
      .Field("_answerSprites", &ParentGateScreen::_answerSprites)
      .Field("_rightAnswerSprite", &ParentGateScreen::_rightAnswerSprite)
      .Field("_firstNumberMinValue", &ParentGateScreen::_firstNumberMinValue)
      .Field("_firstNumberMaxValue", &ParentGateScreen::_firstNumberMaxValue)
      .Field("_secondNumberMinValue", &ParentGateScreen::_secondNumberMinValue)
      .Field("_secondNumberMaxValue", &ParentGateScreen::_secondNumberMaxValue)
      .Field("_mayUpdateOnFail", &ParentGateScreen::_mayUpdateOnFail)
      .Property("FailTriesCount", &ParentGateScreen::FailTriesCount)
      .Action("CheckAnswer", &ParentGateScreen::CheckAnswer)
      .Action("CloseParentGate", &ParentGateScreen::CloseParentGate);
}

// Checks what the later steps rely on. GenerateValues returns fewer answers than there are buttons
// if the bounds are too narrow, which would leave buttons unfilled, and SetAnswers takes a
// remainder by the palette's size, which must not be zero.
void ParentGateScreen::OnValidate() {
  if (_view->AnswersAmount() > MakeNumbers().MostAnswers()) {
    throw engine::ContentError("the gate has more buttons than there are answers");
  }
  if (_buttonsColorMode == ParentGateButtonsColorMode::ColorTint ? _answerColors.empty() : _answerSprites.empty()) {
    throw engine::ContentError("the gate has no look for its wrong answers");
  }
}

void ParentGateScreen::OnEnable() {
  RefreshParentGate();
  _failTriesCount = 0;
}

// Built anew from the fields for each question, so changed bounds count from the next one.
ParentGateNumbers ParentGateScreen::MakeNumbers() const {
  return {_firstNumberMinValue, _firstNumberMaxValue, _secondNumberMinValue, _secondNumberMaxValue};
}

void ParentGateScreen::RefreshParentGate() {
  // Stored before the answers are set, since SetAnswers asks this object which one is right.
  ParentGateNumbers& numbers = _parentGateNumbers.emplace(MakeNumbers());
  const std::vector<int> answers = numbers.GenerateValues(_view->AnswersAmount());
  _view->SetQuestionText(numbers.FirstNumber(), numbers.SecondNumber());
  if (_buttonsColorMode == ParentGateButtonsColorMode::ColorTint) {
    SetAnswers(answers, _answerColors, _rightAnswerColor, &ParentGateView::SetAnswerColor);
  } else {
    SetAnswers(answers, _answerSprites, _rightAnswerSprite, &ParentGateView::SetAnswerSprite);
  }
}

// A short palette repeats.
template <class Look>
void ParentGateScreen::SetAnswers(const std::vector<int>& answers, std::vector<Look>& palette, const Look& rightLook,
                                  void (ParentGateView::*setLook)(size_t, Look)) {
  // Shuffles the field itself, so the wrong answers do not keep the same looks from one question
  // to the next.
  engine::Random::Shared().Shuffle(palette);
  // `wrong` advances only on wrong answers, so the right one uses up no palette entry. With two
  // colors and four buttons, the right one second, the buttons get color 0, the right look, color
  // 1, and color 0 again.
  for (size_t i = 0, wrong = 0; i < answers.size(); ++i) {
    _view->SetAnswerText(i, std::to_string(answers[i]));
    (*_view.*setLook)(i, _parentGateNumbers->IsRightAnswer(answers[i]) ? rightLook : palette[wrong++ % palette.size()]);
  }
}

void ParentGateScreen::CheckAnswer(engine::Ref<engine::Text> textAtButton) {
  const std::string& label = textAtButton->Content();
  int answer = 0;
  const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), answer);
  // The whole label has to be a number: "12" counts, while "12a" stops early and an empty label is
  // an error. Such a tap neither locks the quiz nor counts as a try.
  if (error == std::errc() && end == label.data() + label.size()) {
    CompleteQuiz(answer);
  } else {
    engine::LogInfo("not right text in parent gate answer buttons");
  }
}

void ParentGateScreen::CompleteQuiz(int answer) {
  // The first tap takes the lock, and further taps return here, so one question gives one result.
  if (std::exchange(isClickToAnswer, true)) return;
  // Judged before RefreshParentGate can replace the question.
  const bool passed = _parentGateNumbers->IsRightAnswer(answer);
  if (passed) engine::LogInfo("The parents' gate is passed");
  // On this path the lock stays on, and OnShow releases it when the gate is next shown.
  if (passed || !_mayUpdateOnFail) {
    Signals::Get<HideActiveScreenSignal>().Dispatch();
  } else {
    RefreshParentGate();
    isClickToAnswer = false;
    ++_failTriesCount;
  }
  // Comes after the hide request and the new count, so a listener that reads FailTriesCount sees
  // this failure included.
  OnQuizComplete(passed);
}

// An override that does not call this one keeps the result from the signal's listeners, such as a
// waiting outside link.
void ParentGateScreen::OnQuizComplete(bool isPassed) { Signals::Get<ParentalGatePassedSignal>().Dispatch(isPassed); }

void ParentGateScreen::CloseParentGate() const { Signals::Get<ParentGateCloseSignal>().Dispatch(); }

ENGINE_COMPONENT(ParentGateScreen);

}  // namespace OrvelCore::UI
