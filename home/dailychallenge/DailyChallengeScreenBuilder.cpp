/*
 * Builds the daily challenge screen and its home tile in code and wires their components together.
 * BuildDailyChallenge creates the visual parts first, then the controllers that take pointers to
 * them, then registers the screen with its layer, and finally adds the clear handling and the home
 * tile. The calendar is shared by the stars, the background, the month pager, the screen and the
 * event logger. The scene owns the built objects, and the returned parts only point into it.
 */
#include "home/dailychallenge/DailyChallengeScreenBuilder.h"

#include <fmt/format.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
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
#include "engine/render/ProceduralSprites.h"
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
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {

namespace color = style::color;
using style::Font;
// The calendar sits high enough to leave the play button clear of the bottom margin.
constexpr float kCalendarY = -320;
// The pitch is the cell plus its gap: 10 between columns and 8 between rows. Changing a cell size
// without its pitch changes the gaps.
constexpr float kCellW = 136, kCellH = 104, kPitchX = 146, kPitchY = 112;
// Weeks start on Sunday. Column 0 lies at (0 - 3) * 146 = -438 and column 6 at 438, for these
// letters and for the day cells alike.
const char* const kWeekdays[] = {"S", "M", "T", "W", "T", "F", "S"};

// Panels let presses through unless catches is set, so decoration laid over a button or a day cell
// does not block it.
engine::Image& Panel(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos,
                     engine::Color c, bool catches = false, int radius = 0) {
  engine::GameObject& go = style::Box(parent, name, pos, size);
  if (radius > 0) return style::RoundedFill(go, c, radius, catches);
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(c);
  image.SetRaycastTarget(catches);
  return image;
}

std::string MonthName(int month) {
  const std::string key = "month_" + std::to_string(month);
  engine::Localization* l = engine::Localization::Current();
  // Without a current localization the raw key is shown, for example "month_3" for March.
  return l ? l->Get(key) : key;
}

// One month page: the trophy with its rings of light, and the month's name.
MonthlyTrophy& BuildPage(engine::GameObject& page, int year, int month) {
  engine::RectTransform::Ensure(page);
  engine::GameObject* rings[3];
  // The largest ring is added first. Sizes and alphas run 338 at 0.26, 294 at 0.38 and 250 at 0.5,
  // so the light fades outwards, and rings[0] ends up as the innermost one.
  for (int i = 2; i >= 0; --i) {
    const float size = 250.0f + 44.0f * static_cast<float>(i);
    engine::Image& ring = Panel(page, "shining", {size, size}, {0, 40}, color::kAccent.WithAlpha(0.5f - 0.12f * static_cast<float>(i)));
    ring.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Ring(0.06f)));
    rings[i] = &ring.gameObject();
  }
  engine::Image& medal = Panel(page, "trophy", {210, 210}, {0, 40}, MonthlyTrophy::GetSprite(TrophyLevel::IRON));
  medal.SetSprite(style::Icons::Get(style::icon::kTrophy));
  medal.SetPreserveAspect(true);
  engine::Text& name = style::Label(page, "month_name", {0, -155}, {800, 70}, Font::Heading, color::kText);
  name.SetText(fmt::format("{0} {1}", MonthName(month), year));
  return page.AddComponent<MonthlyTrophy>(medal, rings[0], rings[1], rings[2]);
}

// A cell outside the month shows no tile: its number is off. It still takes its own
// presses (and does nothing with them), so nothing behind it does.
class DayTile : public engine::Component {
 public:
  // The tile's colour is captured here as the one to restore, so the tile must have its final
  // colour before this component is added.
  DayTile(engine::Image& tile, engine::Text& number) : _tile(&tile), _number(&number), _color(tile.color()) {}

 protected:
  void LateUpdate() override {
    // The tile is made transparent rather than disabled, which keeps it as a target for presses.
    if (_tile && _number) _tile->SetColor(_number->enabled() ? _color : engine::Color::Clear());
  }

 private:
  engine::ComponentRef<engine::Image> _tile;
  engine::ComponentRef<engine::Text> _number;
  engine::Color _color;
};

