/*
 * Runs the older account component against a stub service on this machine, from first registration
 * to sign-out and restart. The component sends BOR batches over HTTP, the stub records each call
 * and answers from its small account store, and the tests compare the reports, the identity in
 * Data, the stored preferences and the recorded calls. Setting overrides supply the address, so
 * they must be in place before a call can go out. Answers arrive while frames run, which is why
 * the tests wait with RunUntil before they look.
 */
#include "legacy/auth/authorization.h"

#include <mutex>

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "legacy/bor.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_connection.h"
#include "tests/support/loopback_server.h"

namespace OrvelCore::Auth {
namespace {

using legacy::List;
using legacy::Map;
using legacy::Value;
using testing::ElementsAre;

// The service on this machine: it speaks the batches in BOR and keeps its accounts in memory. `answer`, when set,
// replaces the next answers with fixed bytes.
class StubService {
 public:
  // One received call as the service saw it: the method, its parameters and number from the body,
  // the keys and the language from the request headers.
  struct Call {
    std::string method;
    Map params;
    int id = 0;
    std::string accessKey, userKey, language;
  };

  StubService() {
    // The client is given the address ending in /legacy and adds .bor itself.
    server->Post("/legacy.bor", [this](const httplib::Request& request, httplib::Response& response) {
      const std::string bytes = Answer(request);
      response.set_content(bytes, "application/octet-stream");
    });
    server.Start();
  }

  std::string Url() const { return server.Url("/legacy"); }
  // Returns a copy made under the lock, because the server adds calls from another thread while a
  // test reads them.
  std::vector<Call> Calls() {
    std::lock_guard lock(mutex);
    return calls;
  }
  std::vector<std::string> Methods() {
    std::vector<std::string> methods;
    for (const Call& call : Calls()) methods.push_back(call.method);
    return methods;
  }
  // Holds for the calls that follow until it is set again; an empty optional brings back the
  // normal answers.
  void AnswerWith(std::optional<std::string> bytes) {
    std::lock_guard lock(mutex);
    fixed = std::move(bytes);
  }

 private:
  static std::string Bytes(const Value& value) {
    const auto bytes = legacy::BOR::Encode(value);
    return {bytes.begin(), bytes.end()};
  }

  // Makes up the next user. The first gets the key "k1-7919" and partner 41, the fourth
  // "k4-31676", as 4 * 7919 is 31676, so a test can tell from the key which identity it holds. The
  // caller must already hold the lock.
  Map NewIdentity(std::string email) {
    ++lastUser;
    const std::string key = fmt::format("k{}-{}", lastUser, lastUser * 7919);
    keys[key] = {lastUser, email};
    Map result = {{"user_key", key}, {"user_id", lastUser}, {"partner_id", 40 + lastUser}};
    // An identity without an address is anonymous, and the field is then left out rather than sent
    // empty.
    if (!email.empty()) result.Set("email", email);
    return result;
  }

  std::string Answer(const httplib::Request& request) {
    // Held for the whole answer. The mutex is not recursive, so nothing called from here may lock
    // it again, Calls and AnswerWith included.
    std::lock_guard lock(mutex);
    const auto* data = reinterpret_cast<const std::uint8_t*>(request.body.data());
    const Value batch = legacy::BOR::Decode({data, request.body.size()});
    // Reads the first call of the batch alone. It must carry method, params and id with these
    // types, as the pointers are used without a check.
    const Map& call = *batch.As<List>()->front().As<Map>();
    Call seen{*call.Find("method")->As<std::string>(), *call.Find("params")->As<Map>(),
              *call.Find("id")->As<std::int32_t>(),    request.get_header_value("X-AccessKey"),
              request.get_header_value("X-UserKey"),   request.get_header_value("X-Accept-Language")};
    // Recorded before the answer is chosen, so calls that get an error or fixed bytes are counted
    // too.
    calls.push_back(seen);
    // The server time is exempt: a test can spoil the account calls while the time is still
    // answered properly.
    if (fixed && seen.method != "misc/server_time") return *fixed;

    const auto text = [&](const char* name) { return seen.params.Find(name)->Or(std::string()); };
    if (seen.method == "misc/server_time") return Bytes(Map{{"result", 1700000000}});
    if (seen.method == "user/mobile_register") {  // the same device keeps its anonymous identity until it signs out
      const std::string device = text("deviceid");
      if (!anonymous.contains(device)) anonymous[device] = NewIdentity("");
      return Bytes(Map{{"result", anonymous[device]}});
    }
    if (seen.method == "user/register") {
      if (passwords.contains(text("email"))) {
        // An address that is taken gives an error with a code and a text for the field, which the
        // client can turn into a message.
        return Bytes(Map{{"error", Map{{"code", 3}, {"data", Map{{"email", "is taken"}}}}}});
      }
      passwords[text("email")] = text("password");
      return Bytes(Map{{"result", NewIdentity(text("email"))}});
    }
    if (seen.method == "user/sign_in") {
      if (passwords[text("email")] != text("password")) {
        // The list is a format and its argument; the client reports it as "password needs 6
        // letters".
        return Bytes(Map{{"error", Map{{"code", 7}, {"data", Map{{"password", List{"needs %s letters", 6}}}}}}});
      }
      // Each sign-in makes a new identity, even for a known account. That is why the same address
      // is user 2 after signing up and user 3 after signing in.
      return Bytes(Map{{"result", NewIdentity(text("email"))}});
    }
    if (seen.method == "user/sign_out") {
      // Forgets the anonymous identity of every device, so the registration after a sign-out
      // brings a new user instead of the old one.
      anonymous.clear();
      return Bytes(Map{{"result", true}});
    }
    // An unknown method gets a code without data, which the client reports with an empty message
    // for ChangeEmail.
    return Bytes(Map{{"error", Map{{"code", 404}}}});
  }

