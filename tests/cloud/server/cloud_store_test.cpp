// The account flows and the store state against a real local cloud, over both senders.

#include "cloud/server/account_signals.h"
#include "cloud/server/orvel_server_addressable.h"
#include "cloud/server/orvel_server_prefs.h"
#include "cloud/server/orvel_server_requests.h"
#include "cloud/server/orvel_server_user_data.h"
#include "engine/platform/disk.h"
#include "engine/platform/settings.h"
#include "services/device/mail_configuration.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_connection.h"
#include "tools/local-cloud/local_cloud.h"

namespace OrvelCore::Server {
namespace {

using ::Server::Model::StoreData;
using ::Server::Model::User;
using ::Server::Response::BaseResponse;
using ::Server::Response::LogoutResponse;
using Utils::Signals;

// One answer of an account flow. A pass means that the exchange with the server worked, not that
// the user got in: a wrong password gives a pass together with an error code. The code is empty
// when there is no response or the response has no error.
struct Outcome {
  SignType type = SignType::None;
  bool isPass = false;
  std::optional<int> errorCode;
};

class CloudStore : public EngineTest {
 protected:
  explicit CloudStore(local_cloud::Options options = {}) : cloud(std::move(options)) {
    cloud.Start();
    engine::OverrideSetting("cloudUrl", cloud.Url());
    connection = Build(R"({"name": "Internet"})").Add<FakeConnection>();
    // The listeners are added before any client exists, so no answer is missed. Sign-up, login and
    // logout all add to one list in the order they arrive, which is what Await counts on.
    Signals::Get<UserSignSignal<User>>().AddListener([this](SignType type, const auto& response, bool isPass) {
      outcomes.push_back(
          {type, isPass, response && response->Error ? std::optional(response->Error->Code) : std::nullopt});
    });
    // Adds 1 for a state that was fetched and 0 for a failure, so this counts successes.
    Signals::Get<OnGetStoreStateSignal>().AddListener([this](bool ok, const auto&) { storeStates += ok; });
    Signals::Get<UserSignSignal<LogoutResponse>>().AddListener(
        [this](SignType type, const auto& response, bool isPass) {
          // Logout answers with a type of its own, hence a second listener; it passes here only if
          // the server also confirms the logout in its data.
          outcomes.push_back({type, isPass && response && response->Data && response->Data->Logout});
        });
  }

  // Tests that change a setting or set a fault for the first contact do so before calling this,
  // since the new client identifies itself without being asked.
  engine::Object& Client(std::string_view sender = "OrvelCore.Server.OrvelSecuredServerCall") {
    return Build(fmt::format(R"({{"name": "Cloud", "components": [{{"type": "{}"}},
      {{"type": "OrvelCore.Server.OrvelServerUserData"}}, {{"type": "OrvelCore.Server.OrvelServerAuthorization"}},
      {{"type": "OrvelCore.Server.OrvelServerAddressable"}}]}})",
                             sender));
  }

  // Runs until the flows have answered so many times.
  Outcome Await(std::size_t count) {
    EXPECT_TRUE(RunUntil([&] { return outcomes.size() >= count; })) << "no answer";
    return outcomes.size() >= count ? outcomes[count - 1] : Outcome{};
  }
  bool Identified() {
    // Both are needed: the device has its ID and at least one store state has been fetched. The
    // counter is never reset, so later calls in a test wait for the ID alone.
    return RunUntil([this] { return !OrvelServerPrefs::DeviceID().empty() && storeStates > 0; });
  }

  local_cloud::LocalCloud cloud;
  engine::Ref<FakeConnection> connection;
  std::vector<Outcome> outcomes;
  int storeStates = 0;
};

