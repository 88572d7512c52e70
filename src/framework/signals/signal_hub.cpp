/*
 * Reaches signals by their dotted type name, for callers that have no C++ type at hand. The lookup
 * walks the signals created so far.
 */
#include "framework/signals/signal_hub.h"

#include "engine/core/names.h"

namespace framework {

// Worked out on first call, when typeid sees the finished signal's real type, then kept.
const std::string& ABaseSignal::Hash() const {
  if (_hash.empty()) _hash = engine::DottedName(typeid(*this));
  return _hash;
}

ISignal* SignalHub::GetSignalByHash(std::string_view signalHash) const {
  for (const auto& [type, signal] : signals) {
    if (signal->Hash() == signalHash) return signal.get();
  }
  return nullptr;
}

void SignalHub::AddListenerToHash(std::string_view signalHash, engine::Listener<> handler) {
  // The cast gives null both for a missing signal and for one with a payload.
  if (auto* signal = dynamic_cast<engine::Event<>*>(GetSignalByHash(signalHash)))
    signal->AddListener(std::move(handler));
}

void SignalHub::RemoveListenerFromHash(std::string_view signalHash, const engine::Listener<>& handler) {
  if (auto* signal = dynamic_cast<engine::Event<>*>(GetSignalByHash(signalHash))) signal->RemoveListener(handler);
}

}  // namespace framework
