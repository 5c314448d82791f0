#include "shell/rating/RatingRequestHandler.h"

#include "engine/async/Awaiters.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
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

engine::Button& TextButton(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos,
                           style::ButtonKind kind, const char* key, const char* icon = nullptr) {
  style::ButtonOptions opts;
  opts.kind = kind;
  opts.key = key;
  opts.icon = icon;
  opts.font = style::Font::Heading;
  return *style::MakeButton(parent, name, pos, size, opts).button;
}

}  // namespace

engine::Prefab RatingRequestHandler::DefaultTemplate() {
  return engine::Prefab("RatingRequestPopup", [](engine::GameObject& go) {
    go.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    auto& group = go.AddComponent<KorviCorp::UI::UIElementGroup>();
    engine::GameObject& dim = go.AddChild("dim");
    engine::RectTransform::Ensure(dim).StretchToParent();
    dim.AddComponent<engine::Image>().SetColor(style::color::kBackdrop);
    auto& fade = dim.AddComponent<KorviCorp::UI::FadeImageElement>();
    fade.onAlpha = style::color::kBackdropAlpha;
    constexpr engine::Vec2 kSize{900, 760};
    constexpr float kInner = kSize.x - 2 * style::space::kL;
    style::Panel frame = style::MakePanel(go, "panel", {0, 0}, kSize);
    engine::GameObject& panel = frame.object();
    auto& scale = panel.AddComponent<ScaleElement>();
    scale.offScale = 0;
    scale.onScale = 1;
    style::Label(panel, "title", {0, 270}, {kInner - 2 * style::kMinTouch, 110}, style::Font::Title, style::color::kText,
                 "rating_title");
    style::Label(panel, "message", {0, 110}, {kInner, 200}, style::Font::Body, style::color::kText, "rating_message")
        .SetWordWrap(true);
    auto& sure = TextButton(panel, "sure_button", {640, 130}, {0, -90}, style::ButtonKind::Primary, "rating_sure");
    auto& next =
        TextButton(panel, "next_time_button", {640, 110}, {0, -250}, style::ButtonKind::Secondary, "rating_next_time");
    // The corner's close button is the close icon.
    auto& close = TextButton(panel, "close_button", {style::kMinTouch, style::kMinTouch},
                             {kSize.x / 2 - style::space::kM - style::kMinTouch / 2,
                              kSize.y / 2 - style::space::kM - style::kMinTouch / 2},
                             style::ButtonKind::Ghost, nullptr, style::icon::kClose);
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
