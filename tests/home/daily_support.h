#pragma once
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/PanelLayer.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/UIPopupTable.h"
#include "framework/time/KorviDateTime.h"
#include "tests/core/records_support.h"

namespace dailytest {

// A UI frame with a popup layer on an engine whose data folder survives restarts.
class FrameRig {
 public:
  FrameRig() { Build(); }
  // Later tests of the binary see the device's date again.
  ~FrameRig() { Korvi::KorviDateTime::ClearOverrideForTests(); }

  void Build() {
    engine::Engine& e = run.backend().engine();
    root = &e.CreateObject("UI");
    root->AddComponent<engine::Canvas>();
    engine::RectTransform::Ensure(*root).SetSizeDelta({1080, 1920});
    frame = &root->AddComponent<UIFrame>();
    auto& screens = Child("Screens").AddComponent<ScreenLayer>();
    auto& panels = Child("Panels").AddComponent<PanelLayer>();
    auto& popups = Child("Popups").AddComponent<PopupLayer>();
    popups.SetPoolParent(&Child("Pool"));
    popups.SetPopupTable(&table);
    frame->SetScreenLayer(&screens);
    frame->SetPanelLayer(&panels);
    frame->SetPopupLayer(&popups);
  }
  // A new run: the objects are gone, the files stay.
  void Restart() {
    run.Restart();
    Build();
  }
  engine::GameObject& Child(const std::string& name) {
    auto& go = root->AddChild(name);
    engine::RectTransform::Ensure(go).StretchToParent();
    return go;
  }
  void AddPopup(const std::string& id, std::function<void(engine::GameObject&)> build) {
    table.Add(id, engine::Prefab(id, [build](engine::GameObject& go) {
                engine::RectTransform::Ensure(go);
                build(go);
              }));
  }
  void Step(int frames = 1) { run.backend().RunFrames(frames); }

  // Before the engine, so the popup layer never outlives it.
  UIPopupTable table;
  recordstest::Run run;
  engine::GameObject* root = nullptr;
  UIFrame* frame = nullptr;
};

}  // namespace dailytest
