#include "tools/local-cloud/local_cloud.h"

#include <chrono>
#include <fstream>
#include <map>
#include <set>

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace local_cloud {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr int kHashRounds = 100'000;
constexpr std::size_t kLongestBody = 8 << 20;
constexpr std::string_view kSessionCookie = "kivo_session";
constexpr char kJson[] = "application/json";

// The store's codes of refusal.
constexpr int kAccountNotFound = 1201, kIncorrectPassword = 1202, kAccountAlreadyExist = 1203;
constexpr int kBadRequest = 1400, kNotSignedIn = 1401, kWrongStore = 1403;

std::string RandomHex(int bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), bytes) != 1) throw std::runtime_error("no randomness");
  std::string hex;
  for (unsigned char each : random) hex += fmt::format("{:02x}", each);
  return hex;
}

std::string ToHex(const std::string& bytes) {
  std::string hex;
  for (unsigned char each : bytes) hex += fmt::format("{:02x}", each);
  return hex;
}

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

std::string Hash(const std::string& password, const std::string& salt) {
  std::array<unsigned char, 32> hash{};
  PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                    int(salt.size()), kHashRounds, EVP_sha256(), int(hash.size()), hash.data());
  return std::string(hash.begin(), hash.end());
}

std::string Now() {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  return fmt::format("{:%FT%TZ}", now);
}

std::string Text(const Json& body, const char* name) {
  const auto found = body.find(name);
  return found != body.end() && found->is_string() ? found->get<std::string>() : "";
}

bool LooksLikeEmail(const std::string& email) {
  const std::size_t at = email.find('@');
  return at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos && email.size() < 255;
}

std::string SessionOf(const httplib::Request& request) {
  const std::string cookies = request.get_header_value("Cookie");
  const std::string name = std::string(kSessionCookie) + "=";
  for (std::size_t at = cookies.find(name); at != std::string::npos; at = cookies.find(name, at + 1)) {
    if (at != 0 && cookies[at - 1] != ' ' && cookies[at - 1] != ';' && cookies[at - 1] != ',') continue;
    const std::size_t from = at + name.size();
    return cookies.substr(from, cookies.find_first_of(";, ", from) - from);
  }
  return "";
}

const char kPage[] = R"(<!doctype html><html lang="en"><meta charset="utf-8"><title>{0}</title>
<body style="font-family:sans-serif;max-width:40em;margin:2em auto;line-height:1.5"><h1>{0}</h1><p>{1}</p></body></html>
)";

}  // namespace

struct LocalCloud::State {
  struct Account {
    int id;
    std::string email, salt, hash;
  };
  struct Session {
    int deviceId = 0;
    int accountId = 0;  // 0 while signed out
  };

  mutable std::mutex mutex;
  std::map<std::string, int> devices;       // by the device's id
  std::map<std::string, Account> accounts;  // by e-mail
  std::map<std::string, Session> sessions;  // by cookie
  std::vector<Json> events;
  std::vector<int> batches;
  std::vector<std::string> deviceGroups;
  std::map<std::string, int, std::less<>> requests;
  int nextId = 1;
};

LocalCloud::LocalCloud(Options options) : _options(std::move(options)), _state(std::make_unique<State>()) {
  Load();
  if (_options.tls) {
    const Tls& tls = *_options.tls;
    _server = std::make_unique<httplib::SSLServer>(tls.certificate.c_str(), tls.key.c_str(),
                                                   tls.clientAuthority.empty() ? nullptr : tls.clientAuthority.c_str());
    if (!_server->is_valid()) throw std::runtime_error("the server's certificate or key cannot be read");
  } else {
    _server = std::make_unique<httplib::Server>();
  }
  _server->set_payload_max_length(kLongestBody);
  _server->set_keep_alive_max_count(1);  // so that stopping never waits for an idle connection
  Route();
}

LocalCloud::~LocalCloud() { Stop(); }

// Passwords are kept only as their salted hashes.
void LocalCloud::Load() {
  if (_options.state.empty()) return;
  std::ifstream file(_options.state);
  if (!file) return;
  const Json json = Json::parse(file, nullptr, false);
  if (!json.is_object()) throw std::runtime_error(fmt::format("{} is damaged", _options.state.string()));
  _state->nextId = json.value("nextId", 1);
  const Json devices = json.value("devices", Json::object()), accounts = json.value("accounts", Json::array());
  for (auto device = devices.begin(); device != devices.end(); ++device)
    _state->devices[device.key()] = device->get<int>();
  for (const Json& account : accounts) {
    const std::string email = account.value("email", "");
    _state->accounts[email] = {account.value("id", 0), email, account.value("salt", ""),
                               FromHex(account.value("hash", ""))};
  }
}

void LocalCloud::Save() const {
  if (_options.state.empty()) return;
  Json accounts = Json::array();
  for (const auto& [email, account] : _state->accounts)
    accounts.push_back({{"id", account.id}, {"email", email}, {"salt", account.salt}, {"hash", ToHex(account.hash)}});
  const std::filesystem::path partial = _options.state.string() + ".part";
  std::ofstream(partial) << Json{{"nextId", _state->nextId}, {"devices", _state->devices}, {"accounts", accounts}}.dump(
      1);
  std::filesystem::rename(partial, _options.state);
}

