/*
 * Compares the variant stored for one test with a list of named variants and dispatches the event
 * of each that fits, or the default's event if none does. With InitBySelf on, this happens at
 * start, or when the recipient reports that the variants are assigned; a control can also trigger
 * it through the InvokeByButton action. The stored variant is read at each call, so a repeated
 * call follows a change.
 */
#include "cloud/ab_tests/ab_tests_recipient.h"

namespace OrvelCore::AbTest {

struct AbTestVariant {
  static void Describe(engine::Type<AbTestVariant>& type) {
    type.Field("AbTestVariantName", &AbTestVariant::AbTestVariantName, engine::Required)
        .Field("OnRightAbTestVariant", &AbTestVariant::OnRightAbTestVariant);
  }

  std::string AbTestVariantName;  // without the postfix
  engine::ActionEvent OnRightAbTestVariant;
};

// Does in the scene what the device's variant of a test calls for.
class AbTestVariantInvoker final : public engine::Component {
 public:
  static void Describe(engine::Type<AbTestVariantInvoker>& type) {
    type.Field("Variants", &AbTestVariantInvoker::Variants)
        .Field("Configuration", &AbTestVariantInvoker::Configuration, engine::Required)
        .Field("IdAbTest", &AbTestVariantInvoker::IdAbTest)
        .Field("IdDefaultVariant", &AbTestVariantInvoker::IdDefaultVariant)
        .Field("WaitInitAbTest", &AbTestVariantInvoker::WaitInitAbTest)
        .Field("InitBySelf", &AbTestVariantInvoker::InitBySelf)
        .Action("InvokeByButton", &AbTestVariantInvoker::InvokeAbTestAction);
  }

  std::vector<AbTestVariant> Variants;
  engine::Asset<AbTestConfiguration> Configuration;
  int IdAbTest = 0;
  int IdDefaultVariant = 0;
  bool WaitInitAbTest = false;  // a test with no variant yet waits for the service, and does nothing if that fails
  bool InitBySelf = false;      // otherwise a button calls InvokeByButton

 private:
  void OnValidate() override {
    // Both indices are used unchecked later, by TargetAbTest and by the fallback in
    // InvokeAbTestAction.
    if (IdAbTest < 0 || IdAbTest >= std::ssize(Configuration->AbTests())) throw engine::ContentError("no such test");
    if (IdDefaultVariant < 0 || IdDefaultVariant >= std::ssize(Variants)) throw engine::ContentError("no such variant");
  }

  void OnStart() override {
    if (!InitBySelf) return;
    AbTestsRecipient& recipient = *AbTestsRecipient::Instance();
    // An initialized recipient leaves no event to wait for, and an active test was already
    // assigned, so in either case the action runs at once.
    if (WaitInitAbTest && !recipient.IsInitialized() && !recipient.PrefsAbTest().AbTestIsActive(TargetAbTest())) {
      recipient.AbTestInitializedEvent.AddListener(this, &AbTestVariantInvoker::InvokeAbTestAction);
    } else {
      InvokeAbTestAction();
    }
  }

  const std::string& TargetAbTest() const { return Configuration->AbTests()[IdAbTest].AbTestName; }

  void InvokeAbTestAction() {
    const std::string stored = AbTestsRecipient::Instance()->PrefsAbTest().GetAbTestVariant(TargetAbTest());
    bool matched = false;
    for (const AbTestVariant& variant : Variants) {
      // A variant entered as Blue is compared as Blue_android. A test with no variant reads
      // isNotActive, which lacks that ending, so it fits none and leads to the default.
      if (ConstantsAbTest::GetPostfix(variant.AbTestVariantName) != stored) continue;
      matched = true;
      variant.OnRightAbTestVariant.Dispatch();
    }
    if (!matched) Variants[IdDefaultVariant].OnRightAbTestVariant.Dispatch();
  }
};
ENGINE_COMPONENT(AbTestVariantInvoker);

}  // namespace OrvelCore::AbTest
