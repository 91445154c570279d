#pragma once
// The game's protocol without the transport: one POST body in, one reply out. Every path but
// "user/login" needs a valid `session_token`; a refusal is a 4xx status whose envelope carries
// the reason in `msg`, and it leaves the store as it was.

#include <string>

namespace hemline::server {

class Store;

struct ApiReply {
  int status = 200;
  std::string body;  // {"code":0,"msg":"ok","data":...} on success
};

bool IsApiPath(const std::string& path);  // such as "user/login", without a leading "/"
ApiReply HandleApi(Store& store, const std::string& path, const std::string& body);
ApiReply RefusalReply(int status, const std::string& reason);

}  // namespace hemline::server
