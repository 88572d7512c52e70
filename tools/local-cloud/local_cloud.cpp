/*
 * Runs an HTTP or HTTPS server on the loopback address and keeps its devices and accounts in a
 * JSON file. The constructor loads that file, creates the server and registers the routes; Start
 * then binds the port and listens on a thread, and Stop ends both. Handlers run on the server's
 * own threads, so what they share lies in State behind one mutex, while the fault and the stop
 * flag are atomics that can be read without it. Each request is counted and meets the current
 * fault before any route sees it.
 */
#include "tools/local-cloud/local_cloud.h"

#include <chrono>
#include <fstream>
#include <set>

#include <fmt/core.h>
#include <httplib.h>

#include "tools/local-cloud/state.h"

namespace local_cloud {

std::string ToHex(const std::string& bytes) {
  // The loop variable must be unsigned: a plain char may be negative, and 0xff would then print as
  // -1. The bytes 0x0a 0xff give "0aff".
  std::string hex;
  for (unsigned char each : bytes) hex += fmt::format("{:02x}", each);
  return hex;
}

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kLongestBody = 8 << 20;

// Undoes ToHex, two digits at a time, so "0aff" gives two bytes and an odd last digit is dropped.
// A pair that does not start with a hex digit makes stoi throw, which ends the loading of the
// state.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

const char kPage[] = R"(<!doctype html><html lang="en"><meta charset="utf-8"><title>{0}</title>
<body style="font-family:sans-serif;max-width:40em;margin:2em auto;line-height:1.5"><h1>{0}</h1><p>{1}</p></body></html>
)";

}  // namespace

