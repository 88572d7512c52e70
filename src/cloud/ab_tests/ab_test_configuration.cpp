/*
 * Describes the test data to the engine and, when the resource is loaded, refuses one in which a
 * test points outside the list. A test's dependency is an index into that same list, and the
 * recipient later uses it without checking it again.
 */
#include "cloud/ab_tests/ab_test_configuration.h"

namespace OrvelCore::AbTest {

void DependentProperty::Describe(engine::Type<DependentProperty>& type) {
  type.Field("IsDepend", &DependentProperty::IsDepend)
      .Field("DependentAbTestId", &DependentProperty::DependentAbTestId)
      .Field("DependentAbTestVariantId", &DependentProperty::DependentAbTestVariantId);
}

void AbTestProperty::Describe(engine::Type<AbTestProperty>& type) {
  type.Field("AbTestName", &AbTestProperty::AbTestName, engine::Required)
      .Field("UseAbtest", &AbTestProperty::UseAbtest)
      .Field("IsMutable", &AbTestProperty::IsMutable)
      .Field("AbTestVariants", &AbTestProperty::AbTestVariants)
      .Field("DependentProperty", &AbTestProperty::DependentProperty);
}

void AbTestConfiguration::Describe(engine::Type<AbTestConfiguration>& type) {
  type.Field("_abTests", &AbTestConfiguration::_abTests);
}

void AbTestConfiguration::OnLoaded() {
  for (const AbTestProperty& test : _abTests) {
    const int other = test.DependentProperty.DependentAbTestId;
    // Tests with IsDepend off are checked too; their default of 0 passes, as a list that gets here
    // has at least one test.
    if (other < 0 || other >= std::ssize(_abTests))
      throw engine::ContentError(fmt::format("the test '{}' depends on one that is not there", test.AbTestName));
  }
}

ENGINE_RESOURCE(AbTestConfiguration);

}  // namespace OrvelCore::AbTest