  std::mutex mutex;
  std::vector<Call> calls;
  std::optional<std::string> fixed;
  std::map<std::string, std::string> passwords;
  std::map<std::string, std::pair<int, std::string>> keys;
  std::map<std::string, Map> anonymous;  // by device
  int lastUser = 0;
  // Declared last and so destroyed first, before the state that its handler uses.
  test::LoopbackServer server;
};

// Points the settings at the stub before a component exists and collects the ids announced by
// RegisterDeviceSignal. Start and Restart create and destroy the component, while the stub and the
// stored preferences live on, as they would when an app is closed and opened.
class LegacyAccount : public EngineTest {
 protected:
  LegacyAccount() {
    engine::OverrideSetting("legacyAccountUrl", service.Url());
    engine::OverrideSetting("legacyAccessKey", "A1b2C3d4E5f6");
    engine::OverrideSetting("legacyStoreName", "kivo-test");
    Utils::Signals::Get<::OrvelCore::Authorization::RegisterDeviceSignal>().AddListener(
        [this](const std::string& id) { registered.push_back(id); });
  }

  // A component on an object of its own, as a scene would place it; it starts at once.
  Authorization& Start() {
    object = &engine::CreateObject("Account");
    object->Add<FakeConnection>();
    Authorization& authorization = object->Add<Authorization>();
    authorization.OnInitialize.AddListener([this] { ++initialized; });
    return authorization;
  }
  void Restart() {
    engine::DestroyNow(object);
    // Cleared so that the next wait for initialization is not satisfied by the earlier one.
    initialized = 0;
  }

  template <class... Args>
  struct Reports {
    // Keeps every report, so a comparison with one element also proves that the callback did not
    // run twice.
    std::vector<std::tuple<Args...>> got;
    auto Listener() {
      // The callback holds a pointer to this object, which therefore has to outlive the operation
      // it is passed to.
      return [this](Args... args) { got.emplace_back(args...); };
    }
  };

  StubService service;
  engine::Object* object = nullptr;
  int initialized = 0;
  std::vector<std::string> registered;
};

TEST_F(LegacyAccount, ADeviceRegistersSignsUpInAndOutAndKeepsItsIdentityOverARestart) {
  Authorization& account = Start();
  const AuthorizationData& data = account.Data();
  // Waits for both, since being initialized does not by itself say that a key has arrived.
  ASSERT_TRUE(RunUntil([&] { return initialized > 0 && !data.UserKey().empty(); }, 20));
  EXPECT_EQ(data.UserKey(), "k1-7919");
  // The id is made of the user's number, an @ and the first two characters of the key: user 1 with
  // "k1-7919" is "1@k1".
  EXPECT_EQ(data.UserID(), "1@k1");
  EXPECT_EQ(data.PartnerID(), 41);
  EXPECT_EQ(data.ServerSyncTime(), 1700000000);
  EXPECT_THAT(registered, ElementsAre("1@k1"));
  const auto first = service.Calls();
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[0].method, "user/mobile_register");
  EXPECT_EQ(first[0].id, 1);
  EXPECT_EQ(first[1].id, 2);
  EXPECT_EQ(first[0].accessKey, "A1b2C3d4E5f6");
  EXPECT_EQ(first[0].language, "en");
  // The first registration has no key to send yet; the sign-up further down goes out with the key
  // it brought.
  EXPECT_EQ(first[0].userKey, "");
  EXPECT_EQ(
      first[0].params,
      Map({{"store", "kivo-test"}, {"platform", "ios"}, {"deviceid", Authorization::GetDeviceID()}, {"merge", true}}));

