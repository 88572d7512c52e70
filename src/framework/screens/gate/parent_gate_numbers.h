#pragma once

#include <vector>

namespace OrvelCore::UI {

// Makes up the gate's sums. The upper bounds are excluded.
class ParentGateNumbers final {
 public:
  ParentGateNumbers(int firstNumberMinValue, int firstNumberMaxValue, int secondNumberMinValue,
                    int secondNumberMaxValue);

  // A new question, and different answers of which one is right. There are fewer than asked for only where the bounds
  // allow no more.
  std::vector<int> GenerateValues(int arrayLength);
  int MostAnswers() const;

  int FirstNumber() const { return _firstNumber; }
  int SecondNumber() const { return _secondNumber; }
  bool IsRightAnswer(int answer) const { return answer == _rightAnswer; }

 private:
  int _firstNumber = 0;
  int _secondNumber = 0;
  int _firstNumberMinValue;
  int _firstNumberMaxValue;
  int _secondNumberMinValue;
  int _secondNumberMaxValue;
  int _rightAnswer = 0;
  int _maxAnswerValue;
};

}  // namespace OrvelCore::UI