void LocalCloud::Start() {
  _port = _options.port ? (_server->bind_to_port("127.0.0.1", _options.port) ? _options.port : -1)
                        : _server->bind_to_any_port("127.0.0.1");
  if (_port <= 0) throw std::runtime_error(fmt::format("cannot listen on port {}", _options.port));
  _thread = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::sleep_for(1ms);
}

void LocalCloud::Stop() {
  _stopping = true;
  _server->stop();
  if (_thread.joinable()) _thread.join();
}

std::string LocalCloud::Url() const { return fmt::format("{}://127.0.0.1:{}", _options.tls ? "https" : "http", _port); }

std::vector<Json> LocalCloud::Events() const {
  const std::scoped_lock lock(_state->mutex);
  return _state->events;
}

std::vector<int> LocalCloud::BatchSizes() const {
  const std::scoped_lock lock(_state->mutex);
  return _state->batches;
}

void LocalCloud::SetDeviceGroups(std::vector<std::string> groups) {
  const std::scoped_lock lock(_state->mutex);
  _state->deviceGroups = std::move(groups);
}

int LocalCloud::Requests(std::string_view path) const {
  const std::scoped_lock lock(_state->mutex);
  const auto found = _state->requests.find(path);
  return found == _state->requests.end() ? 0 : found->second;
}

