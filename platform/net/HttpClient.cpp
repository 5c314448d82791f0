/*
 * Sends one blocking request through libcurl and collects the answer in memory up to a limit. Each
 * call has its own curl handle, and the write callback fills the response through a Sink on the
 * caller's stack. Smart pointers release the handle and the header list on every path, the
 * throwing ones included. The address check is separate: Send does not call it, so callers must do
 * so first.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>

#include "platform/net/HttpError.h"

namespace platform {

namespace {

void GlobalInit() {
  // curl's global set-up must happen once before any handle is made; call_once holds back other
  // workers until it is done.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
  std::string* body;
  size_t limit;
  bool overflow = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  // The test comes before the append, so the body never passes the limit: with 4000 bytes held and
  // a limit of 4096, a block of 200 is refused whole.
  if (sink->body->size() + n > sink->limit) {
    sink->overflow = true;
    return 0;  // makes curl stop with a write error
  }
  sink->body->append(data, n);
  return n;
}

// The returned view points into buf, which must outlive it.
std::string_view Lower(std::string_view s, std::string& buf) {
  buf.assign(s);
  for (char& c : buf)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return buf;
}

}  // namespace

bool HttpClient::IsSafeEndpoint(std::string_view url) {
  std::string buf;
  std::string_view u = Lower(url, buf);
  // Refuses spaces and control characters. The cast keeps bytes from 0x80 up from counting as
  // negative and being refused too.
  for (char c : u)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  if (u.starts_with("https://")) return u.size() > 8;
  if (!u.starts_with("http://")) return false;
  std::string_view rest = u.substr(7);
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // Without this, "localhost:x@other" would be cut at the colon and pass as localhost although the
  // request goes to other.
  if (auto at = host.rfind('@'); at != std::string_view::npos) return false;  // no user info
  // The IPv6 form has colons of its own, so the cut at the port colon would leave just "[".
  // Otherwise "localhost:8080" becomes "localhost".
  if (host.starts_with("[::1]")) host = "[::1]";
  else host = host.substr(0, host.find(':'));
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

HttpResponse HttpClient::Send(const HttpRequest& request) {
  GlobalInit();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw HttpError("HTTP client could not start");
  HttpResponse response;
  Sink sink{&response.body, request.maxBodyBytes};
  curl_slist* rawHeaders = nullptr;
  for (const auto& [name, value] : request.headers)
    rawHeaders = curl_slist_append(rawHeaders, (name + ": " + value).c_str());
  // curl does not copy the list, so it has to live until the transfer is over.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(rawHeaders, &curl_slist_free_all);

  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, request.allowFile ? "http,https,file" : "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for time-outs, which is unsuitable with several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.timeoutMs);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  if (!request.body.empty()) {
    // curl reads the caller's buffer in place; the explicit size lets the body hold zero bytes.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  const CURLcode rc = curl_easy_perform(h);
  // Tested before rc, since the refused block would otherwise show up as a plain write error.
  if (sink.overflow) throw HttpError(fmt::format("HTTP answer larger than {0} bytes", request.maxBodyBytes));
  if (rc == CURLE_OPERATION_TIMEDOUT) throw HttpError("HTTP request timed out", true);
  // The address is not in the message: it may carry a query a maintainer set up.
  if (rc != CURLE_OK) throw HttpError(fmt::format("HTTP request failed: {0}", curl_easy_strerror(rc)));
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace platform
