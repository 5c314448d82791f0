#pragma once
// What a person would call broken on a screen, read off the UI tree as it stands and
// the frame it drew: a label that does not fit its box, a button partly off the
// screen or its safe area, two buttons on top of each other, text too faint against
// what is drawn behind it.
//
// Only the top layer is judged: what lies above the last full-screen blocker (a
// popup's dimmer, a screen's own backdrop). A popup over the home is its own screen.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class Component;
class Engine;
class GameObject;
class Graphic;
}

namespace layout {

enum class Rule { TextFit, OffScreen, Overlap, Contrast };
const char* RuleName(Rule rule);

struct Finding {
  Rule rule = Rule::TextFit;
  std::string path;    // the element's objects from its root, joined by '/'
  std::string text;    // what it shows (the texts inside, for a button)
  std::string detail;  // what is wrong, with the numbers
  // Names the element alone, so that it is reported once however often it shows:
  // a counter's or a calendar's numbers count as one text.
  std::string Key() const;
};

struct CheckOptions {
  // Canvas units; the logical screen unless the device has a notch or a home bar.
  engine::RectF safeArea{0, 0, 1080, 1920};
  engine::Color clear = engine::Color::Black();  // what the window shows under everything
  // Graphics in motion (see Poses): elements that draw with one are not judged.
  const std::set<const engine::Graphic*>* moving = nullptr;
};

// WCAG's large text (18 pt, 24 CSS px) on the canvas: the 1080-unit canvas is a
// phone 360 px wide, so 3 units a pixel. Bold would lower it to 14 pt, but the
// backends draw no bold face, so every label counts as regular.
inline constexpr float kLargeTextSize = 72;
inline constexpr float kMinContrast = 4.5f;
inline constexpr float kMinContrastLarge = 3.0f;

// WCAG relative luminance of an sRGB colour (alpha ignored) and the ratio of two.
float Luminance(engine::Color c);
float ContrastRatio(engine::Color a, engine::Color b);

// The colour a canvas point shows after every command of `sorted` before `end`
// (text left out), laid over `clear`. False when a sprite there has no pixels to
// read (it was never decoded).
bool Backdrop(const engine::DrawList& frame, const std::vector<const engine::DrawCommand*>& sorted, size_t end,
              engine::Vec2 point, engine::Color clear, engine::Color& out);

// The nearest component at or above `go` that takes clicks, as the event system finds it.
engine::Component* ClickReceiver(engine::GameObject* go);

// Every rule over the canvases of the engine; `frame` is the draw list of the
// frame the tree stands in (the renderer's last one).
std::vector<Finding> CheckScreen(engine::Engine& engine, const engine::DrawList& frame, const CheckOptions& options);

// The place, size, alpha and text of everything the top layer draws: a graphic
// whose pose differs between two looks is moving.
using PoseMap = std::map<const engine::Graphic*, std::string>;
PoseMap Poses(engine::Engine& engine);
std::set<const engine::Graphic*> Moving(const PoseMap& before, const PoseMap& now);

}  // namespace layout
