/*
 * Takes a request through to stored variants: Initialization waits for a connection, GetAbTests
 * sends the device's id, and CollectAbTests reads the answer and goes through the configured
 * tests. For each, SetAbTest decides whether a variant may be given or replaced, gets one from
 * GetVariant, stores it and reports it to analytics. The groups of the answer are held in memory,
 * while the variants and the flag that allows first assignments live in the prefs. Listeners are
 * told after the whole pass.
 */
#include "cloud/ab_tests/ab_tests_recipient.h"

#include "cloud/json.h"
#include "engine/platform/app_info.h"
#include "framework/connection.h"
#include "framework/prefs/user_preferences.h"
#include "services/device/device_properties.h"

namespace OrvelCore::AbTest {
namespace {

using namespace ConstantsAbTest;
using Utils::OrvelServer::RequestData;

constexpr std::string_view Destination = "device_groups";

struct ABTestResult {
  std::vector<std::string> device_groups;
  std::vector<std::string> available_groups;
};

// What is missing is empty. None when the answer has another shape.
std::optional<ABTestResult> ParseResult(const std::string& response) {
  Utils::Json answer = Utils::ParseJson(response);
  if (!answer.is_object()) return std::nullopt;
  try {
    const auto groups = [&](const char* name) {
      const Utils::Json& list = answer["result"][name];
      // A missing list reads as null and becomes an empty one; a list holding something other than
      // strings throws type_error and ends as none.
      return list.is_null() ? std::vector<std::string>() : list.get<std::vector<std::string>>();
    };
    return ABTestResult{groups("device_groups"), groups("available_groups")};
  } catch (const Utils::Json::type_error&) {
    return std::nullopt;
  }
}

}  // namespace

void AbTestsRecipient::Describe(engine::Type<AbTestsRecipient>& type) {
  type.Field("_requestData", &AbTestsRecipient::_requestData)
      .Field("_isSelfInitializing", &AbTestsRecipient::_isSelfInitializing)
      .Property("IsInitialized", &AbTestsRecipient::IsInitialized);
}

void AbTestsRecipient::OnAwakened() {
  _checkPossibility = Get<ICheckAbTestUsePossibility>();
  _abTestConfiguration = engine::LoadAsset<AbTestConfiguration>("AbTestConfiguration");
  _prefs.emplace();
  _appTrack = Analytics::Receive<Analytics::AppTrack>();
  // Comes last because the fetch and its answer rely on what is set up above.
  if (_isSelfInitializing) Initialization();
}

void AbTestsRecipient::Initialization() {
  if (_isInitialized) return engine::LogWarning("Is already Initialized");
  if (RequestData::UrlServer().empty()) return;
  Utils::InternetConnection::Connection()->InvokeOnConnection({this, &AbTestsRecipient::GetAbTests});
}

void AbTestsRecipient::GetAbTests() {
  // This only raises the flag: an old user keeps the stored value, and CollectAbTests lowers it
  // after an answer is handled.
  if (!Utils::UserPrefs::UserPreferences::IsOldUser()) _prefs->SetCanTakeAbTest(true);
  if (!_requestData) _requestData = Get<RequestData>();

  BinMsg::Table deviceData;
  deviceData.Set("application", engine::kAppIdentifier);
  deviceData.Set("deviceid", Utils::DeviceData::DeviceProperties::DeviceId());
  _requestData->Request(Destination, deviceData, {this, &AbTestsRecipient::CollectAbTests});
}

void AbTestsRecipient::CollectAbTests(const std::string& response, bool haveError) {
  std::optional<ABTestResult> result = haveError ? std::nullopt : ParseResult(response);
  // Leaving here keeps IsInitialized false and sends no event, and the stored variants stay as
  // they are.
  if (!result) return;
  _activeAbTests = std::move(result->available_groups);
  _previousActiveAbTests = std::move(result->device_groups);
  // Needs the groups on offer in place first, as IsAvailable looks there.
  std::erase_if(_previousActiveAbTests, [this](const std::string& group) { return !IsAvailable(group); });
  _isInitialized = true;

  // Order matters: a test sees the variant just given to one with a lower id, but for a higher id
  // it sees what was stored earlier. The flag is lowered after the loop because CanTakeAbTest
  // reads it for the tests in turn.
  for (const AbTestProperty& test : _abTestConfiguration->AbTests()) SetAbTest(test);
  _prefs->SetCanTakeAbTest(false);
  AbTestInitializedEvent.Dispatch();
}

void AbTestsRecipient::SetAbTest(const AbTestProperty& test) {
  if (!CanTakeAbTest(test) && !NeedTakeOtherAbtest(test)) return;
  const std::string& name = test.AbTestName;
  const std::string variant = GetVariant(name);
  // A test without a variant that gets isNotActive again stops here, so it is not marked active.
  if (variant == _prefs->GetAbTestVariant(name)) return;

  _prefs->SetAbTestActive(name);
  _prefs->SetAbTestVariant(name, variant);
  engine::LogInfo("***** AB Test: {} - {}", name, variant);
  if (_appTrack) _appTrack->SendAbtestStatus(name, variant, _prefs->UsingAbTestsString());
}

bool AbTestsRecipient::CanTakeAbTest(const AbTestProperty& test) const {
  return test.UseAbtest && CheckDepend(test) && _prefs->CanTakeAbTest() && !_prefs->AbTestIsActive(test.AbTestName) &&
         (!_checkPossibility || _checkPossibility->CanUseAbTest(test));
}

bool AbTestsRecipient::NeedTakeOtherAbtest(const AbTestProperty& test) const {
  return test.IsMutable && _prefs->AbTestIsActive(test.AbTestName) &&
         !IsAvailable(_prefs->GetAbTestVariant(test.AbTestName));
}

bool AbTestsRecipient::CheckDepend(const AbTestProperty& test) const {
  const DependentProperty& condition = test.DependentProperty;
  if (!condition.IsDepend) return true;
  const AbTestProperty& other = _abTestConfiguration->AbTests()[condition.DependentAbTestId];
  const std::string stored = _prefs->GetAbTestVariant(other.AbTestName);
  for (std::size_t i = 0; i < other.AbTestVariants.size(); ++i) {
    // A mask of 5, binary 101, selects variants 0 and 2. A mask of 0 selects none, so the
    // condition then fails.
    const bool selected = (condition.DependentAbTestVariantId >> i % 32) & 1;
    if (selected && stored == GetPostfix(other.AbTestVariants[i])) return true;
  }
  return false;
}

// The service's own assignment wins. Otherwise a test runs only while its base group is on offer.
std::string AbTestsRecipient::GetVariant(const std::string& test) const {
  for (const std::string& group : _previousActiveAbTests) {
    if (group.starts_with(test)) return group;
  }
  const std::vector<std::string> variants = GetActiveVariants(test);
  // For a test Boost, Boost_android has to be on offer, and the draw is among groups such as
  // Boost_A_android and Boost_B_android. The check for empty keeps RandomItem from a list with
  // nothing to draw.
  return IsAvailable(GetPostfix(test)) && !variants.empty() ? engine::RandomItem(variants) : IsNotActive;
}

std::vector<std::string> AbTestsRecipient::GetActiveVariants(const std::string& test) const {
  std::vector<std::string> variants;
  std::ranges::copy_if(_activeAbTests, std::back_inserter(variants), [&](const std::string& group) {
    // The base group is left out because it switches the test on and is not itself a variant.
    return group.starts_with(test) && group.ends_with(PostfixAndroid) && group != GetPostfix(test);
  });
  return variants;
}

bool AbTestsRecipient::IsAvailable(const std::string& group) const {
  return std::ranges::find(_activeAbTests, group) != _activeAbTests.end();
}

ENGINE_COMPONENT(AbTestsRecipient);

}  // namespace OrvelCore::AbTest
