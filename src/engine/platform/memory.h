// How the process holds its memory.
#pragma once

namespace engine {

// Gives every big block, such as a texture's pixels in the GL driver, pages of its own, which go back to the system
// as soon as it is freed. Left to itself, the C library raises that size after each big block it frees, and from then
// on keeps such blocks in its heap, where the holes that one scene leaves are only partly filled by the next.
void KeepBigBlocksApart();

// Hands the free pages of the heap back to the system, for when a scene has been torn down.
void ReturnFreeMemory();

}  // namespace engine
