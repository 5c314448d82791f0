/*
 * Keeps a pool of star objects for the calendar and puts them on days, either as a resting mark or
 * as an animated stamp. A refresh first returns the stars in use to the pool, then walks the
 * calendar's day cells and takes one star for each available, cleared day. Taking a star moves it
 * from the free queue to the active set, and a new object is built when the queue is empty. A
 * marked star becomes a child of its day cell, while a stamped one stays under the controller and
 * is placed over the cell.
 */
#include "home/dailychallenge/DailyStar.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/calendar/Calender.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/Style.h"
#include "framework/ui/calendar/DateSelector.h"
#include "home/dailychallenge/DailyChallengeRecord.h"

namespace zolt {

namespace {
constexpr float kStarSize = 50;
// A badge in the day's top right corner, clear of its number.
constexpr engine::Vec2 kStarOffset{42, 22};
// The star rests upright; the stamp turns back to it.
constexpr float kRestRotation = 0;
constexpr float kStampTurn = 80;
}  // namespace

void DailyStar::MarkOn(DateSelector& selector) {
  auto& rt = engine::RectTransform::Ensure(gameObject());
  rt.SetParent(&engine::RectTransform::Ensure(selector.gameObject()), false);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetAnchoredPosition({0, 0});
  transform().SetLocalScale({1, 1, 1});
  // A pooled star may have been a stamp cut short or finished: rest it.
  _stamp.Kill();
  if (engine::Image* image = _imageObject.get()) {
    image->transform().SetLocalScale({1, 1, 1});
    image->transform().SetLocalRotationZ(kRestRotation);
  }
}

void DailyStar::StampOn(DateSelector& selector) {
  auto& rt = engine::RectTransform::Ensure(gameObject());
  auto& target = engine::RectTransform::Ensure(selector.gameObject());
  // The star is not a child of the cell here, so the cell's local origin goes through world space
  // into the parent's space; without a parent rect the star sits at zero.
  rt.SetAnchoredPosition(rt.parentRect() ? rt.parentRect()->WorldToLocal(target.LocalToWorld({0, 0})) : engine::Vec2{});
  engine::Image* image = _imageObject.get();
  if (!image) return;
  engine::Transform& t = image->transform();
  t.SetLocalScale({6.5f, 6.5f, 6.5f});
  t.SetLocalRotationZ(kRestRotation + kStampTurn);
  // A pooled star may still have a stamp running, and two sequences would pull at the same scale
  // and rotation.
  _stamp.Kill();
  _stamp = engine::Tween::Sequence();
  _stamp.AppendInterval(0.1f)
      .Append(engine::Tween::Scale(t, 1.0f, 0.4f).SetEase(engine::Ease::InBack))
      .Join(engine::Tween::LocalRotateZ(t, kRestRotation, 0.4f).SetEase(engine::Ease::InBack))
      .SetLink(gameObject());
}

DailyStar& DailyStarController::GetDailyStar() {
  if (_dailyStarPool.empty()) {
    engine::GameObject& go = _pool->AddChild("daily_star");
    auto& rt = engine::RectTransform::Ensure(go);
    rt.SetSizeDelta({kStarSize, kStarSize});
    engine::GameObject& picture = go.AddChild("star_image");
    engine::RectTransform::Ensure(picture).SetSizeDelta({kStarSize, kStarSize});
    // The offset sits on the picture and not on the star's root, so MarkOn and StampOn can aim the
    // root at the cell's origin and the badge still lands in the corner.
    engine::RectTransform::Ensure(picture).SetAnchoredPosition(kStarOffset);
    auto& image = picture.AddComponent<engine::Image>();
    image.SetSprite(style::Icons::Get(style::icon::kStar));
    image.SetColor(style::color::kAccent);
    image.SetRaycastTarget(false);
    picture.transform().SetLocalRotationZ(kRestRotation);
    _dailyStarPool.push_back(&go.AddComponent<DailyStar>(image));
  }
  DailyStar* star = _dailyStarPool.front();
  _dailyStarPool.pop_front();
  auto& rt = engine::RectTransform::Ensure(star->gameObject());
  rt.SetParent(&engine::RectTransform::Ensure(gameObject()), false);
  star->transform().SetLocalScale({1, 1, 1});
  star->gameObject().SetActive(true);
  _activeDailyStars.insert(star);
  return *star;
}

void DailyStarController::RetrieveAll() {
  for (DailyStar* star : _activeDailyStars) {
    star->gameObject().SetActive(false);
    // A marked star hangs under its day cell, so it is detached here before it waits in the pool.
    engine::RectTransform::Ensure(star->gameObject()).SetParent(&engine::RectTransform::Ensure(*_pool), false);
    _dailyStarPool.push_back(star);
  }
  _activeDailyStars.clear();
}

void DailyStarController::MarkDailyStars(const DailyChallengeRecord& record) {
  // Without this a second refresh would put a second star on a day already marked.
  RetrieveAll();
  Calender* calender = _calender.get();
  if (!calender) return;
  for (DateSelector* selector : calender->DateSelectors())
    if (selector->Available().Value() && record.IsCleared(selector->Date())) GetDailyStar().MarkOn(*selector);
}

void DailyStarController::StampDailyStar(DateSelector& selector) { GetDailyStar().StampOn(selector); }

}  // namespace zolt