TEST_F(CloudStore, SignsUpOutAndInWithTheCookieOfTheIdentAndKeepsTheAccountOnTheDevice) {
  engine::Object& client = Client();
  ASSERT_TRUE(Identified());
  // The "http" at the front stands for the store's pack address, here the local cloud's.
  EXPECT_EQ(client.Get<OrvelServerAddressable>()->ReplaceInternalId("http/cars-zoo.zip"),
            cloud.Url() + "/packs/cars-zoo.zip");
  const std::string device = OrvelServerPrefs::DeviceID();

  Signals::Get<OrvelSignUpSignal>().Dispatch("parent@example.org", "secret7");
  EXPECT_TRUE(Await(1).isPass);
  EXPECT_TRUE(OrvelServerPrefs::IsSignedIn());
  EXPECT_EQ(OrvelServerPrefs::UserEmail(), "parent@example.org");
  const std::string account = OrvelServerPrefs::UserID();
  EXPECT_NE(account, device);
  EXPECT_EQ(OrvelServerPrefs::GetUserId(), account);

  // The same address with another password: the store must refuse it as taken, not change the
  // account.
  Signals::Get<OrvelSignUpSignal>().Dispatch("parent@example.org", "secret8");
  EXPECT_EQ(Await(2).errorCode, ::Server::CustomHttpStatusCode::AccountAlreadyExist);
  TakeErrors();  // the refusal is logged

  Signals::Get<OrvelLogoutSignal>().Dispatch();
  EXPECT_TRUE(Await(3).isPass);
  EXPECT_FALSE(OrvelServerPrefs::IsSignedIn());
  EXPECT_EQ(OrvelServerPrefs::UserID(), account);  // kept, though the device's id is the one in use
  // The second ident is the one that follows the logout; the first was made when the client
  // started.
  EXPECT_TRUE(
      RunUntil([&] { return OrvelServerPrefs::GetUserId() == device && cloud.Requests("/api/v1/user/ident") == 2; }));

  Signals::Get<OrvelLoginSignal>().Dispatch("parent@example.org", "wrong-1");
  const Outcome refused = Await(4);
  // The store did answer, so this is a pass; the refusal is in the error code.
  EXPECT_TRUE(refused.isPass);
  EXPECT_EQ(refused.errorCode, ::Server::CustomHttpStatusCode::IncorrectPassword);
  Signals::Get<OrvelLoginSignal>().Dispatch("nobody@example.org", "secret7");
  EXPECT_EQ(Await(5).errorCode, ::Server::CustomHttpStatusCode::AccountNotFound);
  EXPECT_FALSE(OrvelServerPrefs::IsSignedIn());
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Error: type User")));

  Signals::Get<OrvelLoginSignal>().Dispatch("parent@example.org", "secret7");
  EXPECT_TRUE(Await(6).isPass);
  EXPECT_TRUE(OrvelServerPrefs::IsSignedIn());
  EXPECT_EQ(OrvelServerPrefs::UserID(), account);

  // Empty until the callback comes, which keeps "not answered yet" apart from "answered with a
  // failure".
  std::optional<bool> changed;
  Signals::Get<OrvelUpdateEmailSignal>().Dispatch("new@example.org", [&](bool ok) { changed = ok; });
  ASSERT_TRUE(RunUntil([&] { return changed.has_value(); }));
  EXPECT_TRUE(*changed);
  EXPECT_EQ(OrvelServerPrefs::UserEmail(), "parent@example.org");  // until the link is followed
}

TEST_F(CloudStore, TheSupportMailNamesTheAccountOrElseTheDevice) {
  Client();
  ASSERT_TRUE(Identified());
  const auto mail = engine::LoadAsset<Utils::Mail::MailConfiguration>("MailConfigurationServer");
  EXPECT_THAT(mail->GetBody(), testing::StartsWith("User ID: " + OrvelServerPrefs::DeviceID() + "\nApp: Kivo\n"));
  Signals::Get<OrvelSignUpSignal>().Dispatch("parent@example.org", "secret7");
  ASSERT_TRUE(Await(1).isPass);
  EXPECT_THAT(mail->GetBody(), testing::StartsWith("User ID: " + OrvelServerPrefs::UserID() + "\n"));
}

