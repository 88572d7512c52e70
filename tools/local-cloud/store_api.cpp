// The store's API under /api/v1/: devices, accounts and the store's state. A refusal is an answer of status 200 with
// an Error.

#include <chrono>

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "tools/local-cloud/state.h"

namespace local_cloud {
namespace {

// The count is not stored beside the hashes, so changing it makes every saved password fail to
// match.
constexpr int kHashRounds = 100'000;
constexpr std::string_view kSessionCookie = "kivo_session";

// The store's codes of refusal.
constexpr int kAccountNotFound = 1201, kIncorrectPassword = 1202, kAccountAlreadyExist = 1203;
constexpr int kBadRequest = 1400, kNotSignedIn = 1401, kWrongStore = 1403;

// The count is in bytes and the text is twice as long: 16 bytes give 32 digits. Anything but 1
// from RAND_bytes means the buffer was not filled, so it throws rather than hand out a predictable
// value.
std::string RandomHex(int bytes) {
  std::string random(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), bytes) != 1)
    throw std::runtime_error("no randomness");
  return ToHex(random);
}

// Derives 32 raw bytes with PBKDF2 over HMAC-SHA-256. The salt goes in as its hex text, not
// decoded, and must do so at sign-up and login alike. The result is not text, which is why Save
// writes it as hex.
std::string Hash(const std::string& password, const std::string& salt) {
  std::array<unsigned char, 32> hash{};
  PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                    int(salt.size()), kHashRounds, EVP_sha256(), int(hash.size()), hash.data());
  return std::string(hash.begin(), hash.end());
}

std::string Now() {
  // Rounded down to whole seconds, as %T would otherwise print the fraction: 12:00:07.9 becomes
  // 12:00:07Z, in UTC.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  return fmt::format("{:%FT%TZ}", now);
}

// A field of the wrong type reads the same as a missing one, so callers can test the value without
// looking at its type and no conversion throws.
std::string Text(const Json& body, const char* name) {
  const auto found = body.find(name);
  return found != body.end() && found->is_string() ? found->get<std::string>() : "";
}

bool LooksLikeEmail(const std::string& email) {
  const std::size_t at = email.find('@');
  return at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos && email.size() < 255;
}

// Finds the session cookie in the Cookie header. In "a=1; kivo_session=ab12; b=2" the name is
// found at 5, the value starts at 18 and the next separator is at 22, which leaves "ab12".
std::string SessionOf(const httplib::Request& request) {
  const std::string cookies = request.get_header_value("Cookie");
  const std::string name = std::string(kSessionCookie) + "=";
  for (std::size_t at = cookies.find(name); at != std::string::npos; at = cookies.find(name, at + 1)) {
    // The name must start the header or follow a separator; otherwise the end of a longer name,
    // such as old_kivo_session, would match.
    if (at != 0 && cookies[at - 1] != ' ' && cookies[at - 1] != ';' && cookies[at - 1] != ',') continue;
    const std::size_t from = at + name.size();
    // When no separator follows, the count becomes huge and substr stops at the end of the header.
    return cookies.substr(from, cookies.find_first_of(";, ", from) - from);
  }
  return "";
}

}  // namespace

