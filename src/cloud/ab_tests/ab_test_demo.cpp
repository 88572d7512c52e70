/*
 * Reads and writes the recipient's stored variants directly, with no request to the service. The
 * text is filled at creation if the variants are already assigned, or else when the recipient's
 * event comes, and again after each change made here.
 */
#include "cloud/ab_tests/ab_tests_recipient.h"
#include "engine/ui/text.h"

namespace OrvelCore::AbTest {

// For testers: shows a test's variant, and lets a control set another.
class AbTestDemo final : public engine::Component {
 public:
  static void Describe(engine::Type<AbTestDemo>& type) {
    type.Field("_abTest", &AbTestDemo::_abTest, engine::Required)
        .Field("_abTestTestUi", &AbTestDemo::_abTestTestUi, engine::Required)
        .Action("SetAbTestVariant", &AbTestDemo::SetAbTestVariant);
  }

  void SetAbTestVariant(engine::Ref<engine::Text> variant) {
    // The text must be a full group name, postfix included, since that is what stored variants are
    // compared with. This does not mark the test active.
    _abTestsRecipient->PrefsAbTest().SetAbTestVariant(_abTest, variant->Content());
    ShowVariant();
  }

 private:
  void OnCreate() override {
    _abTestsRecipient = AbTestsRecipient::Instance();
    if (_abTestsRecipient->IsInitialized()) return ShowVariant();
    _abTestsRecipient->AbTestInitializedEvent.AddListener(this, &AbTestDemo::ShowVariant);
  }

  void ShowVariant() { _abTestTestUi->SetText(_abTestsRecipient->PrefsAbTest().GetAbTestVariant(_abTest)); }

  std::string _abTest;
  engine::Ref<engine::Text> _abTestTestUi;
  engine::Ref<AbTestsRecipient> _abTestsRecipient;
};
ENGINE_COMPONENT(AbTestDemo);

}  // namespace OrvelCore::AbTest
