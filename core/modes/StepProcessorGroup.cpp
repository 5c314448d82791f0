/*
 * Collects the step processors on first use and initialises them in list order; a list filled
 * beforehand is kept.
 */
#include "core/modes/StepProcessorGroup.h"

#include "core/modes/StepProcessor.h"
#include "engine/scene/GameObject.h"

namespace zolt {

void StepProcessorGroup::Fill() {
  if (BoardProcessors.empty()) BoardProcessors = gameObject().GetComponentsInChildren<StepProcessor>(true);
}

void StepProcessorGroup::Initialize() {
  Fill();
  for (StepProcessor* p : BoardProcessors) p->Initialize();
}

}  // namespace zolt
