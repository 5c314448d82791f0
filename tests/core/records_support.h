/*
 * Shared helpers for the records tests: a restartable engine run, a currency that is only a name,
 * and a currency manager that notes gains instead of keeping balances. Run owns the data folder
 * for its whole life and replaces just the engine backend, so saved data passes from one start to
 * the next.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/currency/ICurrencyType.h"
#include "framework/save/SaveManager.h"
#include "framework/time/KorviDateTime.h"
#include "tests/engine/TestSupport.h"

namespace recordstest {

// An engine on a data folder that can be stopped and started again, as a restart
// of the program would.
class Run {
 public:
  Run() { Start(); }
  ~Run() { Stop(); }
  void Start() {
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir_.path(), 7});
    Korvi::Save::SaveManager::Initialize();
    // Start drops any date override, so a test that needs a fixed day sets it again after Restart.
    Korvi::KorviDateTime::ClearOverrideForTests();
  }
  void Stop() {
    // Writes still under way have to reach the folder before the backend goes, or the next start
    // could read older data.
    Korvi::Save::SaveManager::WaitForPendingWrites();
    backend_.reset();
  }
  void Restart() {
    Stop();
    Start();
  }
  // The reference is good until the next Stop or Restart, which destroys this backend.
  engine::HeadlessBackend& backend() { return *backend_; }
  const std::string& dir() const { return dir_.path(); }

 private:
  // Declared before the backend, so the folder exists when Start runs and is destroyed after the
  // engine.
  testsupport::TempDir dir_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
};

class TestCurrency : public Korvi::Currency::ICurrencyType {
 public:
  explicit TestCurrency(std::string n) : name_(std::move(n)) {}
  const std::string& CurrencyName() const override { return name_; }

 private:
  std::string name_;
};

// Records every gain.
class FakeCurrencyManager : public Korvi::Currency::ICurrencyManager {
 public:
  struct Gain_ {
    std::string currency;
    int amount, actionId;
  };
  int GetAmount(const Korvi::Currency::ICurrencyType&) override { return 0; }
  bool HaveGreaterOrEqual(const Korvi::Currency::ICurrencyType&, int) override { return false; }
  // Spending is refused whatever the price, in line with the balance of 0 above.
  bool TryUse(const Korvi::Currency::ICurrencyType&, int, int, int) override { return false; }
  void Gain(const Korvi::Currency::ICurrencyType& c, int amount, int actionId, int) override {
    gains.push_back({c.CurrencyName(), amount, actionId});
  }
  std::vector<Gain_> gains;
};

}  // namespace recordstest
