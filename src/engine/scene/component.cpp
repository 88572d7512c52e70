/*
 * Passes a component's routines, delayed calls and changes of state on to the scheduler and the
 * world, which it finds through Service. Pending calls are looked up and cancelled by the
 * component's id.
 */
#include "engine/scene/component.h"

#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  // The exchange yields the old value, so setting the same state again does nothing. Before
  // creation the flag is only stored.
  if (std::exchange(_enabled, enabled) != enabled && _created) Service<World>().Reconcile(*this);
}

RoutineHandle Component::Start(Routine routine) {
  return _owner->IsActive() && !_dying ? Service<Scheduler>().Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::Schedule(std::string_view name, float delay, float interval, Listener<> call) {
  Service<Scheduler>().Schedule(name, delay, interval, std::move(call));
}

bool Component::IsCallPending(std::string_view name) const { return Service<Scheduler>().IsPending(Id(), name); }

void Component::CancelCall(std::string_view name) { Service<Scheduler>().Cancel(Id(), name); }

void Component::CancelAllCalls() { Service<Scheduler>().Cancel(Id(), std::nullopt); }

void LogCurrentException(const Entity* source) {
  std::string place;
  // A null source fails both casts and leaves the place empty.
  if (const auto* component = dynamic_cast<const Component*>(source)) {
    place = fmt::format("{} ({}): ", component->Owner().Path(), component->GetType().name);
  } else if (const auto* object = dynamic_cast<const Object*>(source)) {
    place = object->Path() + ": ";
  }
  try {
    // Rethrowing recovers the exception's type, but outside a handler it would end the program.
    throw;
  } catch (const std::exception& error) {
    Log(LogLevel::Exception, place + error.what());
  } catch (...) {
    Log(LogLevel::Exception, place + "unknown exception");
  }
}

}  // namespace engine