// Registers the store's handlers, which share the small helpers below by copy because they outlive
// this call. A client first calls ident, which opens a session and sets its cookie; signup and
// login need that session and put an account into it; the changes of password and e-mail need the
// account. Handlers that touch the state hold its lock until they return.
void LocalCloud::RouteStore() {
  State& state = *_state;

  const auto answer = [](httplib::Response& response, Json data) {
    response.set_content(Json{{"Data", std::move(data)}}.dump(), kJson);
  };
  const auto refuse = [](httplib::Response& response, int code, std::string description) {
    response.set_content(
        Json{{"Error", {{"Code", code}, {"Description", std::move(description)}, {"StatusCode", "Refused"}}}}.dump(),
        kJson);
  };
  // A body, or a refusal and none.
  const auto body = [refuse](const httplib::Request& request, httplib::Response& response) -> std::optional<Json> {
    // On failure the refusal is already in the response, so a caller that gets nothing only has to
    // return. storeOk works the same way with false.
    Json json = Json::parse(request.body, nullptr, false);
    if (!json.is_object()) {
      refuse(response, kBadRequest, "The body is no JSON object");
      return std::nullopt;
    }
    return json;
  };
  const auto storeOk = [this, refuse](const Json& json, httplib::Response& response) {
    if (_options.storeKey.empty() || Text(json, "storeKey") == _options.storeKey) return true;
    refuse(response, kWrongStore, "Unknown store");
    return false;
  };
  // The id is the device's after ident and the account's after a sign-in. Both are drawn from
  // nextId, so the two kinds do not share numbers. Without an account the Account field is null.
  const auto user = [](int id, const State::Account* account) {
    Json user{{"ID", id}, {"CreatedAt", Now()}, {"UpdatedAt", Now()}, {"State", "active"}, {"Meta", nullptr}};
    user["Account"] = account ? Json{{"ID", account->id}, {"Email", account->email}, {"Verified", false}} : Json();
    user["Store"] = {{"ID", 1}, {"Name", "Kivo"}, {"Key", "kivo"}};
    return user;
  };

  _server->Post("/api/v1/user/ident", [this, &state, body, storeOk, answer, user](const httplib::Request& request,
                                                                                  httplib::Response& response) {
    const std::optional<Json> json = body(request, response);
    if (!json || !storeOk(*json, response)) return;
    const std::string device = Text(*json, "androidId");
    const std::scoped_lock lock(state.mutex);
    // Inserts only an unknown device, so a known one keeps its number and nextId moves on only
    // when it was used. From a fresh state the first device gets 1, an account made next gets 2
    // and another device 3.
    auto [known, added] = state.devices.try_emplace(device, state.nextId);
    if (added) {
      ++state.nextId;
      Save();
    }
    std::string cookie = SessionOf(request);
    // A cookie that names no session is replaced, not adopted, so session names come only from
    // this server. That is also the case after a restart, since sessions are not saved.
    if (!state.sessions.contains(cookie)) cookie = RandomHex(16);
    // A new session starts signed out. An existing one keeps its account when the device
    // identifies itself again, although the answer describes the device alone.
    State::Session& session = state.sessions[cookie];
    session.deviceId = known->second;
    response.set_header("Set-Cookie", fmt::format("{}={}; Path=/; HttpOnly", kSessionCookie, cookie));
    answer(response, user(known->second, nullptr));
  });

  // Makes the handler for signup or login; create decides what happens once the body, the store
  // key, the fields and the session have passed the same checks.
  const auto signIn = [this, &state, body, storeOk, answer, refuse, user](bool create) {
    return [this, &state, body, storeOk, answer, refuse, user, create](const httplib::Request& request,
                                                                       httplib::Response& response) {
      const std::optional<Json> json = body(request, response);
      if (!json || !storeOk(*json, response)) return;
      const std::string email = Text(*json, "email"), password = Text(*json, "password");
      // Checked before the lock and the slow hash. The length counts bytes, not letters.
      if (!LooksLikeEmail(email) || password.size() < 6)
        return refuse(response, kBadRequest, "Check the e-mail and password");
      // Covers the search and the insertion together, so two sign-ups for one address cannot both
      // find it free. The hashing also runs under this lock, and other requests wait for it, as
      // each is counted under the same lock.
      const std::scoped_lock lock(state.mutex);
      const auto session = state.sessions.find(SessionOf(request));
      if (session == state.sessions.end()) return refuse(response, kNotSignedIn, "The device is not identified");
      auto account = state.accounts.find(email);
      if (create) {
        if (account != state.accounts.end()) return refuse(response, kAccountAlreadyExist, "The account exists");
        const std::string salt = RandomHex(16);
        // Takes the next number and leaves account pointing at the new entry, so the code after
        // both branches can use it either way. Save follows the insertion, or the file would lack
        // the account.
        account =
            state.accounts.emplace(email, State::Account{state.nextId++, email, salt, Hash(password, salt)}).first;
        Save();
      } else if (account == state.accounts.end()) {
        return refuse(response, kAccountNotFound, "There is no such account");
      } else {
        const std::string hash = Hash(password, account->second.salt);
        // Zero means equal. CRYPTO_memcmp takes the same time wherever the bytes differ, which an
        // ordinary comparison does not.
        if (CRYPTO_memcmp(hash.data(), account->second.hash.data(), hash.size()) != 0)
          return refuse(response, kIncorrectPassword, "The password is not right");
      }
      // This alone makes the session signed in. Signing in to another account replaces the former
      // one.
      session->second.accountId = account->second.id;
      answer(response, user(account->second.id, &account->second));
    };
  };
  _server->Post("/api/v1/account/signup", signIn(true));
  _server->Post("/api/v1/account/login", signIn(false));
  // Refuses without reading the body, so the client gets an ordinary store error instead of a 404.
  _server->Post("/api/v1/account/social", [refuse](const httplib::Request&, httplib::Response& response) {
    refuse(response, kBadRequest, "No sign-in provider is set up here");
  });

  // Needs no session, since it serves someone who cannot sign in. It prints a line in place of a
  // mail, and the line names the account by number, not by address.
  _server->Post("/api/v1/account/restore", [&state, body, storeOk, answer, refuse](const httplib::Request& request,
                                                                                   httplib::Response& response) {
    const std::optional<Json> json = body(request, response);
    if (!json || !storeOk(*json, response)) return;
    const std::string email = Text(*json, "email");
    const std::scoped_lock lock(state.mutex);
    const auto account = state.accounts.find(email);
    if (account == state.accounts.end()) return refuse(response, kAccountNotFound, "There is no such account");
    fmt::print(stderr, "local-cloud: a mail to reset the password went to account {}\n", account->second.id);
    answer(response, {{"Id", account->second.id}, {"Email", email}, {"CreatedAt", Now()}, {"UpdatedAt", Now()}});
  });

  _server->Get("/api/v1/account/logout",
               [&state, answer, refuse](const httplib::Request& request, httplib::Response& response) {
                 const std::scoped_lock lock(state.mutex);
                 const auto session = state.sessions.find(SessionOf(request));
                 if (session == state.sessions.end())
                   return refuse(response, kNotSignedIn, "The device is not identified");
                 // Reads the old account and clears it in one step: the first logout answers true,
                 // a repeated one false. The session itself stays, so the client can log in again
                 // without a new ident.
                 const bool wasSignedIn = std::exchange(session->second.accountId, 0) != 0;
                 answer(response, {{"Logout", wasSignedIn}});
               });

  // Both need a signed-in session.
  const auto change = [this, &state, body, answer, refuse](bool password) {
    // The flag picks between the two changes: true replaces the password, false handles the
    // e-mail.
    return
        [this, &state, body, answer, refuse, password](const httplib::Request& request, httplib::Response& response) {
          const std::optional<Json> json = body(request, response);
          if (!json) return;
          const std::scoped_lock lock(state.mutex);
          const auto session = state.sessions.find(SessionOf(request));
          if (session == state.sessions.end() || session->second.accountId == 0)
            return refuse(response, kNotSignedIn, "Sign in first");
          // The map is ordered by e-mail while the session holds a number, hence the walk. The
          // first match always returns from within the loop, so the refusal after it is reached
          // only when no account has that number.
          for (auto& [email, account] : state.accounts) {
            if (account.id != session->second.accountId) continue;
            if (password) {
              const std::string newPassword = Text(*json, "password");
              if (newPassword.size() < 6) return refuse(response, kBadRequest, "The password is too short");
              // A new salt with each change, so even the same password gives a different hash.
              // Salt and hash must change together, or the next login compares against the wrong
              // one.
              account.salt = RandomHex(16);
              account.hash = Hash(newPassword, account.salt);
              Save();
            } else if (!LooksLikeEmail(Text(*json, "email"))) {
              return refuse(response, kBadRequest, "That is no e-mail address");
            } else {
              // Only prints a line; the account keeps its address, which is also its key in the
              // map.
              fmt::print(stderr, "local-cloud: a confirmation link went to account {}\n", account.id);
            }
            return answer(response, {{"Updated", true}});
          }
          refuse(response, kAccountNotFound, "There is no such account");
        };
  };
  _server->Post("/api/v1/user/updatePassword", change(true));
  _server->Post("/api/v1/account/changeEmail", change(false));

  const auto storeState = [this, answer](const httplib::Request& request, httplib::Response& response) {
    // Built for each request, because the port is known only after Start, while the routes are
    // registered in the constructor. The /packs added to it must match the mount point in Route.
    const std::string host = fmt::format("{}://127.0.0.1:{}", _options.tls ? "https" : "http", _port);
    Json location{{"ID", 1}, {"Name", "packs"}, {"Location", host + "/packs"}, {"Platform", "any"}};
    answer(response, {{"ID", 1},
                      {"CreatedAt", Now()},
                      {"UpdatedAt", Now()},
                      {"Name", request.path.ends_with("devState") ? "Kivo (developers)" : "Kivo"},
                      {"Key", _options.storeKey},
                      {"Projects", Json::array()},
                      {"StoreVersions", Json::array({{{"ID", 1},
                                                      {"Version", _options.storeVersion},
                                                      {"GoogleAddressable", location},
                                                      {"AppleAddressable", location}}})}});
  };
  _server->Get("/api/v1/store/state", storeState);
  _server->Get("/api/v1/store/devState", storeState);

  // Keeps no record and so takes no lock: the answer depends on the request alone. The key is
  // echoed, and Completed is true for init and false for check.
  const auto action = [body, answer](const httplib::Request& request, httplib::Response& response) {
    const std::optional<Json> json = body(request, response);
    if (!json) return;
    answer(response, {{"Id", 1},
                      {"Key", Text(*json, "key")},
                      {"Active", true},
                      {"Circle", 1},
                      {"ActionState", {{"Id", 1}, {"CircleCount", 0}, {"Completed", request.path.ends_with("init")}}}});
  };
  _server->Post("/api/v1/action/init", action);
  _server->Post("/api/v1/action/check", action);
}

}  // namespace local_cloud
