/*
 * Walks the canvases of the running app to list what a click can use, and from that list and the
 * loaded scenes tells which screen, popup, game or ad is up. ScanTargets gathers one target per
 * click receiver, then raycasts its centre; Pressable and Covered filter the result, and
 * ReadScreen depends on its top-first order. Labels pass through one shared translation table, so
 * ReadLabelsFrom has to run before a scan whose labels are to read in English.
 */
#include "bench/driver/app/UiScan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "bench/driver/layout/LayoutCheck.h"
#include "core/environment/GameEnvironment.h"
#include "core/scene/ModeGameScenes.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/popup/PopupLayer.h"
#include "home/screen/HomeScreen.h"
#include "platform/ads/SimulatedAdOverlay.h"

namespace appbot {

namespace {

constexpr float kCanvasW = 1080, kCanvasH = 1920;

using layout::ClickReceiver;

// Rects that do not meet give a size of zero, not a negative one: spans 0..100 and 150..200 give x
// 150 and width 0, which ScanTargets then drops.
engine::RectF Clip(const engine::RectF& a, const engine::RectF& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Only the part on the canvas counts, and 90% of it is enough: 1080 by 1800 passes, 1080 by 1700
// does not. The order tests come first because two negative extents would multiply to a positive
// area.
bool FullScreen(engine::Graphic& g) {
  const engine::RectF r = g.rectTransform().WorldRect();
  const float x0 = std::max(0.f, r.x), y0 = std::max(0.f, r.y);
  const float x1 = std::min(kCanvasW, r.x + r.w), y1 = std::min(kCanvasH, r.y + r.h);
  return x1 > x0 && y1 > y0 && (x1 - x0) * (y1 - y0) >= 0.9f * kCanvasW * kCanvasH;
}

// Shown text to its English one, and English fragments to what the locale shows for them.
struct Translation {
  std::map<std::string, std::string> toEnglish;
  std::vector<std::pair<std::string, std::string>> english;  // en and locale texts of each key
};
Translation& Words() {
  static Translation t;
  return t;
}

// Parsing without exceptions turns a missing or malformed file into a discarded value, which fails
// the caller's is_object test.
nlohmann::json ReadTable(const std::string& code) {
  std::ifstream in(engine::ContentLoader::FullPath("locales/" + code + ".json"));
  return nlohmann::json::parse(in, nullptr, false);
}

// Only a whole text is looked up, so one with a filled-in placeholder stays as shown. The result
// refers to the argument or to the table and must not outlive it.
const std::string& English(const std::string& shown) {
  const auto& map = Words().toEnglish;
  auto it = map.find(shown);
  return it == map.end() ? shown : it->second;
}

void CollectTexts(engine::GameObject& go, std::string& out) {
  if (!go.activeSelf()) return;
  for (auto* t : go.GetComponents<engine::Text>()) {
    if (!t->isActiveAndEnabled() || t->text().empty()) continue;
    if (!out.empty()) out += ' ';
    out += English(t->text());
  }
  for (auto& ch : go.children()) CollectTexts(*ch, out);
}

std::string RootName(engine::GameObject* go) {
  std::string path;
  for (engine::GameObject* g = go; g; g = g->parent()) path = g->name();
  return path;
}

}  // namespace

void ReadLabelsFrom(const std::string& code) {
  // Emptied before the early returns, so going back to English or failing to read a table leaves
  // no words of the former language.
  Words() = {};
  if (code.empty() || code == "en") return;
  const nlohmann::json en = ReadTable("en"), shown = ReadTable(code);
  if (!en.is_object() || !shown.is_object()) return;
  for (auto it = en.begin(); it != en.end(); ++it) {
    auto other = shown.find(it.key());
    if (other == shown.end() || !it->is_string() || !other->is_string()) continue;
    // Where two keys show the same locale text, emplace keeps the first key's English; the list
    // below keeps both pairs.
    Words().toEnglish.emplace(other->get<std::string>(), it->get<std::string>());
    Words().english.emplace_back(it->get<std::string>(), other->get<std::string>());
  }
}

std::string Upper(const std::string& s) {
  std::string u = s;
  // The cast matters: toupper is undefined for negative char values, which the bytes of letters
  // outside ASCII can be.
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

std::vector<Target> ScanTargets(engine::Engine& engine) {
  engine::EventSystem& events = engine.Extension<engine::EventSystem>();
  std::vector<Target> out;
  std::map<engine::Component*, size_t> index;
  const auto canvases = events.CanvasesInDrawOrder();
  for (size_t layer = 0; layer < canvases.size(); ++layer) {
    canvases[layer]->Walk([&](engine::Graphic& g, const engine::UiNodeState& s) {
      if (!g.raycastTarget() || !s.blocksRaycasts) return;
      engine::Component* receiver = ClickReceiver(&g.gameObject());
      if (!receiver || index.count(receiver)) return;
      auto* rt = receiver->gameObject().GetComponent<engine::RectTransform>();
      engine::RectF r = rt ? rt->WorldRect() : g.rectTransform().WorldRect();
      // Cut before the centre is taken, so the press falls on the visible part: a row at y
      // 900..1100 under a mask ending at 1000 is pressed at 950, not at the mask's edge.
      if (s.hasClip) r = Clip(r, s.clip);
      if (r.w <= 1 || r.h <= 1) return;
      const engine::Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
      if (c.x < 0 || c.y < 0 || c.x > kCanvasW || c.y > kCanvasH) return;
      Target t;
      // Plain pointers into the UI tree: a target is good only as long as its object lives.
      t.receiver = receiver;
      t.object = &receiver->gameObject();
      t.name = t.object->name();
      CollectTexts(*t.object, t.label);
      t.center = c;
      t.layer = static_cast<int>(layer);
      auto* sel = dynamic_cast<engine::Selectable*>(receiver);
      t.interactable = s.interactable && (!sel || sel->IsInteractable());
      index[receiver] = out.size();
      out.push_back(std::move(t));
    });
  }
  for (Target& t : out) {
    const auto hits = events.RaycastAll(t.center);
    // The first hit decides where a press lands; a hit on a child counts as the widget's own
    // because ClickReceiver climbs the parents.
    t.reachable = !hits.empty() && ClickReceiver(&hits.front()->gameObject()) == t.receiver;
    if (t.reachable) continue;
    for (engine::Graphic* h : hits) {
      // Hits from here on lie beneath the widget and cannot cover it.
      if (ClickReceiver(&h->gameObject()) == t.receiver) break;
      if (t.coveredBy.empty()) t.coveredBy = RootName(&h->gameObject()) + "/" + h->gameObject().name();
      if (FullScreen(*h)) t.modal = true;
    }
    // Nothing of its own under the centre (a ring, an odd shape): not a cover.
    if (t.coveredBy.empty()) t.modal = true;
  }
  // Stable, so targets of one canvas keep the order of the walk; ReadScreen takes the first usable
  // one as the top.
  std::stable_sort(out.begin(), out.end(), [](const Target& a, const Target& b) { return a.layer > b.layer; });
  return out;
}

std::vector<Target> Pressable(const std::vector<Target>& all) {
  std::vector<Target> out;
  for (const Target& t : all)
    if (t.reachable && t.interactable) out.push_back(t);
  return out;
}

std::vector<Target> Covered(const std::vector<Target>& all) {
  std::vector<Target> out;
  // A popup's dimmer takes presses around its panel, never at its centre.
  for (const Target& t : all)
    if (!t.reachable && !t.modal && t.interactable && t.name != "PopupBlocker") out.push_back(t);
  return out;
}

std::string ScreenInfo::Describe() const {
  std::string s = game ? "game" : (screen.empty() ? "(no screen)" : screen);
  if (!popup.empty()) s += ", popup " + popup;
  if (ad) s += ", ad page";
  if (!top.empty()) s += ", top " + top;
  return s;
}

ScreenInfo ReadScreen(engine::Engine& engine, const std::vector<Target>& targets) {
  ScreenInfo info;
  std::vector<UIFrame*> frames;
  for (engine::Scene* scene : engine.LoadedScenes())
    for (auto& root : scene->roots()) {
      const auto found = root->GetComponentsInChildren<UIFrame>(false);
      frames.insert(frames.end(), found.begin(), found.end());
      if (auto* ad = root->GetComponent<platform::SimulatedAdOverlay>(); ad && root->activeInHierarchy()) info.ad = true;
    }
  zolt::HomeScreen* home = zolt::HomeScreen::Find(engine);
  // The home can exist with its root inactive; the screen name then stays empty.
  if (home && home->parts().root->activeInHierarchy())
    if (UIScreen* s = home->Frame().GetCurrentScreen()) info.screen = s->Id();
  for (UIFrame* f : frames) {
    PopupLayer* layer = f->GetPopupLayer();
    if (layer && layer->OpenCount() > 0) info.popup = layer->GetTopPopup().Id();
  }
  if (const auto* play = zolt::PlayScenes::Find(engine))
    info.game = play->environment && play->environment->gameObject().activeInHierarchy();
  for (const Target& t : targets)
    if (t.reachable && t.interactable) {
      info.top = RootName(t.object);
      // Something over the home or the game that no frame opened (the rating
      // question, the ad notice): a popup all the same.
      const engine::Scene* scene = t.object->scene();
      const auto* play = zolt::PlayScenes::Find(engine);
      // In the home's scene every object belongs to the base, but in the play scene only the tree
      // under the environment's root does, so another root there reads as a popup. With neither
      // home nor play found, whatever can be pressed is taken for a popup.
      const bool base = (home && scene == home->gameObject().scene()) ||
                        (play && play->environment && scene == play->environment->gameObject().scene() &&
                         info.top == play->environment->gameObject().name());
      if (info.popup.empty() && !info.ad && !base) info.popup = info.top;
      break;
    }
  return info;
}

bool TextShown(engine::Engine& engine, const std::string& fragment) {
  std::vector<std::string> wants{Upper(fragment)};
  // In another language: the longest fixed piece of each text that says it.
  for (const auto& [en, shown] : Words().english) {
    if (Upper(en).find(wants.front()) == std::string::npos) continue;
    std::string best, piece;
    // Runs one step past the last character so that the final piece is compared too. "Level {0}
    // complete" splits into "Level " with 6 bytes and " complete" with 9, and the second is kept;
    // of equal pieces the first stays.
    for (size_t i = 0; i <= shown.size(); ++i) {
      if (i == shown.size() || shown[i] == '{') {
        if (piece.size() > best.size()) best = piece;
        piece.clear();
        while (i < shown.size() && shown[i] != '}') ++i;
      } else {
        piece += shown[i];
      }
    }
    if (!best.empty()) wants.push_back(best);
  }
  // Only activity is tested, not position, alpha or cover, so a text beneath a popup counts as
  // well.
  for (engine::Scene* scene : engine.LoadedScenes())
    for (auto& root : scene->roots()) {
      for (auto* t : root->GetComponentsInChildren<engine::Text>(false))
        if (t->isActiveAndEnabled())
          for (const std::string& want : wants)
            if (Upper(t->text()).find(want) != std::string::npos) return true;
    }
  return false;
}

// Takes a fresh scan and writes one line per click target, top canvas first, with centres cut to
// whole units.
std::string DumpUi(engine::Engine& engine) {
  std::string out;
  for (const Target& t : ScanTargets(engine)) {
    out += "  [" + std::to_string(t.layer) + "] " + t.name + " \"" + t.label + "\" at " +
           std::to_string(static_cast<int>(t.center.x)) + "," + std::to_string(static_cast<int>(t.center.y));
    if (!t.interactable) out += " (not interactable)";
    if (!t.reachable) out += std::string(t.modal ? " (under a blocker: " : " (covered by ") + t.coveredBy + ")";
    out += "\n";
  }
  return out;
}

}  // namespace appbot
