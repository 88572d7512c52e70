#pragma once

#include "framework/signals/signal_hub.h"

// Typed signals, by which sender and listener need not know each other.
//
//   struct StormSignal final : Kivo::Utils::Messaging::ASignal<float> {};
//   Signals::Get<StormSignal>().AddListener(this, &Buoy::Rock);
//   Signals::Get<StormSignal>().Dispatch(strength);

// The shared library's hub: start-up, screens, accounts, analytics.
namespace OrvelCore::Utils {

class SignalHub final : public framework::SignalHub {};
using Signals = framework::SignalFacade<SignalHub>;
template <class... Payload>
using ASignal = framework::Signal<SignalHub, Payload...>;

}  // namespace OrvelCore::Utils

// The games' hub.
namespace Kivo::Utils::Messaging {

class SignalHub final : public framework::SignalHub {};
using Signals = framework::SignalFacade<SignalHub>;
template <class... Payload>
using ASignal = framework::Signal<SignalHub, Payload...>;

}  // namespace Kivo::Utils::Messaging
