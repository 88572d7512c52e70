/*
 * Stacks up release functions and runs them newest first, including any that a release adds while
 * the loop runs.
 */
#include "engine/core/service.h"

#include <vector>

namespace engine::detail {
namespace {

constinit std::vector<void (*)()> releases;

}  // namespace

void OnShutdown(void (*release)()) { releases.push_back(release); }

void ReleaseServices() {
  while (!releases.empty()) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}

}  // namespace engine::detail
