#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/service.h"

// The design that both hubs share. Game code uses it through signals.h.
namespace framework {

class ISignal {
 public:
  virtual ~ISignal() = default;
  virtual const std::string& Hash() const = 0;  // the signal's dotted type name
};

class ABaseSignal : public ISignal {
 public:
  const std::string& Hash() const override;

 private:
  mutable std::string _hash;
};

// `Hub` only tells the hubs apart: asking one for the other's signal does not compile.
template <class Hub, class... Payload>
class Signal : public ABaseSignal, public engine::Event<Payload...> {
 public:
  using OwningHub = Hub;
};

// Holds the one instance of each signal type, from its first use to the end of the run.
class SignalHub {
 public:
  template <class T>
  T& Get() {
    std::unique_ptr<ISignal>& signal = signals[typeid(T)];
    if (!signal) signal = std::make_unique<T>();
    return static_cast<T&>(*signal);
  }

  // Only among the signals that have been used.
  ISignal* GetSignalByHash(std::string_view signalHash) const;
  // These do nothing unless the signal exists and has no payload.
  void AddListenerToHash(std::string_view signalHash, engine::Listener<> handler);
  void RemoveListenerFromHash(std::string_view signalHash, const engine::Listener<>& handler);

 private:
  std::unordered_map<std::type_index, std::unique_ptr<ISignal>> signals;
};

template <class Hub>
struct SignalFacade {
  template <class T>
    requires std::is_same_v<typename T::OwningHub, Hub>
  static T& Get() {
    return engine::Service<Hub>().template Get<T>();
  }
  static void AddListenerToHash(std::string_view signalHash, engine::Listener<> handler) {
    engine::Service<Hub>().AddListenerToHash(signalHash, std::move(handler));
  }
  static void RemoveListenerFromHash(std::string_view signalHash, const engine::Listener<>& handler) {
    engine::Service<Hub>().RemoveListenerFromHash(signalHash, handler);
  }
};

}  // namespace framework
