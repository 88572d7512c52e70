/*
 * Makes the first Photograph created the shared instance, and destroys the object of another that
 * is created while it stands.
 */
#include "vehicles/photo/photograph.h"

namespace Game::Reusable {

void Photograph::OnValidate() {
  if (!Get<IPhotograph>()) throw engine::ContentError("a Photograph needs a game's photograph on its object");
}

void Photograph::OnCreate() {
  if (instance) return engine::Destroy(Owner());
  instance = this;
  _gamePhotograph = Get<IPhotograph>();
}

ENGINE_COMPONENT(Photograph);

}  // namespace Game::Reusable