void LocalCloud::Route() {
  State& state = *_state;

  // Every answer passes here, so that a fault spoils them all alike.
  _server->set_pre_routing_handler([this, &state](const httplib::Request& request, httplib::Response& response) {
    {
      const std::scoped_lock lock(state.mutex);
      ++state.requests[request.path];
    }
    if (request.path.starts_with("/control/")) return httplib::Server::HandlerResponse::Unhandled;
    switch (_fault.load()) {
      case Fault::None: return httplib::Server::HandlerResponse::Unhandled;
      case Fault::Stall:
        for (int waited = 0; waited < 600 && !_stopping; ++waited) std::this_thread::sleep_for(100ms);
        response.status = 503;
        break;
      case Fault::Drop:
        response.set_content_provider(1 << 20, kJson, [](std::size_t, std::size_t, httplib::DataSink& sink) {
          sink.write("{\"Data\":", 8);
          return false;  // the connection closes half-way
        });
        break;
      case Fault::Garbage: response.set_content("\x01<html>}{ not a store\xff", "text/html"); break;
      case Fault::Oversized: response.set_content("{\"Data\":\"" + std::string(4 << 20, 'x') + "\"}", kJson); break;
    }
    return httplib::Server::HandlerResponse::Handled;
  });

  // For a script that plays the app against this cloud: POST /control/fault/stall, and /control/fault/none to mend it.
  _server->Post(R"(/control/fault/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
    const std::optional<Fault> fault = FaultNamed(request.matches[1].str());
    if (!fault) return void(response.status = 400);
    _fault = *fault;
    response.status = 204;
  });

  // The names of the analytics events that have arrived, each once.
  _server->Get("/control/events", [&state](const httplib::Request&, httplib::Response& response) {
    const std::scoped_lock lock(state.mutex);
    std::set<std::string> names;
    for (const Json& event : state.events) names.insert(event.value("event", ""));
    response.set_content(Json(names).dump(), kJson);
  });

  _server->Get("/generate_204", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });

  const auto page = [](std::string title, std::string text) {
    return [title, text](const httplib::Request&, httplib::Response& response) {
      response.set_content(fmt::format(fmt::runtime(kPage), title, text), "text/html; charset=utf-8");
    };
  };
  _server->Get("/privacy/", page("Privacy policy",
                                 "Kivo asks children for nothing. A parent's account holds an "
                                 "e-mail address and a hashed password, and nothing more."));
  _server->Get("/terms.html", page("Terms of use", "Kivo is for young children, played with a parent nearby."));

  if (!_options.packs.empty() && !_server->set_mount_point("/packs", _options.packs.string()))
    throw std::runtime_error(fmt::format("there is no folder {}", _options.packs.string()));

  // --- The store: refusals are answers of status 200 with an Error ---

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
    auto [known, added] = state.devices.try_emplace(device, state.nextId);
    if (added) {
      ++state.nextId;
      Save();
    }
    std::string cookie = SessionOf(request);
    if (!state.sessions.contains(cookie)) cookie = RandomHex(16);
    State::Session& session = state.sessions[cookie];
    session.deviceId = known->second;
    response.set_header("Set-Cookie", fmt::format("{}={}; Path=/; HttpOnly", kSessionCookie, cookie));
    answer(response, user(known->second, nullptr));
  });

  const auto signIn = [this, &state, body, storeOk, answer, refuse, user](bool create) {
    return [this, &state, body, storeOk, answer, refuse, user, create](const httplib::Request& request,
                                                                       httplib::Response& response) {
      const std::optional<Json> json = body(request, response);
      if (!json || !storeOk(*json, response)) return;
      const std::string email = Text(*json, "email"), password = Text(*json, "password");
      if (!LooksLikeEmail(email) || password.size() < 6)
        return refuse(response, kBadRequest, "Check the e-mail and password");
      const std::scoped_lock lock(state.mutex);
      const auto session = state.sessions.find(SessionOf(request));
      if (session == state.sessions.end()) return refuse(response, kNotSignedIn, "The device is not identified");
      auto account = state.accounts.find(email);
      if (create) {
        if (account != state.accounts.end()) return refuse(response, kAccountAlreadyExist, "The account exists");
        const std::string salt = RandomHex(16);
        account =
            state.accounts.emplace(email, State::Account{state.nextId++, email, salt, Hash(password, salt)}).first;
        Save();
      } else if (account == state.accounts.end()) {
        return refuse(response, kAccountNotFound, "There is no such account");
      } else {
        const std::string hash = Hash(password, account->second.salt);
        if (CRYPTO_memcmp(hash.data(), account->second.hash.data(), hash.size()) != 0)
          return refuse(response, kIncorrectPassword, "The password is not right");
      }
      session->second.accountId = account->second.id;
      answer(response, user(account->second.id, &account->second));
    };
  };
  _server->Post("/api/v1/account/signup", signIn(true));
  _server->Post("/api/v1/account/login", signIn(false));
  _server->Post("/api/v1/account/social", [refuse](const httplib::Request&, httplib::Response& response) {
    refuse(response, kBadRequest, "No sign-in provider is set up here");
  });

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
                 const bool wasSignedIn = std::exchange(session->second.accountId, 0) != 0;
                 answer(response, {{"Logout", wasSignedIn}});
               });

  // Both need a signed-in session.
  const auto change = [this, &state, body, answer, refuse](bool password) {
    return
        [this, &state, body, answer, refuse, password](const httplib::Request& request, httplib::Response& response) {
          const std::optional<Json> json = body(request, response);
          if (!json) return;
          const std::scoped_lock lock(state.mutex);
          const auto session = state.sessions.find(SessionOf(request));
          if (session == state.sessions.end() || session->second.accountId == 0)
            return refuse(response, kNotSignedIn, "Sign in first");
          for (auto& [email, account] : state.accounts) {
            if (account.id != session->second.accountId) continue;
            if (password) {
              const std::string newPassword = Text(*json, "password");
              if (newPassword.size() < 6) return refuse(response, kBadRequest, "The password is too short");
              account.salt = RandomHex(16);
              account.hash = Hash(newPassword, account.salt);
              Save();
            } else if (!LooksLikeEmail(Text(*json, "email"))) {
              return refuse(response, kBadRequest, "That is no e-mail address");
            } else {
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

  // --- Analytics: JSON-RPC 2.0, the procedure chosen by the path ---

  const auto rpc = [](const httplib::Request& request, httplib::Response& response) -> std::optional<Json> {
    Json json = Json::parse(request.body, nullptr, false);
    if (!json.is_object() || json.value("jsonrpc", "") != "2.0" || !json.contains("params") ||
        !json["params"].is_object()) {
      response.set_content(R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Invalid Request"}})", kJson);
      return std::nullopt;
    }
    return json;
  };
  _server->Post("/api/events", [&state, rpc](const httplib::Request& request, httplib::Response& response) {
    const std::optional<Json> json = rpc(request, response);
    if (!json) return;
    const Json& events = (*json)["params"]["events"];
    if (!events.is_array() || events.size() > 101) {
      response.set_content(R"({"jsonrpc":"2.0","id":null,"error":{"code":-32602,"message":"Invalid params"}})", kJson);
      return;
    }
    const std::scoped_lock lock(state.mutex);
    for (const Json& event : events) state.events.push_back(event);
    state.batches.push_back(int(events.size()));
    response.set_content(
        Json{{"jsonrpc", "2.0"}, {"id", (*json)["id"]}, {"result", {{"accepted", events.size()}}}}.dump(), kJson);
  });
  _server->Post(
      "/api/device_groups", [this, &state, rpc](const httplib::Request& request, httplib::Response& response) {
        const std::optional<Json> json = rpc(request, response);
        if (!json) return;
        const std::scoped_lock lock(state.mutex);
        response.set_content(
            Json{{"jsonrpc", "2.0"},
                 {"id", (*json)["id"]},
                 {"result", {{"device_groups", state.deviceGroups}, {"available_groups", _options.availableGroups}}}}
                .dump(),
            kJson);
      });
}

std::optional<Fault> FaultNamed(std::string_view name) {
  if (name == "none") return Fault::None;
  if (name == "stall") return Fault::Stall;
  if (name == "drop") return Fault::Drop;
  if (name == "garbage") return Fault::Garbage;
  if (name == "oversized") return Fault::Oversized;
  return std::nullopt;
}

}  // namespace local_cloud
