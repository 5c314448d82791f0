/*
 * Holds the process-wide region, endpoint and time-out that table clients copy when they are
 * constructed, so a change here reaches only clients made afterwards.
 */
#include "platform/cloud/CloudSettings.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "platform/net/HttpClient.h"

namespace platform {

namespace {

struct State {
  RegionEndpoint region = RegionEndpoint::USEast1();
  std::string endpoint;
  long timeoutMs = 10000;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

const RegionEndpoint& CloudSettings::DefaultRegion() { return S().region; }
void CloudSettings::SetDefaultRegion(RegionEndpoint region) { S().region = std::move(region); }

const std::string& CloudSettings::Endpoint() { return S().endpoint; }

bool CloudSettings::SetEndpoint(std::string url) {
  // The check sees the address as given; an empty one skips it, since it selects the local file.
  // Trailing slashes go afterwards because request paths are joined on with their own "/".
  if (!url.empty() && !HttpClient::IsSafeEndpoint(url)) return false;
  while (!url.empty() && url.back() == '/') url.pop_back();
  S().endpoint = std::move(url);
  return true;
}

long CloudSettings::RequestTimeoutMs() { return S().timeoutMs; }
// Zero and negative limits become 1 ms, so the stored time-out is always positive.
void CloudSettings::SetRequestTimeoutMs(long ms) { S().timeoutMs = ms > 0 ? ms : 1; }

std::string CloudSettings::LocalFilePath() {
  const std::string& dir = engine::Application::persistentDataPath();
  if (dir.empty()) return {};
  return (std::filesystem::path(dir) / "cloud.json").string();
}

void CloudSettings::Reset() { S() = State{}; }

}  // namespace platform
