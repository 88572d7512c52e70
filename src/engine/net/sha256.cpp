/*
 * Computes SHA-256 sums with OpenSSL, of bytes in memory or of a file read in 64 KiB blocks, so
 * that its size does not matter.
 */
#include "engine/net/sha256.h"

#include <array>
#include <fstream>
#include <memory>
#include <new>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace engine {
namespace {

class Digest {
 public:
  Digest() {
    if (!_context || EVP_DigestInit_ex(_context.get(), EVP_sha256(), nullptr) != 1) throw std::bad_alloc();
  }

  void Add(std::string_view bytes) { EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()); }

  std::string Finish() {
    std::array<unsigned char, 32> sum{};
    EVP_DigestFinal_ex(_context.get(), sum.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(sum, ""));
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Sha256(std::string_view bytes) {
  Digest digest;
  digest.Add(bytes);
  return digest.Finish();
}

std::string Sha256OfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  Digest digest;
  std::array<char, 1 << 16> block;
  // read() fails on a short last block, yet gcount() still counts its bytes: 70000 bytes come as
  // 65536 and then 4464.
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    digest.Add({block.data(), static_cast<std::size_t>(file.gcount())});
  }
  // A file that did not open, or broke off with an error, has not reached its end.
  return file.eof() ? digest.Finish() : "";
}

}  // namespace engine
