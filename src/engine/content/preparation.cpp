#include "engine/content/preparation.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/asset_cache.h"
#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// The kinds of document that a build reads.
constexpr std::string_view kKinds[] = {"scene", "template", "sheet"};

struct Named {
  std::string address;
  std::string_view kind;  // one of kKinds
};

// The templates that a document points into and the sheets that it takes sprites from, or may: a text that only looks
// like such a name is let go untaken.
void CollectNamed(const nlohmann::json& value, std::vector<Named>& named) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text.starts_with('@')) {
      named.push_back({text.substr(1, text.find(':') - 1), kKinds[1]});
    } else if (const std::size_t hash = text.find('#'); hash != std::string::npos && hash > 0) {
      named.push_back({text.substr(0, hash), kKinds[2]});
    }
  } else if (value.is_structured()) {
    for (const nlohmann::json& each : value) CollectNamed(each, named);
  }
}

// A document's parsed form, and what it names.
struct Parsed {
  RawValue document;
  std::vector<Named> named;
};

class Preparation {
 public:
  ~Preparation() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _work.notify_all();
    _workers.clear();  // joins them
  }

  void Prepare(std::span<const Named> documents) {
    const ContentStore& store = Service<ContentStore>();
    const AssetCache& cache = Service<AssetCache>();
    {
      const std::scoped_lock lock(_mutex);
      for (const Named& named : documents) {
        const ContentEntry* entry = store.Find(named.address);
        if (!entry || entry->kind != named.kind || cache.Holds(entry->address)) continue;
        const auto [at, added] = _documents.try_emplace(entry->address, named.kind, FrameCount(), store.Generation());
        if (!added) continue;
        _waiting.push_back(&at->first);
        StartWorker();
      }
    }
    _work.notify_all();
  }

  // Waits for a worker that has begun it; what none has begun is quicker parsed by the caller.
  std::optional<Parsed> Take(std::string_view address, int generation) {
    std::unique_lock lock(_mutex);
    const auto found = _documents.find(address);
    if (found == _documents.end()) return std::nullopt;
    Document& document = found->second;
    if (!document.begun) std::erase(_waiting, &found->first);
    _parsed.wait(lock, [&] { return document.done || !document.begun; });
    std::optional<Parsed> parsed = std::move(document.parsed);
    const bool current = document.generation == generation;
    _documents.erase(found);
    return current ? std::move(parsed) : std::nullopt;
  }

  void Discard(RawValue document) {
    {
      const std::scoped_lock lock(_mutex);
      _discarded.push_back(std::move(document));
      StartWorker();
    }
    _work.notify_one();
  }

  std::optional<bool> State(std::string_view address) {
    const std::scoped_lock lock(_mutex);
    const auto found = _documents.find(address);
    return found == _documents.end() ? std::nullopt : std::optional(found->second.done);
  }

  // Asks for what the documents parsed since the last frame name, and lets go of what no build took in time.
  void Advance() {
    std::vector<Named> named;
    {
      const std::scoped_lock lock(_mutex);
      for (auto each = _documents.begin(); each != _documents.end();) {
        Document& document = each->second;
        if (!document.done) {
          ++each;
        } else if (document.askedIn + kPreparedFrames >= FrameCount()) {
          if (document.parsed && !std::exchange(document.namedAsked, true)) {
            named.insert(named.end(), document.parsed->named.begin(), document.parsed->named.end());
          }
          ++each;
        } else {
          if (document.parsed) _discarded.push_back(std::move(document.parsed->document));
          each = _documents.erase(each);
        }
      }
      if (!_discarded.empty()) _work.notify_one();
    }
    if (!named.empty()) Prepare(named);
  }

 private:
  struct Document {
    Document(std::string_view kind, std::int64_t askedIn, int generation)
        : kind(kind), askedIn(askedIn), generation(generation) {}

    std::string_view kind;
    std::int64_t askedIn;
    int generation;
    bool begun = false;
    bool done = false;
    bool namedAsked = false;
    std::optional<Parsed> parsed;
  };

  // Under the lock.
  void StartWorker() {
    if (_workers.size() < kWorkers) _workers.emplace_back([this] { Work(); });
  }

  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      _work.wait(lock, [&] { return _stopping || !_waiting.empty() || !_discarded.empty(); });
      if (_stopping) return;
      if (!_discarded.empty()) {
        std::vector<RawValue> gone = std::exchange(_discarded, {});
        lock.unlock();
        gone.clear();
        lock.lock();
        continue;
      }
      Document& document = _documents.at(*_waiting.front());  // none is erased while a worker has it
      const std::string address = *_waiting.front();
      _waiting.pop_front();
      document.begun = true;
      lock.unlock();

      std::optional<Parsed> parsed;
      int generation = 0;
      if (const auto read = Service<ContentStore>().ReadOnWorker(address, document.kind)) {
        generation = read->generation;
        try {
          parsed = Parsed{RawValue::Parse(read->bytes), {}};
          CollectNamed(parsed->document.Read().Json(), parsed->named);
        } catch (const ContentError&) {
          parsed.reset();  // the caller parses it again, and says what is wrong
        }
      }

      lock.lock();
      document.done = true;
      document.generation = generation;
      document.parsed = std::move(parsed);
      _parsed.notify_all();
    }
  }

  static constexpr std::size_t kWorkers = 3;

  std::mutex _mutex;
  std::condition_variable _work;    // for the workers
  std::condition_variable _parsed;  // for those who wait to take a document
  std::map<std::string, Document, std::less<>> _documents;
  std::deque<const std::string*> _waiting;  // keys of _documents
  std::vector<RawValue> _discarded;
  bool _stopping = false;
  std::vector<std::jthread> _workers;  // last, so that they stop before the rest goes
};

}  // namespace

void PrepareDocument(std::string_view address) {
  const ContentEntry* entry = Service<ContentStore>().Find(address);
  if (!entry) return;  // its load says so
  if (const auto kind = std::ranges::find(kKinds, entry->kind); kind != std::end(kKinds)) {
    const Named named{entry->address, *kind};
    Service<Preparation>().Prepare({&named, 1});
  }
}

RawValue ParseDocument(const ContentEntry& entry) {
  const ContentStore& store = Service<ContentStore>();
  Preparation& preparation = Service<Preparation>();
  if (std::optional<Parsed> prepared = preparation.Take(entry.address, store.Generation())) {
    preparation.Prepare(prepared->named);  // unless asked for already
    return std::move(prepared->document);
  }
  return RawValue::Parse(store.Read(entry));
}

void DiscardDocument(RawValue document) { Service<Preparation>().Discard(std::move(document)); }

namespace detail {

void AdvancePreparations() {
  if (Preparation* preparation = ExistingService<Preparation>()) preparation->Advance();
}

std::optional<bool> PreparedState(std::string_view address) { return Service<Preparation>().State(address); }

}  // namespace detail
}  // namespace engine