  Reports<std::string, bool> signUp, wrongPassword, signIn;
  account.SignUp("ann@example.com", "secret1", signUp.Listener());
  ASSERT_TRUE(RunUntil([&] { return !signUp.got.empty(); }, 20));
  EXPECT_THAT(signUp.got, ElementsAre(std::tuple("", true)));
  EXPECT_TRUE(data.IsSignedIn());
  EXPECT_EQ(data.UserEmail(), "ann@example.com");
  EXPECT_EQ(data.UserID(), "2@k2");
  const auto calls = service.Calls();
  const auto signUpCall = std::ranges::find(calls, "user/register", &StubService::Call::method);
  ASSERT_NE(signUpCall, calls.end());
  EXPECT_EQ(signUpCall->userKey, "k1-7919");

  account.SignIn("ann@example.com", "nope", wrongPassword.Listener());
  ASSERT_TRUE(RunUntil([&] { return !wrongPassword.got.empty(); }, 20));
  EXPECT_THAT(wrongPassword.got, ElementsAre(std::tuple("password needs 6 letters", false)));
  // A refused sign-in leaves the current identity in place.
  EXPECT_EQ(data.UserID(), "2@k2");

  account.SignIn("ann@example.com", "secret1", signIn.Listener());
  ASSERT_TRUE(RunUntil([&] { return !signIn.got.empty(); }, 20));
  EXPECT_THAT(signIn.got, ElementsAre(std::tuple("", true)));
  EXPECT_EQ(data.UserID(), "3@k3");

  Reports<bool> logout;
  account.Logout(logout.Listener());
  // Checked before any frame has run: the account counts as signed out at once, not when the
  // service agrees.
  EXPECT_FALSE(data.IsSignedIn());
  ASSERT_TRUE(RunUntil([&] { return !logout.got.empty(); }, 20));
  EXPECT_THAT(logout.got, ElementsAre(std::tuple(true)));
  // After signing out the device registers again by itself and gets a new anonymous identity, the
  // fourth.
  EXPECT_EQ(data.UserID(), "4@k4");
  EXPECT_EQ(service.Methods().back(), "misc/server_time");

  // The key is kept in the protected storage, and not in the container.
  EXPECT_FALSE(Prefs::Load("AuthorizationData").HasKey("user_key"));
  EXPECT_EQ(engine::CurrentDevice().Secret(std::string(AuthorizationData::kUserKeySecret)), "k4-31676");

