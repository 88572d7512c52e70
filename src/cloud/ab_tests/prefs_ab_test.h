#pragma once

#include "framework/prefs/prefs.h"

namespace OrvelCore::AbTest {

namespace ConstantsAbTest {

inline constexpr char IsNotActive[] = "isNotActive";  // the variant of a test that has none
inline constexpr char AbTestPrefix[] = "ABTest_";
inline constexpr char AbTestIsInit[] = "_isInit";
inline constexpr char PostfixAndroid[] = "_android";  // ends every group's name, on every platform

inline std::string GetPostfix(const std::string& name) { return name + PostfixAndroid; }
inline std::string GetABTestName(const std::string& name) { return AbTestPrefix + GetPostfix(name); }
inline std::string ABTestIsInit(const std::string& name) { return GetABTestName(name) + AbTestIsInit; }

}  // namespace ConstantsAbTest

// The container "user-prefs-ab-test". A variant is the full name of a group.
class PrefsAbTest final {
 public:
  // Whether tests may be assigned for the first time. Setting it does not save.
  bool CanTakeAbTest() const;
  void SetCanTakeAbTest(bool value);

  // Every variant that was ever stored, oldest first.
  std::vector<std::string> UsingAbTests() const;
  std::string UsingAbTestsString() const;

  std::string GetAbTestVariant(const std::string& test) const;
  void SetAbTestVariant(const std::string& test, const std::string& variant);
  bool AbTestIsActive(const std::string& test) const;
  void SetAbTestActive(const std::string& test);

 private:
  Prefs::Data _prefs = Prefs::Load("user-prefs-ab-test");
};

}  // namespace OrvelCore::AbTest
