#pragma once

namespace zolt {

// Base of every bus message. Events derive from it directly and are made for one
// broadcast.
class TesselEvent {
 public:
  virtual ~TesselEvent() = default;

 protected:
  TesselEvent() = default;
  TesselEvent(const TesselEvent&) = default;
  TesselEvent& operator=(const TesselEvent&) = default;
};

}  // namespace zolt
