/*
 * Draws random numbers, account ids and tokens from libcrypto, hashes tokens, and checks the form
 * of ids. Random bytes all come through FillRandom, which throws when the generator fails, so
 * callers never go on with unfilled bytes. Tokens and digests become text through Hex.
 */
#include "server/secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace hemline::server {
namespace {

constexpr int kTokenBytes = 32;
constexpr std::size_t kMinIdDigits = 4;
constexpr std::size_t kMaxIdDigits = 16;

void FillRandom(unsigned char* bytes, int count) {
  if (RAND_bytes(bytes, count) != 1) throw std::runtime_error("no randomness available");
}

std::string Hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    // High half first: 0xa7 gives "a7".
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xf];
  }
  return text;
}

}  // namespace

std::uint64_t RandomNumber() {
  std::array<unsigned char, sizeof(std::uint64_t)> bytes{};
  FillRandom(bytes.data(), static_cast<int>(bytes.size()));
  std::uint64_t value = 0;
  for (unsigned char byte : bytes) value = (value << 8) | byte;
  return value;
}

std::string NewUserId() {
  // With kUserIdDigits at 8, low reaches 10000000 after seven steps and span is 90000000, so the
  // largest sum is 99999999, still eight digits.
  std::uint64_t low = 1;
  for (int i = 1; i < kUserIdDigits; ++i) low *= 10;
  const std::uint64_t span = low * 9;  // ids from 10...0 to 99...9
  return std::to_string(low + RandomNumber() % span);
}

std::string NewToken() {
  std::array<unsigned char, kTokenBytes> bytes{};
  FillRandom(bytes.data(), kTokenBytes);
  return Hex(bytes.data(), bytes.size());
}

std::string HashToken(const std::string& token) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("hashing failed");
  return Hex(digest.data(), length);
}

bool IsWellFormedUserId(const std::string& id) {
  // The length is tested first, so front() is not called on an empty string.
  if (id.size() < kMinIdDigits || id.size() > kMaxIdDigits || id.front() == '0') return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace hemline::server
