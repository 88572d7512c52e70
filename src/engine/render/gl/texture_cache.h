#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine::gl {

// A texture's copy on the graphics card.
struct ResidentTexture {
  GLuint id = 0;           // 0 once the context is gone
  GLuint framebuffer = 0;  // made when it is first drawn into
  bool opaque = false;
  bool hasMipmaps = false;
  bool hasMipmapRoom = false;  // once they have been made
  int shrink = 0;  // quarter octaves below the picture's own size that it is held at, up to a half: no draw needs more
  bool restorable = false;  // a baked picture that nobody has painted on, which its PNG can give again
  int lastBound = 0;        // the frame
  int allocated = 0;        // the frame that gave it its storage
  std::int64_t bytes = 0;   // of all its levels
};

// For how many frames after its upload a baked picture that a draw shows more finely is taken to be growing in, as
// what pops up is: it then grows to its whole at once, where each step up would decode it again.
inline constexpr int kGrowingInFrames = 30;
// How many frames a baked picture that no draw has shown keeps its copy. A scene that holds far more pictures than it
// shows at once, such as the menu with its row of islands, then holds on the card only those that it shows.
inline constexpr int kUnseenFramesKept = 180;
// How many bytes of such pictures, which the last picture did not show, the card keeps before that: beyond them, the
// longest unseen go at once, so that the islands that the menu's opening glides past do not stay beside those it shows.
inline constexpr std::int64_t kUnseenBytesKept = 4 << 20;

// Uploads textures when they are first drawn or have changed, and frees the copies of those that are gone.
class TextureCache final {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // Binds it, up to date, to the active texture unit, for a draw that shows no fewer than `finest` of the texture's
  // pixels to a screen pixel. A baked texture that every draw so far has shown smaller than its own size is held as
  // small as those draws need, down to a half, with the same texture coordinates, until a finer draw needs more.
  ResidentTexture& Bind(const Texture& texture, bool withMipmaps = false, TexelDensity finest = {0, 0});
  // Before the texture is decoded ahead of its first upload, for draws that show no fewer than `finest` of its
  // pixels to a screen pixel: one that will be held below its own size is decoded straight into that size.
  void DecodeAtHeldSize(const Texture& texture, TexelDensity finest) const;
  GLuint FramebufferOf(const Texture& texture);
  bool Holds(const Texture& texture) const { return texture._resident && texture._resident->id; }
  // Once a frame: frees the copies of textures that are gone, and those of baked pictures unseen for a while or beyond
  // kUnseenBytesKept, which are uploaded again when they are next drawn.
  void FreeUnused();
  int Uploads() const { return _uploads; }  // so far
  std::int64_t HeldBytes() const;           // of all the copies on the card, smaller levels included

 private:
  // Gives the texture new, empty storage in GL, `shrink` quarter octaves below its own size: the largest level or all.
  void Allocate(const Texture& texture, bool mipmaps, int shrink);

  std::vector<std::shared_ptr<ResidentTexture>> _resident;  // each shared with its Texture, while that lives
  int _uploads = 0;
  int _frame = 0;
};

}  // namespace engine::gl
