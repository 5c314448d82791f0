/*
 * Keeps typed settings in a map, reads them from a JSON file at construction and hands whole
 * copies to a writer thread. Loading streams the text through EntryReader, which passes each
 * finished top-level entry on to ReadEntry, so entries are accepted or dropped one at a time.
 * Setters only change the map and mark it dirty; Save submits a snapshot and Flush also waits for
 * it. The store itself takes no lock, so its calls belong on one thread.
 */
#include "engine/settings/SettingsStore.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/util/SetAside.h"

namespace engine {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {
  Load();
  // Created after Load, so this store has no write under way while the file is read or moved
  // aside. Without a path there is no writer.
  if (!path_.empty()) writer_ = std::make_unique<SettingsWriter>(path_);
}

// writer_ is the last member, so it is destroyed first and finishes its queue. Changes made since
// the last Save are not submitted here.
SettingsStore::~SettingsStore() = default;

namespace {

using nlohmann::json;

// Reads the file's entries one by one, so that a bad entry costs only itself and a
// file cut short keeps the entries before the cut. Each complete top-level entry
// goes to onEntry as it ends: its object, or null when it is not a flat object.
class EntryReader : public nlohmann::json_sax<json> {
 public:
  using OnEntry = std::function<void(const std::string& key, const json* entry)>;
  explicit EntryReader(OnEntry onEntry) : onEntry_(std::move(onEntry)) {}

  // Empty when the whole file read as an object.
  std::string fault;

  bool null() override { return Scalar(nullptr); }
  bool boolean(bool v) override { return Scalar(v); }
  bool number_integer(number_integer_t v) override { return Scalar(v); }
  bool number_unsigned(number_unsigned_t v) override { return Scalar(v); }
  bool number_float(number_float_t v, const string_t&) override { return Scalar(v); }
  bool string(string_t& v) override { return Scalar(v); }
  bool binary(binary_t&) override { return Scalar(nullptr); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& k) override {
    // Depth 1 is inside the root object, depth 2 inside an entry. For {"volume": {"t": "f", "v":
    // 0.5}}, "volume" goes to key_ at depth 1, then "t" and "v" in turn to field_ at depth 2.
    if (depth_ == 1) key_ = k;
    if (depth_ == 2) field_ = k;
    return true;
  }
  // Returning false ends the parse. Entries already passed on stay, while one still open is not
  // delivered.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    fault = e.what();
    return false;
  }

 private:
  bool Scalar(json v) {
    if (depth_ == 0) return RootIsNoObject();
    if (depth_ == 1) onEntry_(key_, nullptr);
    else if (depth_ == 2 && flat_) entry_[field_] = std::move(v);
    return true;
  }
  bool Open(bool object) {
    if (depth_ == 0 && !object) return RootIsNoObject();
    if (depth_ == 1) {
      entry_ = json::object();
      flat_ = object;
    } else if (depth_ >= 2) {
      // Nesting inside an entry spoils it: Close then reports null instead of the half-filled
      // object.
      flat_ = false;
    }
    ++depth_;
    return true;
  }
  bool Close() {
    if (--depth_ == 1) onEntry_(key_, flat_ ? &entry_ : nullptr);
    return true;
  }
  bool RootIsNoObject() {
    fault = "the file is not a JSON object";
    return false;
  }

