#pragma once

#include "engine/engine.h"

namespace OrvelCore::AbTest {

// Limits a test to the devices that have certain variants of another.
struct DependentProperty {
  static void Describe(engine::Type<DependentProperty>& type);

  bool IsDepend = false;
  int DependentAbTestId = 0;
  int DependentAbTestVariantId = 0;  // bit i stands for variant i of that test
};

struct AbTestProperty {
  static void Describe(engine::Type<AbTestProperty>& type);

  std::string AbTestName;
  bool UseAbtest = false;                   // new users may be assigned
  bool IsMutable = false;                   // a variant that the service withdraws is replaced
  std::vector<std::string> AbTestVariants;  // without the postfix
  AbTest::DependentProperty DependentProperty;
};

class AbTestConfiguration final : public engine::Resource {
 public:
  static void Describe(engine::Type<AbTestConfiguration>& type);

  // A test's id is its index.
  const std::vector<AbTestProperty>& AbTests() const { return _abTests; }

 private:
  void OnLoaded() override;

  std::vector<AbTestProperty> _abTests;
};

}  // namespace OrvelCore::AbTest
