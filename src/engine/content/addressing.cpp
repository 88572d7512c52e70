/*
 * Runs loads by address as steps in one shared queue. Each call enqueues a step with the frame it
 * falls due, and AdvanceLoads runs the due steps until each is done, fails or has its operation
 * released. A scene load needs both runtime steps: AdvanceLoads sets the scene running, and
 * FinishSceneLoads marks the operation as succeeded once the start steps are over.
 */
#include "engine/content/addressing.h"

#include "engine/content/document.h"
#include "engine/content/preparation.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A load takes the same number of frames on every machine, so that a run can be repeated. A scene is built over them,
// an even share in each: from the frame after the call.
constexpr int kLoadFrames = 2;

struct Load {
  std::shared_ptr<Operation::State> state;
  std::int64_t dueFrame = 0;
  std::function<bool()> step;  // true when there is no more to do; empty after that
};

struct Loads {
  std::vector<Load> waiting;
  std::vector<std::shared_ptr<Operation::State>> startingScenes;
};

// With the default, a load asked for in frame 10 first runs in frame 12.
void Enqueue(std::shared_ptr<Operation::State> state, std::function<bool()> step, int frames = kLoadFrames) {
  Service<Loads>().waiting.push_back({std::move(state), FrameCount() + frames, std::move(step)});
}

// An operation whose result is `work(state)`.
template <class T, class Work>
Pending<T> Begin(Work work) {
  const auto state = std::make_shared<typename Pending<T>::State>();
  // The plain pointer is enough, as the queued Load holds the state beside the step. If `work`
  // throws, Succeed is skipped and AdvanceLoads fails the state.
  Enqueue(state, [state = state.get(), work] {
    state->result = work(*state);
    state->Succeed();
    return true;
  });
  return Pending<T>(state);
}

void HoldUntilReleased(Operation::State& state, std::vector<Asset<Template>> templates) {
  // Calling this does nothing; its capture is what keeps the templates loaded.
  state.onRelease = [held = std::move(templates)] {};
}

}  // namespace

Ref<Object> LoadTemplate(std::string_view address) {
  try {
    return RequireTemplate(address)->Root();
  } catch (const ContentError& error) {
    detail::LogLoadFailure(error);
    return {};
  }
}

Pending<Ref<Object>> LoadTemplateAsync(std::string address) {
  PrepareDocument(address);
  return Begin<Ref<Object>>([address](Operation::State& state) -> Ref<Object> {
    const Asset<Template> loaded = RequireTemplate(address);
    HoldUntilReleased(state, {loaded});
    return loaded->Root();
  });
}

Pending<Ref<Object>> InstantiateAsync(std::string address, Placement placement) {
  PrepareDocument(address);
  return Begin<Ref<Object>>([address, placement](Operation::State& state) {
    // A parent that was given but has since been destroyed is an error, while one never set just
    // means no parent.
    if (placement.parent.Id().IsSet() && !placement.parent) throw ContentError("the parent of " + address + " is gone");
    const Ref<Object> copy = Instantiate(RequireTemplate(address)->Root(), placement);
    state.onRelease = [copy] { Destroy(copy); };
    return copy;
  });
}

void SceneLoad::AllowActivation() const {
  if (_state) static_cast<State&>(*_state).mayActivate = true;
}

SceneLoad LoadScene(std::string address, SceneOptions options) {
  PrepareDocument(address);  // while the load waits for its frame
  const auto state = std::make_shared<SceneLoad::State>();
  state->mayActivate = options.activate;
  // The step is copied before each call.
  const auto build = std::make_shared<std::unique_ptr<SceneBuild>>();
  // A call in frame 10 builds in frames 11 and 12, and activates in 12 at the earliest, even if
  // the build ends sooner.
  const std::int64_t wakeFrame = FrameCount() + kLoadFrames;
  Enqueue(
      state,
      [weak = std::weak_ptr(state), address, options, build, wakeFrame] {
        const auto load = weak.lock();
        // Once the result is set, later calls skip the building and only wait for activation.
        if (!load->result) {
          if (!*build) *build = std::make_unique<SceneBuild>(address, kLoadFrames);
          if (!(*build)->Continue()) return false;
          load->result = (*build)->Result();
          build->reset();
          load->progress = SceneLoad::kHeldProgress;
          load->onRelease = [scene = load->result] { UnloadScene(scene); };
        }
        if (FrameCount() < wakeFrame) return false;
        if (!load->mayActivate) return false;

        World& world = Service<World>();
        // The old scenes stay until this point, so they go on while the new one is built or held.
        if (options.mode == SceneMode::Single) world.UnloadAllButKept();
        if (!load->result->IsOverlay()) Random::BeginScene(address, options.loadedFor);
        world.RunScene(*load->result);
        // The step is finished, but the operation succeeds only in FinishSceneLoads.
        Service<Loads>().startingScenes.push_back(load);
        return true;
      },
      1);  // its first part is built in the next frame
  return SceneLoad(state);
}

Operation UnloadScene(Ref<Scene> scene) {
  return Begin<bool>([scene](Operation::State&) { return UnloadSceneNow(scene), true; });
}

void UnloadSceneNow(Ref<Scene> scene) {
  if (scene) Service<World>().Unload(std::array{scene.Get()});
}

std::string SceneAtBuildIndex(int index) {
  for (const auto& [address, entry] : Service<ContentStore>().Entries()) {
    // Without the test for a negative index, -1 could match an entry that has no build index.
    if (index >= 0 && entry.buildIndex == index) return address;
  }
  return "";
}

int BuildIndexOf(std::string_view address) {
  const ContentEntry* entry = Service<ContentStore>().Find(address);
  return entry ? entry->buildIndex : -1;
}

std::vector<Ref<Object>> CheckDocument(std::string_view address) {
  const ContentEntry* entry = Service<ContentStore>().Find(address);
  if (entry && entry->kind == "template") return {RequireTemplate(address)->Root()};
  // The asset is loaded only so that bad content throws; it has no roots to give.
  if (entry && entry->kind == "asset") return RequireAsset<Resource>(address), std::vector<Ref<Object>>();

  Scene& scene = ReadScene(address);
  Destroy(scene);
  return {scene.Roots().begin(), scene.Roots().end()};
}

void AdvanceLoads() {
  std::vector<Load>& waiting = Service<Loads>().waiting;
  // Goes by index, as a step may add loads and move the vector's storage. Loads added during the
  // pass are due in a later frame, so they are skipped.
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    if (waiting[i].dueFrame > FrameCount()) continue;
    const Load load = waiting[i];  // the step may begin other loads
    try {
      // A released load is dropped without running its step. A step that returns false stays
      // queued for the next frame.
      if (!load.state->released && !load.step()) continue;
    } catch (const std::exception& error) {
      load.state->Fail(error.what());
    }
    // Marks the load as finished, whether it succeeded, failed or was released. Erasing waits
    // until after the loop so that the indices hold.
    waiting[i].step = {};
  }
  std::erase_if(waiting, [](const Load& load) { return !load.step; });
  detail::AdvancePreparations();
}

void FinishSceneLoads() {
  // The list is emptied first, so anything added while these succeed waits for the next call.
  for (const auto& state : std::exchange(Service<Loads>().startingScenes, {})) state->Succeed();
}

}  // namespace engine