  OnEntry onEntry_;
  int depth_ = 0;
  bool flat_ = true;
  std::string key_, field_;
  json entry_;
};

// The entry's value, or why it cannot be read.
std::variant<SettingsValue, std::string> ReadEntry(const json* entry) {
  if (!entry || !entry->contains("t") || !entry->contains("v")) return std::string("not a {\"t\", \"v\"} entry");
  const json& t = (*entry)["t"];
  const json& v = (*entry)["v"];
  const std::string kind = t.is_string() ? t.get<std::string>() : std::string();
  if (kind == "i") {
    if (!v.is_number_integer()) return std::string("the value of an int entry is not an integer");
    // Unsigned values are compared as unsigned. 18446744073709551615 read as a signed 64-bit
    // number would be -1 and pass; here it exceeds 2147483647 and is refused.
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                                             : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                   v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return "the value " + v.dump() + " is out of the int range";
    return SettingsValue(static_cast<int>(v.get<std::int64_t>()));
  }
  if (kind == "f") {
    // Whole numbers count too, so 1 reads as 1.0. The range is checked on the double, because
    // converting one too large for a float is undefined.
    if (!v.is_number()) return std::string("the value of a float entry is not a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      return "the value " + v.dump() + " is out of the float range";
    return SettingsValue(static_cast<float>(d));
  }
  if (kind == "s") {
    if (!v.is_string()) return std::string("the value of a string entry is not a string");
    return SettingsValue(v.get<std::string>());
  }
  return "unknown kind " + t.dump();
}

}  // namespace

void SettingsStore::Load() {
  if (path_.empty()) return;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  if (!in.good() && !in.eof()) {
    SetAside("it could not be read", 0);
    return;
  }
  const std::string text = ss.str();
  SettingsSnapshot loaded;
  EntryReader reader([&](const std::string& key, const json* entry) {
    auto value = ReadEntry(entry);
    if (auto* reason = std::get_if<std::string>(&value)) {
      // When a key appears twice the later entry decides, so a bad later one also removes the good
      // earlier one.
      loaded.erase(key);
      Log::Warning("Setting {0} dropped: {1}.", key, *reason);
    } else {
      loaded[key] = std::get<SettingsValue>(std::move(value));
    }
  });
  json::sax_parse(text, &reader);
  // An empty file also arrives here, as a parse error with 0 entries kept.
  if (!reader.fault.empty()) SetAside(reader.fault, loaded.size());
  values_ = std::move(loaded);
}

void SettingsStore::SetAside(const std::string& fault, size_t kept) {
  // The damaged file is kept beside the new one, so the next save cannot erase it.
  const fs::path file(path_);
  const std::optional<std::string> moved =
      MoveAsideStamped(path_, file.has_parent_path() ? file.parent_path().string() : std::string("."));
  Log::Warning("Settings file {0} is damaged ({1}); {2} entries kept, the file moved to {3}.", path_, fault, kept,
               moved.value_or("nowhere (the move failed)"));
  // The kept entries have no file of their own any more.
  dirty_ = moved.has_value();
}

void SettingsStore::WarnKind(const std::string& key, const char* asked) const {
  // insert tells whether the key is new. Nothing empties the set, so a key warns once in the
  // store's lifetime, even if its value changes later.
  if (!kindWarned_.insert(key).second) return;
  Log::Warning("Setting {0} is stored as another kind than {1}; the default is used.", key, asked);
}

int SettingsStore::GetInt(const std::string& key, int d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  WarnKind(key, "int");
  return d;
}

float SettingsStore::GetFloat(const std::string& key, float d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  WarnKind(key, "float");
  return d;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  WarnKind(key, "string");
  return d;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  // Assigning replaces the kind along with the value, so a key that held a string holds an int
  // from here on.
  values_[key] = value;
  dirty_ = true;
}
void SettingsStore::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}
bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }
void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}
void SettingsStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

void SettingsStore::Save() {
  if (stopped_ || !dirty()) return;
  // Cleared before the outcome is known. A failed write makes dirty() true again through Failed(),
  // so the next Save submits all the values once more.
  dirty_ = false;
  if (writer_) writer_->Submit(values_);
}

bool SettingsStore::Flush() {
  Save();
  // After StopWriting nothing new is submitted, but a snapshot handed over earlier is still waited
  // for.
  const bool ok = writer_ ? writer_->Wait() : true;
  // The writer thread posts its error before it reports itself idle, so after the wait the message
  // is there to deliver.
  Log::DeliverPosted();
  return ok;
}

bool SettingsStore::dirty() const { return dirty_ || (writer_ && writer_->Failed()); }

// Throws when no engine is running, and so do the static Settings calls that go through it.
SettingsStore& Settings::Store() {
  Engine* e = Engine::Current();
  if (!e) throw std::logic_error("no engine is running");
  return e->settings();
}

}  // namespace engine
