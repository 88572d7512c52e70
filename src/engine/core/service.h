#pragma once

namespace engine {
namespace detail {

template <class T>
inline constinit T* service = nullptr;

void OnShutdown(void (*release)());
void ReleaseServices();

}  // namespace detail

// The one T of this run, made on first use. Services end after every object has, the last made first.
template <class T>
T& Service() {
  if (!detail::service<T>) [[unlikely]] {
    detail::service<T> = new T();
    detail::OnShutdown([] {
      delete detail::service<T>;
      detail::service<T> = nullptr;
    });
  }
  return *detail::service<T>;
}

// The service if it exists, for destructors that must not bring it back.
template <class T>
T* ExistingService() {
  return detail::service<T>;
}

}  // namespace engine