struct CalendarParts {
  Calender* calender = nullptr;
  engine::Text* title = nullptr;
};

CalendarParts BuildCalendar(engine::GameObject& screen) {
  engine::GameObject& root = style::Box(screen, "calendar", {0, kCalendarY}, {1040, 820});
  // Built asleep: the cells take their colours before they first wake.
  root.SetActive(false);
  // On the screen the panel's bottom edge is at -320 - 37 - 375 = -732, and the play button's top
  // edge at -820 + 70 = -750, which leaves 18 between them.
  Panel(root, "calendar_panel", {1040, 750}, {0, -37}, color::kSurface, false, style::radius::kLarge);
  auto& group = root.AddComponent<engine::ToggleGroup>();
  // With this set the group accepts having no day picked at all.
  group.allowSwitchOff = true;
  CalendarParts out;
  // The month page above names the month in the player's language: the calendar
  // shows no second, untranslated title.
  for (int d = 0; d < 7; ++d)
    style::Label(root, "weekday", {(static_cast<float>(d) - 3) * kPitchX, 290}, {kCellW, 50}, Font::Caption,
                 color::kMutedText)
        .SetText(kWeekdays[d]);
  std::vector<DateSelector*> cells;
  // Six rows of seven are needed: a 31-day month that starts on a Saturday takes 6 + 31 = 37
  // cells, more than the 35 of five rows.
  for (int i = 0; i < 42; ++i) {
    // The remainder gives the column and the quotient the row, downwards. Cell 0 is at (-438, 210)
    // and cell 41, column 6 of row 5, at (438, -350).
    const engine::Vec2 pos{(static_cast<float>(i % 7) - 3) * kPitchX, 210 - kPitchY * static_cast<float>(i / 7)};
    engine::GameObject& go = style::Box(root, "day", pos, {kCellW, kCellH});
    auto& tile = style::RoundedFill(go, color::kRaised, style::radius::kSmall, true);
    auto& toggle = go.AddComponent<engine::Toggle>();
    // The picked day stops taking presses; its tile must not fade for that. A day
    // that cannot be picked says so with its number's colour.
    toggle.disabledColor = toggle.normalColor;
    engine::Image& frame = Panel(go, "selected_frame", {kCellW, kCellH}, {0, 0}, color::kAccent, false, style::radius::kSmall);
    // The fill is 12 smaller in both directions, so 6 of the accent colour shows on each side as
    // the frame.
    Panel(frame.gameObject(), "selected_fill", {kCellW - 12, kCellH - 12}, {0, 0}, color::kSecondary, false, 12);
    frame.gameObject().SetActive(false);
    // The frame is captured by reference. It is a child of the object that holds the toggle, so
    // both belong to the same cell.
    toggle.onValueChanged.AddListener([&frame](bool on) { frame.gameObject().SetActive(on); });
    // A strip 10 high near the cell's lower edge, centred at -52 + 12 = -40. It starts transparent
    // and shows nothing until it is given a colour.
    engine::Image& decorator = Panel(go, "decorator", {kCellW - 12, 10}, {0, -kCellH / 2 + 12}, engine::Color::Clear());
    engine::Text& label = style::Label(go, "day_number", {0, 0}, {kCellW, kCellH}, Font::Body, color::kText);
    go.AddComponent<DayTile>(tile, label);
    auto& cell = go.AddComponent<DateSelector>();
    cell._selectableColor = color::kText;
    cell._selectedColor = color::kAccent;
    cell._unselectableColor = color::kMutedText;
    // The cell gets the same toggle, label and strip that were built above, so the three colours
    // must suit the raised tile behind the number.
    cell.SetParts(&toggle, &label, &decorator);
    cells.push_back(&cell);
  }
  out.calender = &root.AddComponent<Calender>();
  // The cells are passed in reading order, left to right and top to bottom. The title is null
  // here, as no title text is built.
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
  // The caption is shrunk and moved to the foot of the tile, where it covers -98 to -58. The lock
  // panel below ends at 26 - 80 = -54, so the caption stays readable while the tile is locked.
  engine::RectTransform::Ensure(built.label->gameObject()).SetSizeDelta({176, 40});
  engine::RectTransform::Ensure(built.label->gameObject()).SetAnchoredPosition({0, -78});
  engine::GameObject& band = style::Box(tile, "daily_band", {0, 66}, {176, 56});
  style::RoundedFill(band, style::color::kDanger, style::radius::kSmall);
  engine::Text& month =
      style::Label(tile, "daily_month", {0, 66}, {164, 48}, style::Font::Caption, style::color::kTextOnPrimary);
  // Day and month get no text here; both are handed to HomeDailyChallengeButton through its parts.
  engine::Text& day = style::Label(tile, "daily_day", {0, -6}, {176, 84}, style::Font::Title);
  // Locked, the tile shows a lock in place of the date (never over it); the caption
  // below still names the tile.
  engine::GameObject& lock = style::Box(tile, "daily_lock", {0, 26}, {184, 160});
  auto& lockGroup = lock.AddComponent<engine::CanvasGroup>();
  // The lock lies over much of the tile, so it must let presses through to the tile's button.
  lockGroup.blocksRaycasts = false;
  style::RoundedFill(lock, style::color::kRaised, style::radius::kMedium);
  style::Icon(lock, "lock_icon", {0, 28}, 72, style::icon::kLock, style::color::kMutedText);
  style::Label(lock, "lock_text", {0, -46}, {168, 48}, style::Font::Caption, style::color::kText,
               "daily_challenge_locked");
  auto& emphasizer = tile.AddComponent<ImageEmphasizer>();
  // The emphasizer starts switched off, and the button component receives it to control.
  emphasizer.SetEnabled(false);
  // Where the daily quest box's unlock picture lands.
  tile.AddComponent<UITransportDestination>(HomeDailyChallengeButton::kElementId);
  // The tile is registered under the same id that names its object and its transport destination,
  // so the three have to change together.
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
  // Without a screen layer nothing is built, and that includes the home tile.
  if (!layer) return out;
  engine::GameObject& screen = layer->gameObject().AddChild("DailyChallenge");
  engine::RectTransform::Ensure(screen).StretchToParent();
  // The background catches presses across the whole screen, so those that miss a control do not
  // reach what lies behind.
  engine::Image& background = Panel(screen, "background", {1080, 1920}, {0, 0}, color::kBackground, true);
  // Everything sits below the home header, which stays over every screen; the title
  // keeps clear of the back button at its left.
  style::Label(screen, "title", {70, 665}, {620, 90}, Font::Title, color::kText, "daily_challenge_title");

  // The styled button is a temporary, but the reference stays good because it leads to the
  // component in the scene.
  engine::Button& closeButton =
      *style::MakeButton(screen, "close", {-400, 665}, {220, 100},
                         ButtonOptionsOf(style::ButtonKind::Secondary, "daily_challenge_close", style::icon::kBack, Font::Body))
           .button;
  engine::GameObject& close = closeButton.gameObject();
  close.AddComponent<BackButton>();

  // The month pages.
  engine::GameObject& pager = style::Box(screen, "month_pages", {0, 400}, {1080, 400});
  auto& scroll = pager.AddComponent<engine::ScrollRect>();
  scroll.vertical = false;
  // Inertia is off so that the snap component alone settles where a page comes to rest.
  scroll.inertia = false;
  // The content starts empty. Month pages come from BuildPage, which is handed to
  // MonthlyUIController further down.
  engine::GameObject& content = pager.AddChild("content");
  engine::RectTransform::Ensure(content);
  scroll.SetContent(&engine::RectTransform::Ensure(content));
  auto& snap = pager.AddComponent<engine::HorizontalScrollSnap>(scroll);

  // Progress of the month in view: the bar and one count beside it.
  Panel(screen, "bar_back", {700, 34}, {-80, 150}, color::kRaised, false, style::radius::kSmall);
  // The fill has the same place and size as the bar behind it and grows by its fill amount,
  // starting at zero.
  engine::Image& fill = Panel(screen, "bar_fill", {700, 34}, {-80, 150}, color::kAccent);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  auto& bar = fill.gameObject().AddComponent<ProgressBarUI>();
  bar._filledBar = &fill;
  engine::Text& progress0 = style::Label(screen, "progress", {380, 150}, {200, 60}, Font::Heading, color::kAccent);

  CalendarParts cal = BuildCalendar(screen);
  engine::GameObject& pool = style::Box(screen, "star_pool", {0, 0}, {10, 10});
  // An inactive parent keeps whatever is put into the pool hidden.
  pool.SetActive(false);
  engine::GameObject& starsRoot = style::Box(screen, "stars", {0, 0}, {1080, 1920});
  auto& stars = starsRoot.AddComponent<DailyStarController>(*cal.calender, pool);

  // The status text is centred on the calendar's position and stays hidden at first;
  // DailyChallenge receives it as statusText.
  engine::Text& status = style::Label(screen, "status", {0, kCalendarY}, {900, 160}, Font::Body, color::kText);
  status.gameObject().SetActive(false);

  engine::Button& playButton =
      *style::MakeButton(screen, "play_button", {0, -820}, {560, 140},
                         ButtonOptionsOf(style::ButtonKind::Primary, "daily_challenge_play", style::icon::kPlay, Font::Title))
           .button;
  engine::GameObject& play = playButton.gameObject();

  // The skin a decorated day lends, beside the play button.
  engine::GameObject& preview = style::Box(screen, "skin_preview", {410, -820}, {150, 150});
  auto& previewImage = preview.AddComponent<engine::Image>();
  previewImage.SetRaycastTarget(false);

  auto& decorators = screen.AddComponent<DailyChallengeDecoratorManager>(config.equipment);
  // The decorations are copied from the configuration, so the manager keeps its own list.
  decorators._decoratorDatas = config.decorators;
  DailyChallengeBackground::Parts bp;
  bp.calender = cal.calender;
  bp.decoratorManager = &decorators;
  bp.backgroundImage = &background;
  bp.skinPreviewImage = &previewImage;
  bp.skinPreviewTransform = &preview.transform();
  screen.AddComponent<DailyChallengeBackground>(bp);

  // The pager's controller gets the scroll, the snap, the bar and the calendar together, so the
  // page in view, the progress and the days can be kept in step.
  MonthlyUIController::Parts mp;
  mp.calender = cal.calender;
  mp.stars = &stars;
  mp.progress0 = &progress0;
  mp.progressBar = &bar;
  mp.scrollSnap = &snap;
  mp.trophyScrollRect = &scroll;
  mp.playButton = &playButton;
  mp.buildPage = &BuildPage;
  auto& monthly = pager.AddComponent<MonthlyUIController>(mp);

  // This comes after the decorator manager and the monthly controller because the screen takes
  // pointers to both.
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
  // The id is set before the layer is given the screen. The interrupt queue below uses the same id
  // to refer to it.
  daily.SetId(DailyChallenge::kScreenId);
  daily.AddGameObjectEntry("play_button", play);
  daily.AddGameObjectEntry("close_button", close);
  layer->AddScreen(daily);
  // The layer woke before this screen was added: do what it does for its screens.
  daily.Initialize();
  // The screen is hidden only once it is built and initialized, so it does not cover the home
  // screen at start.
  screen.SetActive(false);

  // The screen's interrupt queue lives on the frame's root, which stays active.
  engine::GameObject& root = frame.gameObject();
  auto& queue = root.AddComponent<UIScreenInterruptController>(frame, DailyChallenge::kScreenId);
  // The clear handler sits on the root beside the queue, so hiding the screen does not deactivate
  // it. It has to be added to the queue to take part.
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
  // The lambda keeps only the pointer and reads the configuration when the home screen calls it.
  // The configuration must therefore be non-null and outlive the builder.
  return [config](HomeScreen& home) { BuildDailyChallenge(home, *config); };
}

}  // namespace zolt
