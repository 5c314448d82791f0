#pragma once
// What a player sees and can press, read off the UI tree: every widget that takes
// a click, where a press at its centre lands, and which screen and popup are up.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine

namespace appbot {

struct Target {
  engine::Component* receiver = nullptr;  // the component that takes the click
  engine::GameObject* object = nullptr;
  std::string label;  // the texts inside, joined by a space
  std::string name;   // the object's name
  engine::Vec2 center;
  int layer = 0;            // draw order of its canvas (higher on top)
  bool interactable = true;
  bool reachable = true;    // a press at the centre lands on it
  bool modal = false;       // covered by a full-screen blocker (a popup's dimmer)
  std::string coveredBy;    // what takes a press at the centre instead
};

// The click receivers of every canvas, top-most first. Hidden ones (inactive, fully
// transparent, off the screen) are left out.
std::vector<Target> ScanTargets(engine::Engine& engine);

// The reachable, interactable targets: what a press can actually use.
std::vector<Target> Pressable(const std::vector<Target>& all);

// Targets left out of presses although nothing modal covers them: a widget a
// press at its centre cannot reach because a smaller element lies on top.
std::vector<Target> Covered(const std::vector<Target>& all);

struct ScreenInfo {
  std::string screen;   // the current screen of the home's frame ("home", ...), or ""
  std::string popup;    // the top popup of any frame, or ""
  bool game = false;    // a play scene is loaded and shown
  bool ad = false;      // a simulated ad page is up
  std::string top;      // the object that carries the top-most pressable target
  std::string Describe() const;
};
ScreenInfo ReadScreen(engine::Engine& engine, const std::vector<Target>& targets);

// Labels read in English whatever language the app shows: a text of the locale's
// table reads as the English text of its key, so the bot's words stay the same.
// Empty or "en": texts read as they are.
void ReadLabelsFrom(const std::string& localeCode);

// Upper-case ASCII, for comparing labels.
std::string Upper(const std::string& s);
// Whether any active text on screen contains the fragment (case-insensitive).
bool TextShown(engine::Engine& engine, const std::string& fragment);
// Every active text of the UI, in tree order (for failure reports).
std::string DumpUi(engine::Engine& engine);

}  // namespace appbot
