/*
 * Keeps each test's variant and active mark under keys built from its name, next to the flag for
 * first assignments and a record of the variants used, held both as a list and as joined text.
 */
#include "cloud/ab_tests/prefs_ab_test.h"

#include "framework/extensions.h"

namespace OrvelCore::AbTest {
namespace {

using namespace ConstantsAbTest;

constexpr std::string_view kCanTake = "needTakeABTest";
constexpr std::string_view kUsedText = "Used_ABTests";
constexpr std::string_view kUsedList = "Used_ABTests_For_Props";

}  // namespace

bool PrefsAbTest::CanTakeAbTest() const { return _prefs.Get(kCanTake, false); }
void PrefsAbTest::SetCanTakeAbTest(bool value) { _prefs.Set(kCanTake, value); }

std::vector<std::string> PrefsAbTest::UsingAbTests() const { return _prefs.Get<std::vector<std::string>>(kUsedList); }
std::string PrefsAbTest::UsingAbTestsString() const { return _prefs.Get<std::string>(kUsedText); }

std::string PrefsAbTest::GetAbTestVariant(const std::string& test) const {
  // For a test Boost the key is ABTest_Boost_android, and ABTest_Boost_android_isInit holds its
  // active mark.
  return _prefs.Get<std::string>(GetABTestName(test), IsNotActive);
}

void PrefsAbTest::SetAbTestVariant(const std::string& test, const std::string& variant) {
  std::vector<std::string> used = UsingAbTests();
  // Going from A to B and back to A leaves A, B in the list.
  if (std::ranges::find(used, variant) == used.end()) used.push_back(variant);
  _prefs.Set(kUsedList, used);
  _prefs.Set(kUsedText, Utils::Extensions::GetSingleStringFromList(used, ", "));
  // Saving comes last, as the two values above are only set.
  _prefs.SetAndSave(GetABTestName(test), variant);
}

bool PrefsAbTest::AbTestIsActive(const std::string& test) const { return _prefs.Get(ABTestIsInit(test), false); }
void PrefsAbTest::SetAbTestActive(const std::string& test) { _prefs.SetAndSave(ABTestIsInit(test), true); }

}  // namespace OrvelCore::AbTest
