/*
 * Carries tutorial progress over the event bus: a general event with an id and name, and separate
 * ones for start, end and quit.
 */
#pragma once
#include <string>

#include "core/events/TesselEvent.h"

namespace zolt {

enum class TutorialType { Mandatory = 0, Optional = 1 };

class TutorialEvent : public TesselEvent {
 public:
  TutorialEvent(int id, std::string name) : Id(id), Name(std::move(name)) {}
  int Id;
  std::string Name;
};

class TutorialStartEvent : public TesselEvent {
 public:
  TutorialType type = TutorialType::Mandatory;
  std::string scene;
  int step = 0;
};

class TutorialEndEvent : public TesselEvent {
 public:
  TutorialType type = TutorialType::Mandatory;
  std::string scene;
  int step = 0;
  float duration = 0;  // seconds
};

// Same fields as TutorialEndEvent; the class alone tells handlers that the tutorial was quit.
class TutorialQuitEvent : public TesselEvent {
 public:
  TutorialType type = TutorialType::Mandatory;
  std::string scene;
  int step = 0;
  float duration = 0;  // seconds
};

}  // namespace zolt
