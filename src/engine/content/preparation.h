// Reading and parsing documents on worker threads before they are built, so that the main thread only builds them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/content/reader.h"
#include "engine/content/store.h"

namespace engine {

// Begins reading and parsing the scene, template or sheet at the address on a worker thread. Once it is parsed, the
// templates that it points into ("@address") and the sheets that it takes sprites from ("address#sprite") are parsed
// in the same way, unless they are loaded already. What no build takes within kPreparedFrames frames of being asked
// for is let go: time enough for a scene asked for as the cover comes up.
void PrepareDocument(std::string_view address);
constexpr int kPreparedFrames = 90;

// The entry's document: as a worker parsed it, waiting for that if need be, or else parsed here. Throws ContentError.
RawValue ParseDocument(const ContentEntry& entry);

// Lets a parsed document go on a worker thread, since taking a large one apart takes the main thread milliseconds.
void DiscardDocument(RawValue document);

namespace detail {
void AdvancePreparations();  // once a frame
// For tests: none while the document is not being prepared, false while it is read and parsed, true once it is.
std::optional<bool> PreparedState(std::string_view address);
}  // namespace detail

}  // namespace engine
