#include "platform/device/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "platform/device/UrlOpenerDesktop.h"
#include "platform/device/UrlRecorder.h"

namespace platform {

namespace {

std::shared_ptr<UrlOpener>& Slot() {
  static std::shared_ptr<UrlOpener> device = std::make_shared<UrlOpenerDesktop>();
  return device;
}

std::string LowerScheme(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  // Blanks and control characters (a newline above all) never belong in an
  // address; bytes above 127 are left to the opener's own encoding.
  if (std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
      }))
    return false;
  const std::string scheme = LowerScheme(url);
  const std::string_view rest = url.substr(std::min(url.size(), scheme.size() + 1));
  if (scheme == "http" || scheme == "https") {
    if (rest.substr(0, 2) != "//") return false;
    // The authority runs to the path, query or fragment; the host follows any user part.
    std::string_view authority = rest.substr(2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return !authority.empty() && authority.front() != ':';
  }
  if (scheme == "mailto") return !rest.empty();
  return false;
}

UrlOpener& UrlOpener::Device() { return *Slot(); }

void UrlOpener::SetDevice(std::shared_ptr<UrlOpener> opener) {
  Slot() = opener ? std::move(opener) : std::make_shared<UrlOpenerDesktop>();
}

bool UrlRecorder::OpenURL(const std::string& url) {
  if (!IsAllowed(url)) {
    engine::Log::Warning("UrlOpener :: refused to open \"{0}\"", url);
    return false;
  }
  opened_.push_back(url);
  return true;
}

}  // namespace platform
