/*
 * These checks turn what is seen of a running app, and the files it leaves behind, into fault
 * texts. The watches keep state between calls and write to a shared Faults list, which drops
 * repeats by key. LabelWatch takes a press first and judges it over later observations, so it
 * needs NoteScreen and Observe called as the app goes on. ReadTrail and UnreadableSaves keep no
 * state and return their findings from the data directory.
 */
#include "bench/driver/app/AppChecks.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/save/nrbf/NrbfReader.h"

namespace appbot {

// Without a key the fault is known by its text alone, so the same fault on a second screen is
// dropped and the list shows just the first screen.
void Faults::Add(const std::string& what, const ScreenInfo& where, const std::string& key) {
  AddPlain(what + " [on " + where.Describe() + "]", key.empty() ? what : key);
}

void Faults::AddPlain(const std::string& what, const std::string& key) {
  if (seen_.insert(key.empty() ? what : key).second) list_.push_back(what);
}

// The sink doesn't know the screen, so error texts wait in pending_ until Flush supplies one. It
// captures this, which is why the destructor has to remove it.
LogWatch::LogWatch(Faults& faults) : faults_(faults) {
  sink_ = engine::Log::AddSink([this](const engine::LogEntry& e) {
    if (e.level == engine::LogLevel::Error) {
      ++errors_;
      pending_.push_back(e.text);
    } else if (e.level == engine::LogLevel::Warning) {
      ++warnings_;
    }
  });
}

LogWatch::~LogWatch() { engine::Log::RemoveSink(sink_); }

// A repeated error text is listed once, though errors_ counts each occurrence.
void LogWatch::Flush(const ScreenInfo& where) {
  for (const std::string& line : pending_) faults_.Add("error in the log: " + line, where, "error " + line);
  pending_.clear();
}

// The clock restarts whenever the state text changes, and the names already tried are forgotten
// with it. Returns true just when a fault is raised.
bool ProgressWatch::Observe(const std::string& state, double now, const ScreenInfo& where, Faults& faults,
                            const std::vector<std::string>& pressable) {
  if (state != last_) {
    last_ = state;
    since_ = now;
    tried_.clear();
    return false;
  }
  if (now - since_ < kLimitSeconds) return false;
  // A way forward not yet tried is no dead end (an empty name: a drag that places a shape).
  std::string list;
  for (const std::string& p : pressable) {
    if (p.empty() || !tried_.count(p)) return false;
    list += p + "; ";
  }
  faults.Add("no way forward for 30 s (" + (list.empty() ? std::string("nothing to press") : "pressed in vain: " + list) +
                 ")",
             where, "stuck " + where.Describe());
  // Restarting the clock makes a state that stays stuck wait the full limit again before the next
  // report, instead of raising one on each call.
  since_ = now;
  return true;
}

namespace {

// The label is upper-cased and must match whole, so the words have to be given in capitals.
bool IsLabel(const std::string& label, std::initializer_list<const char*> words) {
  const std::string u = Upper(label);
  for (const char* w : words)
    if (u == w) return true;
  return false;
}

}  // namespace

void LabelWatch::NoteScreen(const ScreenInfo& now) {
  // The screens of the home's frame: a game opened from one returns to it.
  const std::string& s = now.screen;
  // Repeated sightings must not shift the pair, or previous_ would become the current screen and
  // BACK would be expected to stay put.
  if (now.game || s.empty() || s == current_) return;
  previous_ = current_;
  current_ = s;
}

// Home and options labels are matched before the ad test, so they count on an ad page too. A press
// of no known kind leaves an earlier expectation standing; a known one replaces it.
void LabelWatch::Pressed(const Target& t, const ScreenInfo& before, double now, int gamesStarted) {
  std::optional<Kind> kind;
  if (IsLabel(t.label, {"HOME"})) kind = Kind::Home;
  else if (IsLabel(t.label, {"OPTIONS"})) kind = Kind::Options;
  else if (IsLabel(t.label, {"PLAY AGAIN"})) kind = Kind::NewGame;
  else if (before.ad) kind = std::nullopt;  // the ad page's Close ends the show wherever it was
  else if (IsLabel(t.label, {"BACK"})) kind = Kind::Back;
  else if (IsLabel(t.label, {"CLOSE", "X"}) && !before.popup.empty()) kind = Kind::Close;
  // A button of a popup on its way out may still take a press that no longer counts.
  if (auto* popup = t.object->GetComponentInParent<UIPopup>(); popup && !popup->IsOpened()) kind = std::nullopt;
  if (!kind) return;
  // The press has 20 seconds to take effect, and the -1 means its goal has not been seen yet.
  pending_ = Expect{*kind, t.label, before, previous_, now + 20, gamesStarted, -1, now};
}

bool LabelWatch::Met(const Expect& e, const ScreenInfo& now, int gamesStarted) const {
  // A game started by the press, where none was asked for, is a wrong turn.
  if (e.kind != Kind::NewGame && !e.before.game && now.game) return false;
  switch (e.kind) {
    // A daily challenge's game goes home to its calendar.
    case Kind::Home: return !now.game && (now.screen == "home" || (e.before.game && now.screen == "daily_challenge"));
    case Kind::Options: return now.popup.find("option") != std::string::npos;
    case Kind::NewGame: return now.game && gamesStarted > e.gamesStarted;
    // With no earlier screen known, any change of screen will do. The now.game case can only count
    // for a press made inside a game, since the test above rejects the rest.
    case Kind::Back: return now.screen != e.before.screen && (e.backTo.empty() || now.screen == e.backTo || now.game);
    case Kind::Close: return now.popup != e.before.popup;
  }
  return false;
}

void LabelWatch::Report(const Expect& e, const ScreenInfo& now, Faults& faults) {
  const char* wanted = e.kind == Kind::Home      ? "the home screen"
                       : e.kind == Kind::Options ? "the options popup"
                       : e.kind == Kind::NewGame ? "a new game"
                       : e.kind == Kind::Back    ? "the screen before"
                                                 : "the popup closed";
  // The key leaves out where the press led, so the same label failing from the same place is
  // listed once even if it lands elsewhere the next time.
  faults.Add("\"" + e.label + "\" pressed on " + e.before.Describe() + " should lead to " + wanted + ", led to " +
                 now.Describe(),
             now, "label " + e.label + " " + (e.before.game ? std::string("game") : e.before.screen) + " " + wanted);
}

// The goal must hold for 2 seconds. Pressed at 10 and met from 12, the expectation is dropped at
// 14; if the goal is lost at 13, the hold starts over and the deadline of 30 applies again.
void LabelWatch::Observe(const ScreenInfo& now, double seconds, int gamesStarted, Faults& faults) {
  if (!pending_) return;
  Expect& e = *pending_;
  const bool wrongGame = e.kind != Kind::NewGame && !e.before.game && now.game;
  if (Met(e, now, gamesStarted)) {
    if (e.metSince < 0) e.metSince = seconds;
    if (seconds - e.metSince >= 2) pending_.reset();
    return;
  }
  e.metSince = -1;
  // An unasked game is reported at once, without waiting for the deadline.
  if (wrongGame || seconds > e.deadline) {
    Report(e, now, faults);
    pending_.reset();
  }
}

// Settles the expectation early. A goal met at this moment passes without the 2 second hold, and a
// press less than 1 second old is dropped unjudged.
void LabelWatch::Interrupted(const ScreenInfo& now, double seconds, int gamesStarted, Faults& faults) {
  if (!pending_) return;
  if (!Met(*pending_, now, gamesStarted) && seconds - pending_->pressedAt >= 1) Report(*pending_, now, faults);
  pending_.reset();
}

void CheckCovered(const std::vector<Target>& targets, const ScreenInfo& where, Faults& faults) {
  for (const Target& t : Covered(targets))
    faults.Add("button " + t.name + (t.label.empty() ? "" : " \"" + t.label + "\"") + " cannot be pressed at its centre (" +
                   std::to_string(static_cast<int>(t.center.x)) + ", " + std::to_string(static_cast<int>(t.center.y)) +
                   "): " + t.coveredBy + " takes the press",
               where, "covered " + t.name + " " + t.label + " " + where.Describe());
}

// A missing file reads as no lines and gives an empty trail without a fault.
Trail ReadTrail(const std::string& dataDir) {
  Trail t;
  std::ifstream in(std::filesystem::path(dataDir) / "analytics.jsonl");
  std::string line;
  int lineNo = 0, emptySkins = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // With exceptions turned off, a broken line comes back as discarded and the reading goes on. A
    // blank line counts as broken too.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      t.faults.push_back("analytics.jsonl line " + std::to_string(lineNo) + " is not JSON");
      continue;
    }
    if (!j.contains("event")) continue;
    const std::string name = j.value("event", "");
    ++t.events[name];
    std::map<std::string, nlohmann::json> params;
    if (j.contains("params") && j["params"].is_array())
      for (const auto& p : j["params"])
        if (p.is_object() && p.contains("name") && p.contains("value")) params[p["name"].get<std::string>()] = p["value"];
    // Looking up an absent name inserts a null, which equals no string and is no integer, so
    // incomplete events fall through here.
    if (name == "asset" && params["asset_name"] == "coin" && params["var"].is_number_integer()) {
      ++t.assetEvents;
      // A value of 50 marked "out" adds -50, as does -50 with any mark; 50 with another mark adds
      // 50.
      const long long v = params["var"].get<long long>();
      // Spending is sent as a negative change; a positive one marked "out" counts as spent all the same.
      t.coinDelta += params["gubun"] == "out" && v > 0 ? -v : v;
    }
    if (name == "play_end") {
      ++t.playEnds;
      // The count test comes first so that the lookup cannot insert the name. A skin that is
      // present but not a string is not counted as empty.
      if (!params.count("skin") || (params["skin"].is_string() && params["skin"].get<std::string>().empty()))
        ++emptySkins;
    }
  }
  if (emptySkins)
    t.faults.push_back("\"play_end\" sent with an empty \"skin\" (" + std::to_string(emptySkins) + " of " +
                       std::to_string(t.playEnds) + " events)");
  return t;
}

// Returns bare file names. Subdirectories are not entered.
std::vector<std::string> UnreadableSaves(const std::string& dataDir) {
  std::vector<std::string> out;
  const std::filesystem::path dir = std::filesystem::path(dataDir) / "save";
  std::error_code ec;
  // The error code keeps a missing save directory from throwing; the loop then has nothing to
  // visit and the list stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = Korvi::Save::Nrbf::NrbfReader::DecodeDict(bytes);
    if (!decoded.ok()) out.push_back(entry.path().filename().string());
  }
  return out;
}

}  // namespace appbot
