/*
 * Sets up the engine's services, advances the game one fixed frame at a time and takes everything
 * down again. A frame moves the clock first, then goes through input, loads, physics, frame steps,
 * animation, late steps and layout before it draws, so later stages work on what the earlier ones
 * left. Clearing away what has ended comes last.
 */
#include "engine/runtime.h"

#include <atomic>

#include "engine/animation/animator.h"
#include "engine/animation/constraint.h"
#include "engine/audio/audio.h"
#include "engine/content/addressing.h"
#include "engine/content/asset_cache.h"
#include "engine/content/pack_downloads.h"
#include "engine/content/store.h"
#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "engine/core/service.h"
#include "engine/input/input_feed.h"
#include "engine/net/http.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "engine/platform/memory.h"
#include "engine/render/camera/follow_rig.h"
#include "engine/render/renderer.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/event_system.h"

namespace engine {
namespace {

// Lock-free, so that a signal handler may ask too.
constinit std::atomic<bool> quitRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void AdvanceClock() {
  ++theClock.frame;
  // Game time and physics follow the time scale while real time does not: at scale 0.5 a frame
  // adds 1/120 s to `time` and the full 1/60 s to `realTime`.
  theClock.deltaTime = kFrameSeconds * theClock.timeScale;
  theClock.time += theClock.deltaTime;
  theClock.realTime += kFrameSeconds;
  theClock.physicsDebt += theClock.deltaTime;
}

void RunPhysics(World& world, Scheduler& scheduler) {
  BeginPhysicsSteps();
  // Runs as many whole steps as the debt covers and keeps the rest for later frames: 2.5 steps
  // owed make two now and leave half a step.
  while (theClock.physicsDebt >= kPhysicsStepSeconds) {
    theClock.physicsDebt -= kPhysicsStepSeconds;
    theClock.inPhysicsStep = true;
    world.RunPhysicsSteps();
    UpdateTweens(UpdateLoop::PhysicsStep);
    StepPhysics();
    scheduler.ResumeAfterPhysicsStep();
    theClock.inPhysicsStep = false;
  }
  EndPhysicsSteps();
}

void FreeWhatEnded() {
  Service<Scheduler>().Sweep();
  Service<World>().FreeDestroyed();
  Service<AssetCache>().ReleaseIfRequested();
}

template <class... Params, class... Args>
void SendToEveryObject(void (Component::*notification)(Params...), Args... args) {
  // References are gathered first because a notification may create or destroy objects during the
  // sending. One destroyed meanwhile tests as false and is passed over.
  std::vector<Ref<Object>> objects;
  AnyObject(Search::Active, [&](Object& each) { return objects.emplace_back(each), false; });
  for (const Ref<Object>& object : objects) {
    if (object) object->Send(notification, args...);
  }
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
  KeepBigBlocksApart();
  theClock = {.simulatedStart = options.simulatedStart};
  Random::Seed(options.seed);
  quitRequested = false;

  // A constructor that throws gets no destructor call, so this guard releases the services if,
  // say, the content cannot be opened.
  ScopeExit undo(detail::ReleaseServices);
  Service<World>();                   // first, so that it is there for every other service's end
  SetDataFolder(options.dataFolder);  // next, so that what the others save at their end is written
  if (!options.contentFolder.empty()) Service<ContentStore>().Open(options.contentFolder);
  MountDownloadedPacks();
  undo.Cancel();
}

Runtime::~Runtime() {
  // Objects go while the services still stand, since their last steps may call on them.
  Service<World>().DestroyEverything();
  ReleaseUnusedAssets();
  FreeWhatEnded();
  detail::ReleaseServices();
}

void Runtime::RunFrame(const std::function<void()>& draw) {
  World& world = Service<World>();
  Scheduler& scheduler = Service<Scheduler>();
  AdvanceClock();

  // Input and pointer events.
  UpdateInput();
  DispatchPointers();

  // Loads and start steps.
  Guarded(nullptr, UpdateFiles);
  UpdateHttp();
  UpdateDownloads();
  AdvanceLoads();
  world.RunPendingStarts();
  FinishSceneLoads();
  DeliverCompletions();

  // Physics.
  RunPhysics(world, scheduler);

  // Frame steps.
  world.RunFrameSteps();

  // Routines, delayed calls and tweens.
  scheduler.ResumeInFrame();
  scheduler.MakeDueCalls();
  UpdateTweens(UpdateLoop::Frame);

  // Animation.
  UpdateAnimators();

  // Late steps.
  world.RunLateSteps();
  UpdateTweens(UpdateLoop::LateFrame);

  // Constraints, the camera rig and particles.
  UpdateConstraints();
  UpdateFollowRigs();
  UpdateParticles();

  // Layout, sound and the picture.
  RebuildCanvases();
  UpdateVisibility();
  UpdateAudio();
  if (draw) draw();

  // After the drawing, so that a routine waiting for the end of the frame resumes once `draw` has
  // returned.
  scheduler.ResumeAtEndOfFrame();
  world.DestroyDoomed();
  FreeWhatEnded();
}

void NotifyPause(bool paused) {
  PauseAudio(paused);
  SendToEveryObject(&Component::OnAppPause, paused);
}

void NotifyQuit() {
  SendToEveryObject(&Component::OnAppQuit);
  // Last, so that what components save on quitting is flushed too.
  FlushFiles();
}

void RequestQuit() { quitRequested = true; }

void CancelQuit() { quitRequested = false; }

bool IsQuitRequested() { return quitRequested; }

}  // namespace engine
