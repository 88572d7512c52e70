#pragma once

#include "cloud/ab_tests/ab_test_configuration.h"
#include "cloud/ab_tests/prefs_ab_test.h"
#include "cloud/analytics/app_track.h"
#include "cloud/analytics/request_data.h"

namespace OrvelCore::AbTest {

// A component beside the recipient that may keep a test from being assigned.
class ICheckAbTestUsePossibility {
 public:
  virtual bool CanUseAbTest(const AbTestProperty& abTestProperty) const = 0;

 protected:
  ~ICheckAbTestUsePossibility() = default;
};

// Asks the analytics service for its groups once in a run, and gives each configured test its variant.
class AbTestsRecipient final : public Utils::MonoBehaviourSingleton<AbTestsRecipient> {
 public:
  static void Describe(engine::Type<AbTestsRecipient>& type);

  // Fetches as soon as the device is online. A failed fetch is not repeated.
  void Initialization();
  bool IsInitialized() const { return _isInitialized; }
  AbTest::PrefsAbTest& PrefsAbTest() { return _prefs.value(); }

  engine::Event<> AbTestInitializedEvent;  // the variants have been assigned

 private:
  void OnAwakened() override;

  void GetAbTests();
  void CollectAbTests(const std::string& response, bool haveError);

  void SetAbTest(const AbTestProperty& test);
  bool CanTakeAbTest(const AbTestProperty& test) const;
  bool NeedTakeOtherAbtest(const AbTestProperty& test) const;
  bool CheckDepend(const AbTestProperty& test) const;
  std::string GetVariant(const std::string& test) const;
  std::vector<std::string> GetActiveVariants(const std::string& test) const;
  bool IsAvailable(const std::string& group) const;

  engine::Ref<Utils::OrvelServer::RequestData> _requestData;
  bool _isSelfInitializing = false;

  bool _isInitialized = false;
  std::optional<AbTest::PrefsAbTest> _prefs;
  engine::Ref<ICheckAbTestUsePossibility> _checkPossibility;
  engine::Asset<AbTestConfiguration> _abTestConfiguration;
  std::vector<std::string> _activeAbTests;          // the groups on offer
  std::vector<std::string> _previousActiveAbTests;  // those of them that the service has this device in
  engine::Ref<Analytics::AppTrack> _appTrack;
};

}  // namespace OrvelCore::AbTest
