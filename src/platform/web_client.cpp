/*
 * Fills in requests by moving the caller's strings into them; fields left alone, such as the
 * time-out, keep the defaults declared in WebRequest.
 */
#include "platform/web_client.h"

namespace hemline::platform {

WebRequest WebRequest::PostJson(std::string url, std::string json) {
  WebRequest request;
  request.method = HttpMethod::kPost;
  request.url = std::move(url);
  request.headers = {{"Content-Type", "application/json"}};
  request.body = std::move(json);
  return request;
}

WebRequest WebRequest::Get(std::string url) {
  WebRequest request;
  request.url = std::move(url);
  return request;
}

}  // namespace hemline::platform
