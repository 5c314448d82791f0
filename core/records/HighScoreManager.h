#pragma once
#include <map>
#include <string>
#include <utility>

#include "core/events/GameEvents.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/save/ISaveable.h"
#include "framework/time/DateTime.h"

namespace zolt {

// The overall best score and the best of each calendar day. Bests change only when
// a game ends (RecordHighScore); during play CheckHighScore tells when the running
// score first passes one of them.
class HighScoreManager : public Korvi::Save::ISaveable {
 public:
  static constexpr int DEFAULT_HIGHSCORE = 100;
  static constexpr const char* kLegacyKey = "high_score";

  HighScoreManager() = default;
  ~HighScoreManager() override;
  HighScoreManager(const HighScoreManager&) = delete;
  HighScoreManager& operator=(const HighScoreManager&) = delete;

  void Initialize();

  // (daily newly broken, global newly broken).
  std::pair<bool, bool> CheckHighScore(int score);
  void RecordHighScore(int score, int defaultScore);
  // A missing day is stored as the default first.
  int GetDailyHighScore(const Korvi::DateTime& date);
  int GetWeeklyHighScore(const Korvi::DateTime& date);

  void Lock() { _isLocked = true; }
  void Unlock() { _isLocked = false; }
  bool IsLocked() const { return _isLocked; }

  const engine::ReactiveProperty<int>& GlobalHighScore() const { return _globalHighScore; }
  const engine::ReactiveProperty<int>& DailyHighScore() const { return _dailyHighScore; }
  int DefaultGlobalHighScore() const { return _defaultGlobalHighScore; }
  bool GlobalHighScoreBroken() const { return _globalHighScoreBroken; }
  bool DailyHighScoreBroken() const { return _dailyHighScoreBroken; }

  engine::Event<> OnGlobalHighScoreBroken;
  engine::Event<> OnDailyHighScoreBroken;

  std::string Key() const override { return "high_score_manager"; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

  // The asset's value for a player whose file lacks "default_global".
  int _defaultGlobalHighScore = 0;

 private:
  void OnGameStart(const GameStartEvent& e);

  engine::ReactiveProperty<int> _globalHighScore{DEFAULT_HIGHSCORE};
  engine::ReactiveProperty<int> _dailyHighScore{DEFAULT_HIGHSCORE};
  std::map<Korvi::DateTime, int> _dailyHighScores;
  bool _globalHighScoreBroken = true;
  bool _dailyHighScoreBroken = true;
  Korvi::DateTime _gameStartDate;
  bool _isLocked = false;
  bool _subscribed = false;
};

}  // namespace zolt
