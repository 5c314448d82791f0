/*
 * Draws a set from lines picked by score, best score, mastery level and round. A deal first asks
 * GetHighScoreRevision whether the score has just passed a step near the best score; if so, the
 * whole set comes from that line. Otherwise each shape goes through DrawByMastery, which turns
 * level and score into a band and the band into a line. _prevScore carries the score from one deal
 * to the next.
 */
#include "core/shapes/factories/NormalShapeFactory.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/records/HighScoreManager.h"
#include "core/records/PlayerMasteryManager.h"
#include "core/shapes/factories/BestScoreThreshold.h"

namespace zolt {

namespace {

enum class Band { Easy, Medium, Base, Expert, ExpertPlus };

struct MasteryTable {
  std::span<const int> checkPoints;
  int easyBelow;    // scores below this take the easy line (0: none)
  int mediumBelow;  // then scores below this take the medium line (0: none)
};

constexpr int kLevel0[] = {300, 700, 2000, 3000};
constexpr int kLevel1[] = {700, 2000, 3000};
constexpr int kLevel2[] = {300, 2000, 3000};
constexpr int kLevel3[] = {2000, 3000};
constexpr int kExpertFrom = 2000;
constexpr int kExpertPlusFrom = 3000;

// Levels outside 0 to 3 are clamped, so -1 reads as 0 and 7 as 3.
MasteryTable TableFor(int level) {
  switch (std::clamp(level, 0, 3)) {
    case 0: return {kLevel0, 300, 700};
    case 1: return {kLevel1, 0, 700};
    case 2: return {kLevel2, 0, 300};
    default: return {kLevel3, 0, 0};
  }
}

// The easier limits are tested first, then the expert ones from the top down. At level 0, 299 is
// Easy, 300 Medium, 700 Base, 2000 Expert and 3000 ExpertPlus; at level 3 a score of 0 is already
// Base.
Band BandFor(const MasteryTable& t, int s) {
  if (s < t.easyBelow) return Band::Easy;
  if (s < t.mediumBelow) return Band::Medium;
  if (s >= kExpertPlusFrom) return Band::ExpertPlus;
  if (s >= kExpertFrom) return Band::Expert;
  return Band::Base;
}

// Moves one line on every ten rounds and stays on the last: with three lines, offset 9 gives index
// 0, 25 gives 2 and 60 still 2. The list must not be empty, since size() - 1 would wrap.
ShapeFactoryLine& ByOffset(const std::vector<std::shared_ptr<ShapeFactoryLine>>& lines, int offset) {
  const size_t i = std::min(static_cast<size_t>(std::max(offset, 0) / 10), lines.size() - 1);
  return *lines[i];
}

}  // namespace

void NormalShapeFactory::OnInitialized() {
  _checkPoint = CheckPoint{};
  // Read once here, so a best score beaten later does not move the steps until the next
  // initialization.
  _highScore = _highScoreManager ? _highScoreManager->GlobalHighScore().Value() : 0;
}

ShapeFactoryLine* NormalShapeFactory::GetHighScoreRevision(int previous, int current, int best) const {
  if (best < 1000) {
    if (PassedSince(previous, current, BestScoreThreshold(0.8f, best)) ||
        PassedSince(previous, current, BestScoreThreshold(0.9f, best)))
      return _superEasyLine.get();
    return nullptr;
  }
  // One pass per full thousand: best 3500 gives d = 0, 100, 200. The 0.9 step is tested before
  // 0.8, so passing both at the same d gives the easy line.
  for (int i = 0; i < best / 1000; ++i) {
    const int d = 100 * i;
    if (PassedSince(previous, current, BestScoreThreshold(0.9f, best, d))) return _easyLine.get();
    if (PassedSince(previous, current, BestScoreThreshold(0.8f, best, d))) return _mediumLine.get();
  }
  return nullptr;
}

std::vector<const Shape*> NormalShapeFactory::Deal(int count) {
  _currentScore = CurrentScore();
  std::vector<const Shape*> shapes;
  if (ShapeFactoryLine* line = GetHighScoreRevision(_prevScore, _currentScore, _highScore)) {
    for (int i = 0; i < count; ++i) shapes.push_back(line->GetRandomShape());
  } else {
    const int level = _playerMasteryManager ? _playerMasteryManager->MasteryLevel() : 0;
    for (int i = 0; i < count; ++i) shapes.push_back(DrawByMastery(_roundLoaded, level));
  }
  _prevScore = _currentScore;
  return shapes;
}

const Shape* NormalShapeFactory::DrawByMastery(int round, int level) {
  const MasteryTable table = TableFor(level);
  const int s = _currentScore;
  for (size_t i = 0; i + 1 < table.checkPoints.size(); ++i)
    if (_checkPoint.score == table.checkPoints[i] && s >= table.checkPoints[i + 1])
      _checkPoint = CheckPoint{table.checkPoints[i + 1], round};
  const int offset = round - _checkPoint.round;

  switch (BandFor(table, s)) {
    case Band::Easy: return _easyLine->GetRandomShape();
    case Band::Medium: return _mediumLine->GetRandomShape();
    case Band::Base: return ByOffset(_baseLines, offset).GetRandomShape();
    case Band::Expert: return ByOffset(_expertLines, offset).GetRandomShape();
    case Band::ExpertPlus: break;
  }
  const int n = static_cast<int>(_expertPlusLines.size());
  const int safeOffset = std::max(offset, 0);
  const int r = ExpertPlusReinforcement(safeOffset, n);
  const std::array<int, 6> inforcements{0, 0, 0, r, r, 0};
  return _expertPlusLines[static_cast<size_t>(safeOffset % n)]->GetRandomShapeWithInforcement(inforcements);
}

void NormalShapeFactory::CollectCandidates(std::vector<const Shape*>& out) const {
  AddCandidates(_superEasyLine.get(), out);
  AddCandidates(_easyLine.get(), out);
  AddCandidates(_mediumLine.get(), out);
  for (const auto* lines : {&_baseLines, &_expertLines, &_expertPlusLines})
    for (const auto& l : *lines) AddCandidates(l.get(), out);
}

}  // namespace zolt