LocalCloud::LocalCloud(Options options) : _options(std::move(options)), _state(std::make_unique<State>()) {
  // Loading comes first, so a damaged state file throws before there is a server. Route needs the
  // server, hence its place at the end.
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

// The thread must be joined before the members go: handlers use the state, and destroying a
// joinable std::thread ends the process.
LocalCloud::~LocalCloud() { Stop(); }

// Passwords are kept only as their salted hashes.
void LocalCloud::Load() {
  if (_options.state.empty()) return;
  std::ifstream file(_options.state);
  // A file that cannot be opened counts as a first run and leaves the state empty. One that opens
  // but holds no JSON object throws below, since starting empty would let the next Save replace
  // it.
  if (!file) return;
  const Json json = Json::parse(file, nullptr, false);
  if (!json.is_object()) throw std::runtime_error(fmt::format("{} is damaged", _options.state.string()));
  _state->nextId = json.value("nextId", 1);
  const Json devices = json.value("devices", Json::object()), accounts = json.value("accounts", Json::array());
  for (auto device = devices.begin(); device != devices.end(); ++device)
    _state->devices[device.key()] = device->get<int>();
  for (const Json& account : accounts) {
    // The salt stays the hex text it was made as; only the hash is turned back into raw bytes.
    const std::string email = account.value("email", "");
    _state->accounts[email] = {account.value("id", 0), email, account.value("salt", ""),
                               FromHex(account.value("hash", ""))};
  }
}

// Must not take the lock itself: the callers hold it, and std::mutex is not recursive. Sessions,
// events and device groups are not written, so they end with the process.
void LocalCloud::Save() const {
  if (_options.state.empty()) return;
  Json accounts = Json::array();
  for (const auto& [email, account] : _state->accounts)
    accounts.push_back({{"id", account.id}, {"email", email}, {"salt", account.salt}, {"hash", ToHex(account.hash)}});
  // The new text goes to a neighbour of the state file, so the rename stays within one folder and
  // swaps the whole file.
  const std::filesystem::path partial = _options.state.string() + ".part";
  std::ofstream file(partial);
  file << Json{{"nextId", _state->nextId}, {"devices", _state->devices}, {"accounts", accounts}}.dump(1);
  // Closing flushes what is still buffered, so a late write error shows in the stream before it is
  // tested.
  file.close();
  // A write that failed half-way, on a full disk, must not take the place of the state that is whole.
  std::error_code error;
  if (file) std::filesystem::rename(partial, _options.state, error);
  if (!file || error) fmt::print(stderr, "local-cloud: cannot save {}; it stays as it was\n", _options.state.string());
}

// Binding happens on the caller's thread, so a port that is taken throws here. Waiting until the
// server runs matters for Stop as well, because stopping a server that is not yet running has no
// effect and the join would then wait on.
void LocalCloud::Start() {
  _port = _options.port ? (_server->bind_to_port("127.0.0.1", _options.port) ? _options.port : -1)
                        : _server->bind_to_any_port("127.0.0.1");
  if (_port <= 0) throw std::runtime_error(fmt::format("cannot listen on port {}", _options.port));
  _thread = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::sleep_for(1ms);
}

void LocalCloud::Stop() {
  // Set before the join, so that a stalled handler leaves its loop within about 100 ms instead of
  // holding Stop up for as much as a minute. A second call, as from the destructor, finds nothing
  // left to join.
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

// Counts requests that were spoiled by a fault and those under /control/ as well. Looking up an
// unknown path gives 0 and adds no entry.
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
      // The lock ends with this block. Held any longer, a stalled request would block everything
      // else that needs the state.
      const std::scoped_lock lock(state.mutex);
      ++state.requests[request.path];
    }
    // The control paths escape the fault, or a script could not lift it again.
    if (request.path.starts_with("/control/")) return httplib::Server::HandlerResponse::Unhandled;
    switch (_fault.load()) {
      case Fault::None: return httplib::Server::HandlerResponse::Unhandled;
      case Fault::Stall:
        // 600 waits of 100 ms make a minute, after which the answer is a 503.
        for (int waited = 0; waited < 600 && !_stopping; ++waited) std::this_thread::sleep_for(100ms);
        response.status = 503;
        break;
      case Fault::Drop:
        // Announces 1 MiB but writes 8 bytes; returning false then gives up the transfer, so the
        // client sees a body cut short.
        response.set_content_provider(1 << 20, kJson, [](std::size_t, std::size_t, httplib::DataSink& sink) {
          sink.write("{\"Data\":", 8);
          return false;  // the connection closes half-way
        });
        break;
      case Fault::Garbage: response.set_content("\x01<html>}{ not a store\xff", "text/html"); break;
      // Well-formed JSON whose string is 4 MiB long, so only its size is wrong.
      case Fault::Oversized: response.set_content("{\"Data\":\"" + std::string(4 << 20, 'x') + "\"}", kJson); break;
    }
    return httplib::Server::HandlerResponse::Handled;
  });

  // For a script that plays the app against this cloud: POST /control/fault/stall, and /control/fault/none to mend it.
  _server->Post(R"(/control/fault/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
    // An unknown name gets a 400 and leaves the current fault in force.
    const std::optional<Fault> fault = FaultNamed(request.matches[1].str());
    if (!fault) return void(response.status = 400);
    _fault = *fault;
    response.status = 204;
  });

  // The names of the analytics events that have arrived, each once.
  _server->Get("/control/events", [&state](const httplib::Request&, httplib::Response& response) {
    const std::scoped_lock lock(state.mutex);
    // The set also sorts: b, a, b arrives as ["a","b"].
    std::set<std::string> names;
    for (const Json& event : state.events) names.insert(event.value("event", ""));
    response.set_content(Json(names).dump(), kJson);
  });

  _server->Get("/generate_204", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });

  const auto page = [](std::string title, std::string text) {
    // Title and text are copied into the handler, which outlives this call.
    return [title, text](const httplib::Request&, httplib::Response& response) {
      response.set_content(fmt::format(fmt::runtime(kPage), title, text), "text/html; charset=utf-8");
    };
  };
  _server->Get("/privacy/", page("Privacy policy",
                                 "Kivo asks children for nothing. A parent's account holds an "
                                 "e-mail address and a hashed password, and nothing more."));
  _server->Get("/terms.html", page("Terms of use", "Kivo is for young children, played with a parent nearby."));

  // Without a folder nothing is mounted; a folder that does not exist makes the constructor throw.
  if (!_options.packs.empty() && !_server->set_mount_point("/packs", _options.packs.string()))
    throw std::runtime_error(fmt::format("there is no folder {}", _options.packs.string()));

  RouteStore();
  RouteAnalytics();
}

// Names match exactly, lower case included. An empty result, unlike Fault::None, tells the caller
// that the name is unknown.
std::optional<Fault> FaultNamed(std::string_view name) {
  if (name == "none") return Fault::None;
  if (name == "stall") return Fault::Stall;
  if (name == "drop") return Fault::Drop;
  if (name == "garbage") return Fault::Garbage;
  if (name == "oversized") return Fault::Oversized;
  return std::nullopt;
}

}  // namespace local_cloud
