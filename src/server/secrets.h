#pragma once
// Randomness and hashing from libcrypto: account ids, login tokens and the hashes that stand in
// for tokens in the database.

#include <cstdint>
#include <string>

namespace hemline::server {

inline constexpr int kUserIdDigits = 8;

std::uint64_t RandomNumber();                     // uniform over all 64-bit values
std::string NewUserId();                          // kUserIdDigits decimal digits, the first not 0
std::string NewToken();                           // 64 hex digits from 32 random bytes
std::string HashToken(const std::string& token);  // SHA-256, in hex
bool IsWellFormedUserId(const std::string& id);   // 4 to 16 digits, the first not 0

}  // namespace hemline::server