TEST_F(CloudStore, ThePlainSenderCarriesNoCookieSoTheStoreDoesNotKnowWhoSignsIn) {
  Client("OrvelCore.Server.OrvelServerRequestsCall");
  ASSERT_TRUE(Identified());
  Signals::Get<OrvelLoginSignal>().Dispatch("parent@example.org", "secret7");
  const Outcome outcome = Await(1);
  EXPECT_TRUE(outcome.isPass);
  EXPECT_TRUE(outcome.errorCode.has_value());
  EXPECT_FALSE(OrvelServerPrefs::IsSignedIn());
  TakeErrors();
}

TEST_F(CloudStore, WithNoAddressNothingLeavesTheDeviceAndEveryFlowFailsAtOnce) {
  // Emptied before the client is built, so that its first ident already finds no address.
  engine::OverrideSetting("cloudUrl", "");
  Client();
  Signals::Get<OrvelLoginSignal>().Dispatch("parent@example.org", "secret7");
  EXPECT_FALSE(Await(1).isPass);
  // Longer than the ten seconds after which a failed ident is tried again, so a retry would show
  // up in the count.
  RunSeconds(12);
  EXPECT_EQ(cloud.Requests("/api/v1/user/ident"), 0);
  EXPECT_EQ(OrvelServerPrefs::DeviceID(), "");
}

TEST_F(CloudStore, AFailedIdentIsTriedAgainTenSecondsLaterUntilItSucceeds) {
  cloud.SetFault(local_cloud::Fault::Garbage);
  Client();
  ASSERT_TRUE(RunUntil([&] { return cloud.Requests("/api/v1/user/ident") == 1; }));
  // One second short of the retry: still a single request.
  RunSeconds(9);
  EXPECT_EQ(cloud.Requests("/api/v1/user/ident"), 1);
  cloud.SetFault(local_cloud::Fault::None);
  ASSERT_TRUE(Identified());
  EXPECT_EQ(cloud.Requests("/api/v1/user/ident"), 2);
  // Outlasts another retry interval, to show that success ends the retries.
  RunSeconds(12);
  EXPECT_EQ(cloud.Requests("/api/v1/user/ident"), 2);
}

TEST_F(CloudStore, FetchesThatOverlapShareOneRequestAndAFailureFallsBackToTheBuiltInState) {
  engine::Object& client = Client();
  ASSERT_TRUE(Identified());
  // The client has already fetched the state while identifying itself, so requests are counted
  // from here.
  const int before = cloud.Requests("/api/v1/store/state");
  std::vector<std::pair<bool, std::string>> answers;
  const auto note = [&](const std::optional<StoreData>& data, bool ok) {
    answers.emplace_back(ok, data ? data->Name.value_or("") : "none");
  };
  // Both calls are made before a frame runs, so the second finds the first still under way and
  // gets the same answer.
  client.Get<IOrvelServerUserData>()->GetStoreData(false, note);
  client.Get<IOrvelServerUserData>()->GetStoreData(true, note);
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(cloud.Requests("/api/v1/store/state"), before + 1);
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_EQ(answers[0], std::pair(true, std::string("Kivo")));

  cloud.SetFault(local_cloud::Fault::Garbage);
  client.Get<IOrvelServerUserData>()->GetStoreData(false, note);
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
  // The caller is told of the failure and gets no data; the built-in state is found in the prefs
  // instead, and pack addresses still resolve.
  EXPECT_EQ(answers[2], std::pair(false, std::string("none")));
  const std::optional<StoreData> cached = OrvelServerPrefs::LastStoreData();
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->ID, 0);  // the one that ships
  EXPECT_EQ(client.Get<OrvelServerAddressable>()->ReplaceInternalId("http/a.zip"), cloud.Url() + "/packs/a.zip");
}

