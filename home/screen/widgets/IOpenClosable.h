#pragma once

namespace zolt {

// Something a button can open and close (a popup, a panel).
class IOpenClosable {
 public:
  virtual ~IOpenClosable() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

}  // namespace zolt
