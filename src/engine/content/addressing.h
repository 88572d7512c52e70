#pragma once

#include <string>
#include <vector>

#include "engine/scene/instantiate.h"
#include "engine/scene/operation.h"
#include "engine/scene/scene.h"

// Loading templates and scenes by address. An operation fails, with the reason as its error, when the address is
// unknown, its pack is not on the device or its content is bad; reporting that is the caller's business.
namespace engine {

// The root of a template: a dormant object to read from and to Instantiate. A failure is logged and gives none.
// Unless a described field points to it, it lasts only until the next ReleaseUnusedAssets.
Ref<Object> LoadTemplate(std::string_view address);

// The template stays loaded until their operation is released or dropped.
Pending<Ref<Object>> LoadTemplateAsync(std::string address);

// Releasing the operation destroys the copy, wherever it is by then.
Pending<Ref<Object>> InstantiateAsync(std::string address, Placement placement = {});

enum class SceneMode { Additive, Single };

struct SceneOptions {
  SceneMode mode = SceneMode::Additive;
  bool activate = true;  // otherwise the load waits at progress 0.9 for AllowActivation
  // What the scene is loaded for, such as the island whose ride it is, when one scene serves several: it keys the
  // scene's chance (Random::BeginScene), so that each island has a sea of its own.
  std::string loadedFor;
};

// Done only after the scene's start steps.
class SceneLoad : public Pending<Ref<Scene>> {
 public:
  struct State : Pending::State {
    bool mayActivate = true;
  };
  static constexpr float kHeldProgress = 0.9f;

  SceneLoad() = default;
  explicit SceneLoad(std::shared_ptr<State> state) : Pending(std::move(state)) {}

  void AllowActivation() const;
};

SceneLoad LoadScene(std::string address, SceneOptions options = {});
Operation UnloadScene(Ref<Scene> scene);
void UnloadSceneNow(Ref<Scene> scene);

// The scenes that have a build index.
std::string SceneAtBuildIndex(int index);    // empty when there is none
int BuildIndexOf(std::string_view address);  // -1 when it has none

// Reads whatever document is at the address without waking anything in it. Throws ContentError.
// Gives the dormant roots of a scene or a template, which last until the end of the frame.
std::vector<Ref<Object>> CheckDocument(std::string_view address);

// The runtime's steps: before the frame's start steps, and after them.
void AdvanceLoads();
void FinishSceneLoads();

}  // namespace engine
