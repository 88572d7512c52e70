// How the account screens and the account flows talk: the screens raise these, the flows answer with UserSignSignal.
#pragma once

#include "cloud/server/server_model.h"
#include "framework/signals/signals.h"

namespace OrvelCore::Server {

enum class SignType { None, SignIn, SignUp, SignOut, ForgotPassword };

class OrvelLoginSignal final : public Utils::ASignal<std::string /*email*/, std::string /*password*/> {};
class OrvelSignUpSignal final : public Utils::ASignal<std::string /*email*/, std::string /*password*/> {};
class OrvelSocialSignSignal final
    : public Utils::ASignal<std::string /*provider*/, std::string /*email*/, ::Server::Json /*raw*/> {};
class OrvelForgetSignal final : public Utils::ASignal<std::string /*email*/> {};
class OrvelUpdatePasswordSignal final
    : public Utils::ASignal<std::string /*password*/, engine::Listener<bool> /*isSuccess*/> {};
class OrvelUpdateEmailSignal final
    : public Utils::ASignal<std::string /*email*/, engine::Listener<bool> /*isSuccess*/> {};
class OrvelLogoutSignal final : public Utils::ASignal<> {};

// The outcome of a flow. `isPass` is true when the exchange succeeded and an envelope came; its Error is the
// listener's to look at.
template <class T>
class UserSignSignal final
    : public Utils::ASignal<SignType, const std::optional<::Server::Response::BaseResponse<T>>& /*response*/,
                            bool /*isPass*/> {};

// After every store-state fetch that asked for it.
class OnGetStoreStateSignal final
    : public Utils::ASignal<bool /*isSuccess*/, const std::optional<::Server::Model::StoreData>& /*storeData*/> {};

}  // namespace OrvelCore::Server
