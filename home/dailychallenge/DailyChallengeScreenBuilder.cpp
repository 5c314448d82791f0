#include "home/dailychallenge/DailyChallengeScreenBuilder.h"

#include <fmt/format.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/ui/UiParts.h"
#include "framework/ui/calendar/Calender.h"
#include "framework/ui/calendar/DateSelector.h"
#include "framework/ui/counters/ProgressBarUI.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/widgets/ImageEmphasizer.h"
#include "home/dailychallenge/DailyChallenge.h"
#include "home/dailychallenge/DailyChallengeBackground.h"
#include "home/dailychallenge/DailyChallengeCalenderEventLogger.h"
#include "home/dailychallenge/DailyStar.h"
#include "home/dailychallenge/HandleChallengeClear.h"
#include "home/dailychallenge/HomeDailyChallengeButton.h"
#include "home/dailychallenge/MonthlyTrophy.h"
#include "home/dailychallenge/MonthlyUIController.h"
#include "home/screen/UIScreenInterruptController.h"
#include "features/ui/Palette.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {

constexpr engine::Color kBackground{0.10f, 0.13f, 0.24f, 1};
using palette::kPanel;
using palette::kInk;
constexpr engine::Color kDim{0.62f, 0.66f, 0.78f, 1};
constexpr engine::Color kCell{0.22f, 0.27f, 0.44f, 1};
constexpr engine::Color kPlay{0.25f, 0.72f, 0.38f, 1};
constexpr engine::Color kBar{0.98f, 0.78f, 0.25f, 1};
constexpr float kCellW = 136, kCellH = 104, kPitchX = 146, kPitchY = 112;
const char* const kWeekdays[] = {"S", "M", "T", "W", "T", "F", "S"};

engine::Image& Panel(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos,
                     engine::Color c, bool catches = false) {
  auto& image = ui::Box(parent, name, size, pos).AddComponent<engine::Image>();
  image.SetColor(c);
  image.SetRaycastTarget(catches);
  return image;
}

std::string MonthName(int month) {
  const std::string key = "month_" + std::to_string(month);
  engine::Localization* l = engine::Localization::Current();
  return l ? l->Get(key) : key;
}

// One month page: the trophy medal with its rings, and the month's name.
MonthlyTrophy& BuildPage(engine::GameObject& page, int year, int month) {
  engine::RectTransform::Ensure(page);
  engine::GameObject* rings[3];
  for (int i = 2; i >= 0; --i) {
    const float size = 210.0f + 30.0f * static_cast<float>(i + 1);
    engine::Image& ring = Panel(page, "shining", {size, size}, {0, 25}, {1, 0.95f, 0.7f, 0.10f + 0.06f * (2 - i)});
    ring.transform().SetLocalRotationZ(45);
    rings[i] = &ring.gameObject();
  }
  engine::Image& medal = Panel(page, "trophy", {190, 190}, {0, 25}, MonthlyTrophy::GetSprite(TrophyLevel::IRON));
  medal.transform().SetLocalRotationZ(45);
  engine::Text& name = ui::Label(page, "month_name", {800, 70}, {0, -150}, 52, kInk);
  name.SetText(fmt::format("{0} {1}", MonthName(month), year));
  return page.AddComponent<MonthlyTrophy>(medal, rings[0], rings[1], rings[2]);
}

struct CalendarParts {
  Calender* calender = nullptr;
  engine::Text* title = nullptr;
};

CalendarParts BuildCalendar(engine::GameObject& screen) {
  engine::GameObject& root = ui::Box(screen, "calendar", {1040, 820}, {0, -350});
  // Built asleep: the cells take their colours before they first wake.
  root.SetActive(false);
  Panel(root, "calendar_panel", {1040, 820}, {0, 0}, kPanel);
  auto& group = root.AddComponent<engine::ToggleGroup>();
  group.allowSwitchOff = true;
  CalendarParts out;
  out.title = &ui::Label(root, "calendar_title", {600, 70}, {0, 360}, 50, kInk);
  for (int d = 0; d < 7; ++d)
    ui::Label(root, "weekday", {kCellW, 50}, {(static_cast<float>(d) - 3) * kPitchX, 290}, 36, kDim)
        .SetText(kWeekdays[d]);
  std::vector<DateSelector*> cells;
  for (int i = 0; i < 42; ++i) {
    const engine::Vec2 pos{(static_cast<float>(i % 7) - 3) * kPitchX, 210 - kPitchY * static_cast<float>(i / 7)};
    engine::GameObject& go = ui::Box(root, "day", {kCellW, kCellH}, pos);
    go.AddComponent<engine::Image>().SetColor(kCell);
    auto& toggle = go.AddComponent<engine::Toggle>();
    engine::Image& decorator = Panel(go, "decorator", {kCellW - 12, 10}, {0, -kCellH / 2 + 12}, engine::Color::Clear());
    engine::Text& label = ui::Label(go, "day_number", {kCellW, kCellH}, {0, 0}, 44, kInk);
    auto& cell = go.AddComponent<DateSelector>();
    cell._selectableColor = kInk;
    cell._selectedColor = kBar;
    cell._unselectableColor = {0.45f, 0.48f, 0.58f, 1};
    cell.SetParts(&toggle, &label, &decorator);
    cells.push_back(&cell);
  }
  out.calender = &root.AddComponent<Calender>();
  out.calender->SetParts(out.title, &group, cells);
  root.SetActive(true);
  return out;
}

