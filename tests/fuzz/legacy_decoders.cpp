// libFuzzer's way into the older codecs: the first byte picks the decoder, the rest is its input. Whatever decodes
// must encode again. Build with `ninja -C build legacy_fuzz` (clang only) and run, for example,
//   build/bin/legacy_fuzz -max_total_time=60 -max_len=4096
#include <cstdint>
#include <span>

#include "legacy/bor.h"
#include "legacy/cbor.h"
#include "legacy/plist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> input(data + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0: legacy::BOR::Encode(legacy::BOR::Decode(input)); break;
      case 1: legacy::CBOR::Encode(legacy::CBOR::Decode(input), true); break;
      default: legacy::Plist::Encode(legacy::Plist::Decode(input));
    }
  } catch (const legacy::CodecError&) {
  }
  return 0;
}
