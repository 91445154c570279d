#pragma once
// A request the server refuses: the HTTP status and a reason the caller can read.

#include <stdexcept>
#include <string>

namespace hemline::server {

class RequestError : public std::runtime_error {
 public:
  RequestError(int status, const std::string& reason)
      : std::runtime_error(reason), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kPayloadTooLarge = 413;

}  // namespace hemline::server
