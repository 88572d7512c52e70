#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr int kBigBlockBytes = 256 * 1024;  // the pixels of a 256 by 256 picture

}  // namespace

void KeepBigBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kBigBlockBytes);  // which also keeps the threshold where it is
#endif
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