// A stalled, dropped, malformed or oversized answer: the callback comes once or not yet, and no frame waits for it.
TEST_F(CloudStore, ABadAnswerNeverHoldsUpAFrame) {
  engine::Object& client = Client("OrvelCore.Server.OrvelServerRequestsCall");
  ASSERT_TRUE(Identified());
  const struct {
    local_cloud::Fault fault;
    bool isPass, decoded;
  } cases[] = {
      {local_cloud::Fault::Drop, false, false},
      {local_cloud::Fault::Garbage, true, false},
      {local_cloud::Fault::Oversized, false, false},
  };
  for (const auto& each : cases) {
    cloud.SetFault(each.fault);
    int calls = 0;
    bool isPass = false, decoded = false;
    client.Get<IOrvelServerRequests>()->GetRequest<BaseResponse<StoreData>>(
        cloud.Url() + "/api/v1/store/state", [&](const std::optional<BaseResponse<StoreData>>& answer, bool ok) {
          ++calls, isPass = ok, decoded = answer.has_value();
        });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    // A few more frames, so that a second callback would be noticed.
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(isPass, each.isPass) << int(each.fault);
    EXPECT_EQ(decoded, each.decoded) << int(each.fault);
    TakeErrors();
  }

  cloud.SetFault(local_cloud::Fault::Stall);
  bool answered = false;
  client.Get<IOrvelServerRequests>()->Get(cloud.Url() + "/api/v1/store/state",
                                          [&](const std::string&, bool) { answered = true; });
  // Each of the 60 frames is timed by the real clock and the slowest one counts; an average could
  // hide a single frame that waited.
  auto slowest = std::chrono::steady_clock::duration::zero();
  for (int frame = 0; frame < 60; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    RunFrames();
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
  }
  EXPECT_FALSE(answered);
  EXPECT_LT(slowest, std::chrono::milliseconds(250));
  // Stopping the server ends the stalled request, so its callback comes now, while the local flag
  // it writes to still exists.
  cloud.Stop();
  EXPECT_TRUE(RunUntil([&] { return answered; }));
  TakeErrors();
}

// The store over TLS, with certificates made for the test.
class SecuredCloudStore : public CloudStore {
 protected:
  SecuredCloudStore() : CloudStore(Options()) {}

  // Static, because it runs before the base class is constructed: the server needs its
  // certificates when it starts. The folder is static too, so the files last until the program
  // ends; each test makes them anew in the same place.
  static local_cloud::Options Options() {
    static const engine::ScratchFolder folder;
    const std::string make = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem -out cert.pem "
        "-days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null && "
        "openssl pkcs12 -export -in cert.pem -inkey key.pem -out client.p12 -passout pass:",
        folder.Path().string());
    EXPECT_EQ(std::system(make.c_str()), 0);
    keys = folder.Path();
    return {.tls = local_cloud::Tls{keys / "cert.pem", keys / "key.pem", keys / "cert.pem"}};
  }

  static inline std::filesystem::path keys;
};

TEST_F(SecuredCloudStore, PresentsTheClientCertificateAndRefusesAServerItDoesNotTrust) {
  engine::OverrideSetting("cloudCertificate", (keys / "client.p12").string());
  engine::OverrideSetting("cloudAuthority", (keys / "cert.pem").string());
  engine::Object& client = Client();
  ASSERT_TRUE(Identified());
  EXPECT_TRUE(client.Get<OrvelSecuredServerCall>()->HasCookies());
  Signals::Get<OrvelSignUpSignal>().Dispatch("parent@example.org", "secret7");
  EXPECT_TRUE(Await(1).isPass);

  // Changed while the client is running: the next request must already go by the new setting. The
  // login gets no answer at all, so unlike a wrong password it is not a pass.
  engine::OverrideSetting("cloudAuthority", "");  // the system's authorities know nothing of this server
  Signals::Get<OrvelLoginSignal>().Dispatch("parent@example.org", "secret7");
  EXPECT_FALSE(Await(2).isPass);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Error While Sending")));
}

TEST_F(SecuredCloudStore, WithoutACertificateTheServerRefusesTheDevice) {
  // The client trusts the server here but has no certificate to show, so the refusal comes from
  // the server's side.
  engine::OverrideSetting("cloudAuthority", (keys / "cert.pem").string());
  Client();
  bool refused = false;
  // The flag stays set once errors have been seen, because taking them empties the list and a
  // later check would find none.
  ASSERT_TRUE(RunUntil([&] { return refused = refused || !TakeErrors().empty(); }));
  EXPECT_EQ(OrvelServerPrefs::DeviceID(), "");
}

}  // namespace
}  // namespace OrvelCore::Server
