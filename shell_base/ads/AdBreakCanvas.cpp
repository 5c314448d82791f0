/*
 * Builds the break screen, a dim and a message under one canvas group, and fades that group in on
 * Show. The template's builder hands the group to the component, which Show then needs for the
 * fade.
 */
#include "shell_base/ads/AdBreakCanvas.h"

#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell_base/ads/AdsTexts.h"

namespace zolt {

engine::Prefab AdBreakCanvas::DefaultTemplate() {
  return engine::Prefab("AdBreakCanvas", [](engine::GameObject& go) {
    go.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    auto& group = go.AddComponent<engine::CanvasGroup>();
    engine::GameObject& dim = go.AddChild("dim");
    engine::RectTransform::Ensure(dim).StretchToParent();
    dim.AddComponent<engine::Image>().SetColor(engine::Color(0, 0, 0, 0.7f));
    engine::GameObject& label = go.AddChild("message");
    engine::RectTransform::Ensure(label).SetSizeDelta({960, 160});
    auto& text = label.AddComponent<engine::Text>();
    text.SetWordWrap(true);
    label.AddComponent<engine::LocalizedText>().Set(AdsTexts::kBreakMessage);
    text.SetFontSize(72);
    text.SetRaycastTarget(false);
    go.AddComponent<AdBreakCanvas>().SetCanvasGroup(&group);
  });
}

void AdBreakCanvas::Show() {
  gameObject().SetActive(true);
  engine::CanvasGroup* group = _canvasGroup.get();
  // Without a group the screen still appears, only with no fade.
  if (!group) return;
  // An earlier show left the alpha at 1 or part way, so each fade starts again from 0.
  group->alpha = 0;
  // Both lambdas hold the raw group pointer, which is why the tween is linked to the group.
  _fade = engine::Tween::To<float>(engine::TweenTarget{group, "alpha"}, [group] { return group->alpha; },
                                   [group](float a) { group->alpha = a; }, 1.0f, kFadeSeconds)
              .SetUpdate(true)
              .SetLink(*group);
}

void AdBreakCanvas::Hide() {
  // Stopped first, so that a fade cut short does not go on changing a hidden screen.
  _fade.Kill();
  gameObject().SetActive(false);
}

}  // namespace zolt
