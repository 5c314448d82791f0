#pragma once
#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"

namespace platform {

// Opens nothing: keeps every allowed address it was asked to open, in order, for
// tests to read. A refused address is not kept and answers false, as on the desktop.
class UrlRecorder : public UrlOpener {
 public:
  bool OpenURL(const std::string& url) override;

  const std::vector<std::string>& Opened() const { return opened_; }
  void Clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace platform
