#pragma once
// A data folder of its own and the analytics and attribution records emptied, for
// the logger tests on the headless backend.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"

namespace analyticstest {

// (name, kind) of each parameter, the kind as S, L or D.
using Shape = std::vector<std::pair<std::string, char>>;

inline Shape ShapeOf(const platform::AnalyticsEvent& e) {
  Shape s;
  for (const auto& p : e.parameters) s.emplace_back(p.name, "SLD"[p.value.index()]);
  return s;
}

inline const platform::AnalyticsParameter* Param(const platform::AnalyticsEvent& e, const std::string& name) {
  for (const auto& p : e.parameters)
    if (p.name == name) return &p;
  return nullptr;
}

inline int CountEvents(const std::string& name) {
  int n = 0;
  for (const auto& e : platform::Analytics::RecentEvents()) n += e.name == name;
  return n;
}

class DataFolder {
 public:
  DataFolder() {
    dir = std::filesystem::temp_directory_path() /
          ("zolt_loggers_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

}  // namespace analyticstest
