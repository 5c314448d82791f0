#pragma once
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/PanelLayer.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"

namespace uitest {

// Screens, panels and popups that write what happens to them into one log.
template <typename Base>
class Logged : public Base {
 public:
  std::vector<std::string>* log = nullptr;
  int initialized = 0;
  void Initialize() override { ++initialized; }

 protected:
  void OpenImpl(const UIPropertiesPtr&) override {
    if (log) log->push_back(this->Id() + ".open");
  }
  void CloseImpl() override {
    if (log) log->push_back(this->Id() + ".close");
  }
};
using LogScreen = Logged<UIScreen>;
using LogPanel = Logged<UIPanel>;

// A headless engine with one canvas holding a frame and its three layers. Parts are
// added while the tree is inactive (as scene data is set before anything wakes);
// Activate wakes it and runs one frame so that Start has run.
class UiRig {
 public:
  UiRig() : backend({"", 1, false}) {
    root = &engine().CreateObject("UI");
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    engine::RectTransform::Ensure(*root).SetSizeDelta({1080, 1920});
    frame = &root->AddComponent<UIFrame>();
    screens = &Child(*root, "Screens").AddComponent<ScreenLayer>();
    panels = &Child(*root, "Panels").AddComponent<PanelLayer>();
    popups = &Child(*root, "Popups").AddComponent<PopupLayer>();
    pool = &Child(*root, "Pool");
    popups->SetPoolParent(pool);
    popups->SetPopupTable(&table);
    frame->SetScreenLayer(screens);
    frame->SetPanelLayer(panels);
    frame->SetPopupLayer(popups);
  }

  engine::Engine& engine() { return backend.engine(); }

  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    auto& go = parent.AddChild(name);
    engine::RectTransform::Ensure(go).StretchToParent();
    return go;
  }

  LogScreen& AddScreen(const std::string& id) {
    auto& s = Child(screens->gameObject(), id).AddComponent<LogScreen>();
    s.SetId(id);
    s.log = &log;
    screens->AddScreen(s);
    return s;
  }
  LogPanel& AddPanel(const std::string& id, bool active = true) {
    auto& go = Child(panels->gameObject(), id);
    go.SetActive(active);
    auto& p = go.AddComponent<LogPanel>();
    p.SetId(id);
    p.log = &log;
    panels->AddPanel(p);
    return p;
  }

  void Activate() {
    root->SetActive(true);
    backend.Step();
  }

  void Tap(engine::Vec2 p) {
    backend.PointerDown(p);
    backend.Step();
    backend.PointerUp();
    backend.Step();
  }
  // Frames of 1/60 s covering `seconds`.
  void Run(float seconds) { backend.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::HeadlessBackend backend;
  engine::GameObject* root = nullptr;
  UIFrame* frame = nullptr;
  ScreenLayer* screens = nullptr;
  PanelLayer* panels = nullptr;
  PopupLayer* popups = nullptr;
  engine::GameObject* pool = nullptr;
  UIPopupTable table;
  std::vector<std::string> log;
};

// Takes every idle bag out of the pool, so the next Get makes or reuses a known one.
inline std::vector<UIPropertiesPtr> DrainBagPool() {
  std::vector<UIPropertiesPtr> out;
  while (UIProperties::PooledCount() > 0) out.push_back(UIProperties::Get());
  return out;
}

}  // namespace uitest
