#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace zolt {

class StepProcessor;

// The ordered step processors of a board. Left empty, the list is every processor
// on this object and below it, in scene order.
class StepProcessorGroup : public engine::Component {
 public:
  std::vector<StepProcessor*> BoardProcessors;

  // Fills the list when it is empty, then initialises each processor in order.
  // (At creation the children are not there yet, so the list waits for this.)
  void Initialize();

 private:
  void Fill();
};

}  // namespace zolt