HomeDailyChallengeButton& BuildHomeTile(HomeScreen& home, const DailyChallengeScreenConfig& config) {
  // Left of the home board, clear of the title and the play button.
  // A calendar page: the month on its band, the day under it, the caption below.
  const style::StyledButton built =
      style::MakeButton(home.WidgetRoot(), HomeDailyChallengeButton::kElementId, {-395, -130}, {200, 220},
                        {.kind = style::ButtonKind::Secondary, .key = "daily_challenge_button",
                         .font = style::Font::Caption});
  engine::GameObject& tile = built.object();
  auto& button = *built.button;
  engine::RectTransform::Ensure(built.label->gameObject()).SetSizeDelta({176, 40});
  engine::RectTransform::Ensure(built.label->gameObject()).SetAnchoredPosition({0, -78});
  engine::GameObject& band = style::Box(tile, "daily_band", {0, 66}, {176, 56});
  style::RoundedFill(band, style::color::kDanger, style::radius::kSmall);
  engine::Text& month =
      style::Label(tile, "daily_month", {0, 66}, {164, 48}, style::Font::Caption, style::color::kTextOnPrimary);
  engine::Text& day = style::Label(tile, "daily_day", {0, -6}, {176, 84}, style::Font::Title);
  // Locked, the tile shows a lock in place of the date (never over it); the caption
  // below still names the tile.
  engine::GameObject& lock = style::Box(tile, "daily_lock", {0, 26}, {184, 160});
  auto& lockGroup = lock.AddComponent<engine::CanvasGroup>();
  lockGroup.blocksRaycasts = false;
  style::RoundedFill(lock, style::color::kRaised, style::radius::kMedium);
  style::Icon(lock, "lock_icon", {0, 28}, 72, style::icon::kLock, style::color::kMutedText);
  style::Label(lock, "lock_text", {0, -46}, {168, 48}, style::Font::Caption, style::color::kText,
               "daily_challenge_locked");
  auto& emphasizer = tile.AddComponent<ImageEmphasizer>();
  emphasizer.SetEnabled(false);
  // Where the daily quest box's unlock picture lands.
  tile.AddComponent<UITransportDestination>(HomeDailyChallengeButton::kElementId);
  home.Screen().AddGameObjectEntry(HomeDailyChallengeButton::kElementId, tile);
  HomeDailyChallengeButton::Parts p;
  p.uiFrame = &home.Frame();
  p.button = &button;
  p.inGameConfig = config.inGameConfig;
  p.dayText = &day;
  p.monthText = &month;
  p.lockGroup = &lockGroup;
  p.playButtonEmphasizer = &emphasizer;
  return tile.AddComponent<HomeDailyChallengeButton>(p);
}

}  // namespace

