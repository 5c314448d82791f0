#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/device/UrlOpener.h"

namespace platform {

// Hands an allowed address to the desktop's opener program (xdg-open) as its one
// argument, started directly (no shell), so nothing in the address is ever read as
// a command. The call does not wait for the program; finished children are reaped
// on later calls and when the opener goes.
class UrlOpenerDesktop : public UrlOpener {
 public:
  explicit UrlOpenerDesktop(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~UrlOpenerDesktop() override;
  UrlOpenerDesktop(const UrlOpenerDesktop&) = delete;
  UrlOpenerDesktop& operator=(const UrlOpenerDesktop&) = delete;

  bool OpenURL(const std::string& url) override;

  // Waits until every program started so far has ended (tests).
  void WaitForChildren();

 private:
  void ReapFinished();

  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace platform
