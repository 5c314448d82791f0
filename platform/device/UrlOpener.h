#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Opening a web address with the operating system (store pages, help, links).
// Only web and mail addresses are handed on: an address from content or a setting
// must never make the system run a program or open a local file.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // True when the address was handed to the system; false (with a warning in the
  // log) for an address that is not allowed or when the system could not be asked.
  virtual bool OpenURL(const std::string& url) = 0;

  // http:, https: (with a host) or mailto: (with an address), case-insensitive
  // scheme, no blanks or control characters anywhere.
  static bool IsAllowed(std::string_view url);

  // The device's opener: the desktop one unless a test or backend installs another.
  static UrlOpener& Device();
  // nullptr puts the desktop opener back.
  static void SetDevice(std::shared_ptr<UrlOpener> opener);
};

}  // namespace platform
