#include "shell/rating/RatingRequestHandler.h"

#include "engine/async/Awaiters.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/transition/FadeImageElement.h"
#include "framework/ui/transition/ScaleElement.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "platform/device/UrlOpener.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {

constexpr float kTransitionSeconds = 0.3f;
constexpr int kSureCloseDelayMs = 500;
constexpr int kHideWaitMs = 300;

engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos) {
  engine::GameObject& go = parent.AddChild(name);
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return go;
}

engine::Text& Label(engine::GameObject& parent, const char* key, int fontSize, engine::Color color) {
  engine::GameObject& go = parent.AddChild("label");
  engine::RectTransform::Ensure(go).StretchToParent();
  auto& text = go.AddComponent<engine::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(color);
  text.SetWordWrap(true);
  text.SetRaycastTarget(false);
  go.AddComponent<engine::LocalizedText>().Set(key);
  return text;
}

engine::Button& TextButton(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos,
                           engine::Color color, const char* key) {
  engine::GameObject& go = Box(parent, name, size, pos);
  go.AddComponent<engine::Image>().SetColor(color);
  auto& button = go.AddComponent<engine::Button>();
  Label(go, key, 48, engine::Color(1, 1, 1));
  return button;
}

}  // namespace

engine::Prefab RatingRequestHandler::DefaultTemplate() {
  return engine::Prefab("RatingRequestPopup", [](engine::GameObject& go) {
    go.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    auto& group = go.AddComponent<KorviCorp::UI::UIElementGroup>();
    engine::GameObject& dim = go.AddChild("dim");
    engine::RectTransform::Ensure(dim).StretchToParent();
    dim.AddComponent<engine::Image>().SetColor(engine::Color(0, 0, 0, 0.6f));
    auto& fade = dim.AddComponent<KorviCorp::UI::FadeImageElement>();
    fade.onAlpha = 0.6f;
    engine::GameObject& panel = Box(go, "panel", {900, 760}, {0, 0});
    panel.AddComponent<engine::Image>().SetColor(engine::Color(0.96f, 0.96f, 0.98f));
    auto& scale = panel.AddComponent<ScaleElement>();
    scale.offScale = 0;
    scale.onScale = 1;
    const engine::Color ink(0.15f, 0.15f, 0.2f);
    engine::GameObject& title = Box(panel, "title", {800, 110}, {0, 270});
    Label(title, "rating_title", 60, ink);
    engine::GameObject& message = Box(panel, "message", {800, 220}, {0, 110});
    Label(message, "rating_message", 44, ink);
    auto& sure = TextButton(panel, "sure_button", {640, 130}, {0, -90}, engine::Color(0.3f, 0.55f, 0.95f), "rating_sure");
    auto& next = TextButton(panel, "next_time_button", {640, 110}, {0, -250}, engine::Color(0.6f, 0.62f, 0.68f),
                            "rating_next_time");
    auto& close = TextButton(panel, "close_button", {110, 110}, {370, 305}, engine::Color(0.8f, 0.35f, 0.35f),
                             "rating_close");
    close.gameObject().AddComponent<BackButton>();
    go.AddComponent<RatingRequestHandler>().SetParts(&group, &sure, &next, &close);
  });
}

void RatingRequestHandler::SetParts(KorviCorp::UI::UIElementGroup* group, engine::Button* sure,
                                    engine::Button* nextTime, engine::Button* close) {
  uiElementGroup_.Reset(group);
  sureButton_.Reset(sure);
  nextTimeButton_.Reset(nextTime);
  closeButton_.Reset(close);
}

void RatingRequestHandler::Close() { closeTask_.TrySetResult(); }

engine::Task<> RatingRequestHandler::SureClicked(std::string url) {
  co_await engine::BindTo(LifetimeToken());
  result_ = RatingPopupEvent::Result::yes;
  platform::UrlOpener::Device().OpenURL(url);
  co_await engine::Delay(kSureCloseDelayMs, engine::DelayType::Unscaled);
  Close();
}

engine::Task<RatingPopupEvent::Result> RatingRequestHandler::Request(std::string url) {
  co_await engine::BindTo(LifetimeToken());
  result_ = RatingPopupEvent::Result::exit;
  if (auto* group = uiElementGroup_.get()) group->TurnOn(kTransitionSeconds);
  if (auto* b = sureButton_.get()) b->gameObject().SetActive(true);
  if (auto* b = nextTimeButton_.get()) b->gameObject().SetActive(true);
  if (auto* b = sureButton_.get()) b->onClick.AddListener([this, url] { SureClicked(url).Forget(); });
  if (auto* b = nextTimeButton_.get())
    b->onClick.AddListener([this] {
      result_ = RatingPopupEvent::Result::no;
      Close();
    });
  if (auto* b = closeButton_.get())
    b->onClick.AddListener([this] {
      result_ = RatingPopupEvent::Result::exit;
      Close();
    });
  co_await closeTask_;
  for (auto* b : {sureButton_.get(), nextTimeButton_.get(), closeButton_.get()})
    if (b) b->onClick.RemoveAllListeners();
  if (auto* group = uiElementGroup_.get()) group->TurnOff(kTransitionSeconds);
  co_await engine::Delay(kHideWaitMs, engine::DelayType::Unscaled);
  co_return result_;
}

}  // namespace zolt