  Restart();
  const std::size_t before = service.Calls().size();
  Authorization& again = Start();
  ASSERT_TRUE(RunUntil([&] { return initialized > 0; }, 20));
  EXPECT_EQ(again.Data().UserKey(), "k4-31676");
  EXPECT_EQ(again.Data().UserID(), "4@k4");
  EXPECT_FALSE(again.Data().IsSignedIn());
  const auto after = service.Calls();
  // A restart with a stored key does not register again. The one new call asks for the time, and
  // its number is 1 because the count starts afresh with the component.
  ASSERT_EQ(after.size(), before + 1);
  EXPECT_EQ(after.back().method, "misc/server_time");
  EXPECT_EQ(after.back().id, 1);
}

TEST_F(LegacyAccount, AKeyLeftInTheContainerMovesToTheProtectedStorage) {
  Prefs::Data stored = Prefs::Load("AuthorizationData");
  stored.Set("user_key", "kept-key");
  stored.Set("user_id", "5@ke");
  stored.Save();
  Authorization& account = Start();
  // Checked right after the start with no frames in between, so the key is moved while the
  // component starts and not after an answer.
  EXPECT_EQ(account.Data().UserKey(), "kept-key");
  EXPECT_FALSE(Prefs::Load("AuthorizationData").HasKey("user_key"));
  ASSERT_TRUE(RunUntil([&] { return initialized > 0; }, 20));
  // A known key makes a registration needless, so the time is all that is asked for.
  EXPECT_THAT(service.Methods(), ElementsAre("misc/server_time"));
  EXPECT_EQ(account.Data().UserID(), "5@ke");
}

TEST_F(LegacyAccount, AnAnswerWithoutAWholeIdentityFailsOnceAndLeavesTheStoredOneAlone) {
  Authorization& account = Start();
  ASSERT_TRUE(RunUntil([&] { return initialized > 0 && !account.Data().UserKey().empty(); }, 20));
  const auto bytes = [](const Value& value) {
    const auto encoded = legacy::BOR::Encode(value);
    return std::string(encoded.begin(), encoded.end());
  };
  struct Case {
    std::string answer;
    std::string signIn, signUp;  // the messages
  };
  // The smallest identity that is accepted. Most cases below spoil one field of it, and the
  // registration at the end adds an address to it.
  const Map whole = {{"user_key", "zz-1"}, {"user_id", 9}};
  const auto with = [&](const char* key, Value value) {
    Map result = whole;
    result.Set(key, std::move(value));
    return bytes(Map{{"result", result}});
  };
  // The key "z" is too short to supply the two characters for the id. An error with a code and no
  // data differs by operation: signing in reports the code, here "42", and signing up reports an
  // empty text. With data, both report the same message.
  const std::vector<Case> cases = {
      {bytes(Map{{"id", 1}}), "connection_error", "connection_error"},  // no result
      {with("user_key", "z"), "connection_error", "connection_error"},
      {with("user_key", 12), "connection_error", "connection_error"},
      {with("user_id", List{9}), "connection_error", "connection_error"},
      {with("partner_id", "seven"), "connection_error", "connection_error"},
      {"\x00\xc3\x01", "connection_error", "connection_error"},  // cut short
      {bytes(List{1}), "connection_error", "connection_error"},
      {bytes(Map{{"error", Map{{"code", 42}}}}), "42", ""},
      {bytes(Map{{"error", Map{{"code", 5}, {"data", Map{{"login", List{"one"}}, {"message", "!"}}}}}}), "login !",
       "login !"},
  };
  for (const Case& failure : cases) {
    service.AnswerWith(failure.answer);
    Reports<std::string, bool> signIn, signUp;
    // Both operations are started before either is answered, so each must find its own way back to
    // its listener.
    account.SignIn("bo@example.com", "pw", signIn.Listener());
    account.SignUp("bo@example.com", "pw", signUp.Listener());
    ASSERT_TRUE(RunUntil([&] { return !signIn.got.empty() && !signUp.got.empty(); }, 20));
    // Leaves time for a second report, which the comparisons below would then catch.
    RunFrames(5);
    EXPECT_THAT(signIn.got, ElementsAre(std::tuple(failure.signIn, false))) << testing::PrintToString(failure.answer);
    EXPECT_THAT(signUp.got, ElementsAre(std::tuple(failure.signUp, false))) << testing::PrintToString(failure.answer);
    EXPECT_EQ(account.Data().UserKey(), "k1-7919");
    EXPECT_EQ(account.Data().UserID(), "1@k1");
    EXPECT_EQ(account.Data().PartnerID(), 41);
    EXPECT_FALSE(account.Data().IsSignedIn());
  }
  service.AnswerWith(with("email", "bo@example.com"));
  Reports<bool> registration;
  account.RegisterDevice(registration.Listener());
  ASSERT_TRUE(RunUntil([&] { return !registration.got.empty(); }, 20));
  EXPECT_THAT(registration.got, ElementsAre(std::tuple(true)));
  EXPECT_EQ(account.Data().UserID(), "9@zz");
  // The answer carries an address, and that alone makes a registered device count as signed in.
  EXPECT_TRUE(account.Data().IsSignedIn());

  // What an operation changed is on disk once it has reported, though those fields do not save when set.
  const auto stored = [] { return Prefs::Load("AuthorizationData"); };
  EXPECT_EQ(stored().Get<std::string>("user_email", ""), "bo@example.com");
  EXPECT_TRUE(stored().Get("user_sign_in", false));
  // A bare true is enough for a change of address; the new one is taken from the request.
  service.AnswerWith(bytes(Map{{"result", true}}));
  Reports<std::string, bool> changed;
  account.ChangeEmail("new@example.com", "pw", changed.Listener());
  ASSERT_TRUE(RunUntil([&] { return !changed.got.empty(); }, 20));
  EXPECT_THAT(changed.got, ElementsAre(std::tuple("", true)));
  EXPECT_EQ(stored().Get<std::string>("user_email", ""), "new@example.com");
}

TEST_F(LegacyAccount, NothingIsAskedBeforeThereIsAnAddressAndACallWithTheKeyWaitsForIt) {
  engine::OverrideSetting("legacyAccountUrl", "");
  Authorization& account = Start();
  Reports<std::string, bool> changed;
  // Asked for while there is neither a key nor an address to call. It has to wait and must not be
  // dropped or reported as failed.
  account.ChangeEmail("new@example.com", "pw", changed.Listener());
  RunSeconds(3);
  EXPECT_TRUE(service.Calls().empty());

  // The address is read again while the component runs, so the waiting calls go out without a
  // restart.
  engine::OverrideSetting("legacyAccountUrl", service.Url());
  ASSERT_TRUE(RunUntil([&] { return !changed.got.empty(); }, 20));
  EXPECT_THAT(changed.got, ElementsAre(std::tuple("", false)));  // the stub knows no such call: an error, no data
  const auto calls = service.Calls();
  const auto change = std::ranges::find(calls, "user/change_email", &StubService::Call::method);
  ASSERT_NE(change, calls.end());
  EXPECT_EQ(change->userKey, "k1-7919");  // sent with the key that the registration brought
  EXPECT_EQ(calls.front().method, "user/mobile_register");
}

TEST_F(LegacyAccount, SigningOutOfAServiceThatCannotBeReachedFailsAndStaysSignedOut) {
  Authorization& account = Start();
  ASSERT_TRUE(RunUntil([&] { return initialized > 0 && !account.Data().UserKey().empty(); }, 20));
  // Nothing is expected to listen on this port, so the connection fails.
  engine::OverrideSetting("legacyAccountUrl", "http://127.0.0.1:9/legacy");
  Reports<bool> logout;
  account.Logout(logout.Listener());
  ASSERT_TRUE(RunUntil([&] { return !logout.got.empty(); }, 20));
  EXPECT_THAT(logout.got, ElementsAre(std::tuple(false)));
  // The default is true, so a missing entry would fail the test: false must really have been
  // stored, even though the service never confirmed it.
  EXPECT_FALSE(Prefs::Load("AuthorizationData").Get("user_sign_in", true));
}

TEST(LegacyAccountText, FieldErrorsAndAddresses) {
  // Email comes before login whatever the order in the map, each on its own line, and the message
  // is joined on without a space. A list is a format with its argument; with one element it adds
  // no text after the field's name. Unknown fields are left out.
  const std::vector<std::pair<Map, std::string>> errors = {
      {{}, ""},
      {{{"password", List{"at least %s letters", 6}}}, "password at least 6 letters"},
      {{{"email", "is wrong"}, {"message", "Try again."}}, "email is wrongTry again."},
      {{{"login", List{"x"}}, {"email", "taken"}}, "email taken\nlogin"},
      {{{"other", "ignored"}}, ""},
  };
  for (const auto& [data, text] : errors) EXPECT_EQ(Authorization::ParseErrorHash(&data), text);
  EXPECT_EQ(Authorization::ParseErrorHash(nullptr), "");

  EXPECT_TRUE(Authorization::IsValidEmail("ann.lee@example.com"));
  EXPECT_TRUE(Authorization::IsValidEmail("a@192.168.0.1"));
  EXPECT_FALSE(Authorization::IsValidEmail("ann@"));
  EXPECT_FALSE(Authorization::IsValidEmail(std::nullopt));
  // A space becomes %20 and not a plus sign, and the ampersand is escaped so that it cannot split
  // a query.
  EXPECT_EQ(Authorization::EscapeURL("a b&c"), "a%20b%26c");

  AuthorizationConfiguration configuration;
  configuration._serverAdress = "http://far/api";
  configuration._localServerAdress = "http://near/api";
  EXPECT_EQ(configuration.ServerAdress(), "http://far/api");
  // Both addresses stay set; the flag alone decides which one is returned.
  configuration._useLocalServer = true;
  EXPECT_EQ(configuration.ServerAdress(), "http://near/api");
}

}  // namespace
}  // namespace OrvelCore::Auth
