#include "engine/platform/memory.h"

#include <cstdlib>

#include <gtest/gtest.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// Under AddressSanitizer malloc is not the C library's, and mallinfo2 reports nothing. Clang names that feature so.
#if defined(__GLIBC__) && !__has_feature(address_sanitizer)
// A scene's textures are freed, and the next scene's smaller ones must not settle in the heap, where they would leave
// holes when that scene goes in turn.
TEST(Memory, BlocksSmallerThanOneFreedBeforeStillGoBackToTheSystem) {
  KeepBigBlocksApart();
  constexpr std::size_t kMiB = 1 << 20;
  void* volatile block = std::malloc(8 * kMiB);  // volatile, or the compiler would leave out the pair
  std::free(block);

  const std::size_t mappedBefore = mallinfo2().hblkhd;
  block = std::malloc(4 * kMiB);
  EXPECT_GE(mallinfo2().hblkhd, mappedBefore + 4 * kMiB);
  std::free(block);
  EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
}
#endif

}  // namespace
}  // namespace engine