DailyChallengeScreenParts BuildDailyChallenge(HomeScreen& home, const DailyChallengeScreenConfig& config) {
  DailyChallengeScreenParts out;
  UIFrame& frame = home.Frame();
  ScreenLayer* layer = frame.GetScreenLayer();
  if (!layer) return out;
  engine::GameObject& screen = layer->gameObject().AddChild("DailyChallenge");
  engine::RectTransform::Ensure(screen).StretchToParent();
  engine::Image& background = Panel(screen, "background", {1080, 1920}, {0, 0}, kBackground, true);
  // Everything sits below the home header, which stays over every screen.
  ui::Label(screen, "title", {900, 90}, {0, 665}, 66, kInk, "daily_challenge_title");

  engine::GameObject& close = ui::Box(screen, "close", {200, 100}, {-410, 665});
  close.AddComponent<engine::Image>().SetColor(kPanel);
  auto& closeButton = close.AddComponent<engine::Button>();
  close.AddComponent<BackButton>();
  ui::Label(close, "close_text", {200, 100}, {0, 0}, 40, kInk, "daily_challenge_close");

  // The month pages.
  engine::GameObject& pager = ui::Box(screen, "month_pages", {1080, 400}, {0, 400});
  auto& scroll = pager.AddComponent<engine::ScrollRect>();
  scroll.vertical = false;
  scroll.inertia = false;
  engine::GameObject& content = pager.AddChild("content");
  engine::RectTransform::Ensure(content);
  scroll.SetContent(&engine::RectTransform::Ensure(content));
  auto& snap = pager.AddComponent<engine::HorizontalScrollSnap>(scroll);

  // Progress of the month in view.
  engine::Text& progress0 = ui::Label(screen, "progress", {300, 60}, {400, 200}, 44, kBar);
  Panel(screen, "bar_back", {700, 34}, {-60, 150}, kPanel);
  engine::Image& fill = Panel(screen, "bar_fill", {700, 34}, {-60, 150}, kBar);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  auto& bar = fill.gameObject().AddComponent<ProgressBarUI>();
  bar._filledBar = &fill;
  engine::Text& progress1 = ui::Label(screen, "progress_small", {200, 34}, {-60, 150}, 26, kInk);
  engine::Text& lastDate = ui::Label(screen, "last_date", {100, 40}, {330, 110}, 28, kDim);

  CalendarParts cal = BuildCalendar(screen);
  engine::GameObject& pool = ui::Box(screen, "star_pool", {10, 10}, {0, 0});
  pool.SetActive(false);
  engine::GameObject& starsRoot = ui::Box(screen, "stars", {1080, 1920}, {0, 0});
  auto& stars = starsRoot.AddComponent<DailyStarController>(*cal.calender, pool);

  engine::Text& status = ui::Label(screen, "status", {900, 160}, {0, -350}, 40, kInk);
  status.gameObject().SetActive(false);

  engine::GameObject& play = ui::Box(screen, "play_button", {560, 170}, {0, -855});
  play.AddComponent<engine::Image>().SetColor(kPlay);
  auto& playButton = play.AddComponent<engine::Button>();
  ui::Label(play, "play_text", {560, 170}, {0, 0}, 80, kInk, "daily_challenge_play");

  // The skin a decorated day lends, beside the play button.
  engine::GameObject& preview = ui::Box(screen, "skin_preview", {150, 150}, {410, -855});
  auto& previewImage = preview.AddComponent<engine::Image>();
  previewImage.SetRaycastTarget(false);

  auto& decorators = screen.AddComponent<DailyChallengeDecoratorManager>(config.equipment);
  decorators._decoratorDatas = config.decorators;
  DailyChallengeBackground::Parts bp;
  bp.calender = cal.calender;
  bp.decoratorManager = &decorators;
  bp.backgroundImage = &background;
  bp.skinPreviewImage = &previewImage;
  bp.skinPreviewTransform = &preview.transform();
  screen.AddComponent<DailyChallengeBackground>(bp);

  MonthlyUIController::Parts mp;
  mp.calender = cal.calender;
  mp.stars = &stars;
  mp.progress0 = &progress0;
  mp.progress1 = &progress1;
  mp.lastDateText = &lastDate;
  mp.progressBar = &bar;
  mp.scrollSnap = &snap;
  mp.trophyScrollRect = &scroll;
  mp.playButton = &playButton;
  mp.buildPage = &BuildPage;
  auto& monthly = pager.AddComponent<MonthlyUIController>(mp);

  DailyChallenge::Parts sp;
  sp.calender = cal.calender;
  sp.playButton = &playButton;
  sp.closeButton = &closeButton;
  sp.statusText = &status;
  sp.gameStartController = config.gameStart;
  sp.loadingSystem = config.loading;
  sp.decoratorManager = &decorators;
  sp.monthlyUIController = &monthly;
  auto& daily = screen.AddComponent<DailyChallenge>(sp);
  daily.SetId(DailyChallenge::kScreenId);
  daily.AddGameObjectEntry("play_button", play);
  daily.AddGameObjectEntry("close_button", close);
  layer->AddScreen(daily);
  // The layer woke before this screen was added: do what it does for its screens.
  daily.Initialize();
  screen.SetActive(false);

  // The screen's interrupt queue lives on the frame's root, which stays active.
  engine::GameObject& root = frame.gameObject();
  auto& queue = root.AddComponent<UIScreenInterruptController>(frame, DailyChallenge::kScreenId);
  auto& clear = root.AddComponent<HandleChallengeClear>(&playButton, &monthly);
  queue.AddInterrupter(clear);

  root.AddChild("DailyChallengeCalenderEventLogger").AddComponent<DailyChallengeCalenderEventLogger>(&daily, cal.calender);

  out.screen = &daily;
  out.monthly = &monthly;
  out.clearHandler = &clear;
  out.homeButton = &BuildHomeTile(home, config);
  return out;
}

HomeScreen::WidgetBuilder DailyChallengeBuilder(const DailyChallengeScreenConfig* config) {
  return [config](HomeScreen& home) { BuildDailyChallenge(home, *config); };
}

}  // namespace zolt
