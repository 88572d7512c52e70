#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace engine {

// Calls `work(i)` for each i below `count` on at most `threads` threads, the calling one among them, and returns when
// all are done. The calls share nothing but what `work` gives them; they must not touch the scene or a service.
template <class Work>
void ForEachInParallel(std::size_t count, const Work& work, unsigned threads = std::thread::hardware_concurrency()) {
  std::atomic<std::size_t> next = 0;
  const auto take = [&] {
    for (std::size_t i; (i = next++) < count;) work(i);
  };
  std::vector<std::jthread> helpers;
  for (std::size_t i = 1; i < std::min<std::size_t>(count, threads); ++i) helpers.emplace_back(take);
  take();
}

}  // namespace engine
