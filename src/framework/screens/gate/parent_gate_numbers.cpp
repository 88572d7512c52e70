/*
 * Draws two numbers and a list of different answers that includes their sum. GenerateValues
 * replaces the question as a whole, and IsRightAnswer then judges against the latest one, so the
 * numbers and the answers on show must come from the same call.
 */
#include "framework/screens/gate/parent_gate_numbers.h"

#include <algorithm>

#include "engine/core/random.h"

namespace OrvelCore::UI {

ParentGateNumbers::ParentGateNumbers(int firstNumberMinValue, int firstNumberMaxValue, int secondNumberMinValue,
                                     int secondNumberMaxValue)
    : _firstNumberMinValue(firstNumberMinValue),
      _firstNumberMaxValue(firstNumberMaxValue),
      _secondNumberMinValue(secondNumberMinValue),
      _secondNumberMaxValue(secondNumberMaxValue),
      _maxAnswerValue(firstNumberMaxValue + secondNumberMaxValue) {}

// Counts the different values that GenerateValues can draw. Bounds of 1 to 9 for both numbers give
// 1 to 18, so 18. A range from -2 to 3 gives 3 + 2 + 1 - 1 = 5, as zero is left out.
int ParentGateNumbers::MostAnswers() const {
  const bool spansZero = _firstNumberMinValue <= 0 && _maxAnswerValue >= 0;  // which is never drawn
  return _maxAnswerValue - _firstNumberMinValue + 1 - spansZero;
}

std::vector<int> ParentGateNumbers::GenerateValues(int arrayLength) {
  _firstNumber = engine::RandomRange(_firstNumberMinValue, _firstNumberMaxValue);
  _secondNumber = engine::RandomRange(_secondNumberMinValue, _secondNumberMaxValue);
  _rightAnswer = _firstNumber + _secondNumber;

  std::vector<int> answers;
  const auto offered = [&](int value) { return std::ranges::find(answers, value) != answers.end(); };
  // Without the cap, the loop would not end once each possible value had been taken.
  while (std::ssize(answers) < std::min(arrayLength, MostAnswers())) {
    const int value = engine::RandomRange(_firstNumberMinValue, _maxAnswerValue + 1);
    if (value != 0 && !offered(value)) answers.push_back(value);
  }
  // If chance has not drawn the sum, it replaces a random answer. For 3+4 the draws 5, 12, 2 may
  // become 5, 7, 2. The answers stay different, because this happens only when 7 is not among
  // them.
  if (!answers.empty() && !offered(_rightAnswer))
    answers[static_cast<size_t>(engine::RandomIndex(answers))] = _rightAnswer;
  return answers;
}

}  // namespace OrvelCore::UI
