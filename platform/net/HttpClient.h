#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpResponse {
  long status = 0;
  std::string body;
};

struct HttpRequest {
  std::string url;
  std::string body;  // sent as a POST when not empty, else a GET
  std::vector<std::pair<std::string, std::string>> headers;
  long timeoutMs = 10000;
  size_t maxBodyBytes = 1 << 20;
  // Also reads file: URLs (local content the app itself points at, never an
  // address from outside); their status is 0.
  bool allowFile = false;
};

// Blocking HTTP through libcurl: call it on a worker, never on the main thread.
// Only http and https are spoken (and file when the request allows it), redirects are not followed and TLS peers are
// verified. Throws HttpError for a transport failure, a time-out or an answer
// larger than maxBodyBytes; any status code is returned as it came.
class HttpClient {
 public:
  static HttpResponse Send(const HttpRequest& request);
  // True for https, and for plain http to this machine only (tests, a local
  // server): credentials must not cross a network in the clear.
  static bool IsSafeEndpoint(std::string_view url);
};

}  // namespace platform
