/*
 * Looks up table items by a text attribute, from a local JSON file or over HTTP. BatchGetItemAsync
 * checks the table name, picks ReadLocal or ReadRemote by whether the endpoint is empty, and hands
 * that blocking work to the NetworkWorker as a closure. Both readers end in ParseCloudItems, so
 * callers get the same item shape from either source.
 */
#include "platform/cloud/CloudTableClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "platform/async/NetworkWorker.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpError.h"

namespace platform {

namespace {

// Number and set attributes never match, even when their text looks equal: a stored 12 is not
// found by the key value "12", while a stored "12" is.
bool Matches(const CloudItem& item, const std::string& key, const std::vector<std::string>& values) {
  auto it = item.find(key);
  if (it == item.end() || it->second.kind != CloudAttribute::Kind::String) return false;
  return std::find(values.begin(), values.end(), it->second.text) != values.end();
}

std::vector<CloudItem> ReadLocal(const std::string& path, const std::string& table, const std::string& key,
                                 const std::vector<std::string>& values) {
  if (path.empty()) throw CloudError("No data folder for the local cloud file");
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened counts as an empty store, unlike one with broken content, which
  // throws below.
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON comes back as a discarded value, which is then reported
  // as a CloudError.
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) throw CloudError(fmt::format("{0}: not valid JSON", path));
  if (!doc.is_object()) throw CloudError(fmt::format("{0}: not an object", path));
  auto tables = doc.find("tables");
  if (tables == doc.end()) return {};
  if (!tables->is_object()) throw CloudError(fmt::format("{0}: tables is not an object", path));
  auto rows = tables->find(table);
  if (rows == tables->end()) return {};
  // The whole table is parsed before filtering, so one malformed row fails the lookup even if its
  // key was not asked for.
  auto items = ParseCloudItems(*rows, fmt::format("{0}: tables.{1}", path, table));
  std::erase_if(items, [&](const CloudItem& item) { return !Matches(item, key, values); });
  return items;
}

// Runs on the worker and blocks until the answer or the time-out. The endpoint does the key
// filtering: its items are parsed and returned without passing through Matches.
std::vector<CloudItem> ReadRemote(const std::string& endpoint, const GuestCredentials& credentials, long timeoutMs,
                                  const std::string& table, const std::string& key,
                                  const std::vector<std::string>& values) {
  nlohmann::json body = {{"region", credentials.Region().systemName},
                         {"identity_pool", credentials.PoolId()},
                         {"logins", credentials.Logins()},
                         {"key", key},
                         {"values", values}};
  HttpRequest request;
  request.url = fmt::format("{0}/tables/{1}/batch-get", endpoint, table);
  // The body carries the login tokens, so it must stay out of logs and error texts.
  request.body = body.dump();
  request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
  request.timeoutMs = timeoutMs;
  HttpResponse response;
  try {
    response = HttpClient::Send(request);
  } catch (const HttpError& e) {
    // Keeps the time-out flag, so callers who catch only CloudError can still tell a slow service
    // from a failed one.
    throw CloudError(e.what(), e.TimedOut());
  }
  if (response.status != 200) throw CloudError(fmt::format("Cloud request refused (HTTP {0})", response.status));
  const nlohmann::json doc = nlohmann::json::parse(response.body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw CloudError("Cloud answer is not a JSON object");
  auto items = doc.find("items");
  // A missing list is an error here, whereas a missing local table means no items; an empty result
  // must be sent as an empty list.
  if (items == doc.end()) throw CloudError("Cloud answer has no items");
  return ParseCloudItems(*items, "cloud answer");
}

}  // namespace

CloudTableClient::CloudTableClient(const GuestCredentials& credentials)
    : credentials_(credentials),
      endpoint_(CloudSettings::Endpoint()),
      localFile_(CloudSettings::LocalFilePath()),
      timeoutMs_(CloudSettings::RequestTimeoutMs()) {}

// The name becomes a path segment of the request URL, so "/", "?" and "%" must stay excluded. The
// minimum length of 3 also rules out "." and "..".
bool CloudTableClient::IsValidTableName(std::string_view name) {
  if (name.size() < 3 || name.size() > 255) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

engine::Task<std::vector<CloudItem>> CloudTableClient::BatchGetItemAsync(std::string table, std::string keyAttribute,
                                                                         std::vector<std::string> keyValues) {
  if (!IsValidTableName(table)) throw CloudError(fmt::format("Invalid table name '{0}'", table));
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) throw CloudError("No engine to run the cloud request");
  // The closure owns copies of everything it uses, so the worker thread never touches this client
  // or the settings. Capturing "this" or references instead would tie the request to their
  // lifetime.
  std::function<std::vector<CloudItem>()> work;
  if (endpoint_.empty()) {
    work = [path = localFile_, table, keyAttribute, keyValues] { return ReadLocal(path, table, keyAttribute, keyValues); };
  } else {
    work = [endpoint = endpoint_, credentials = credentials_, timeout = timeoutMs_, table, keyAttribute, keyValues] {
      return ReadRemote(endpoint, credentials, timeout, table, keyAttribute, keyValues);
    };
  }
  co_return co_await engine->Extension<NetworkWorker>().Run(std::move(work));
}

}  // namespace platform
