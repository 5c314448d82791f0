#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "framework/save/nrbf/NrbfWriter.h"
#include "save_test_support.h"
#include "tests/engine/TestSupport.h"

namespace zolt_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SaveManagerTest : public ::testing::Test {
 protected:
  fs::path SaveDir() const { return dir_.path() / "save"; }
  fs::path FileOf(const std::string& name) const { return SaveDir() / name; }
  std::vector<std::string> FilesInSaveDir() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(SaveDir(), ec)) names.push_back(e.path().filename().string());
    return names;
  }
  // A new run on the same data folder: the existence cache starts empty.
  void Restart() {
    SaveManager::WaitForPendingWrites();
    SaveManager::Initialize();
  }

  TempDir dir_;
  SaveFixture fixture_{dir_.path()};
};

TEST_F(SaveManagerTest, FileNameIsBase64OfSha256WithoutSlashes) {
  struct Case {
    const char* key;
    const char* file;
  };
  const Case cases[] = {
      {"currency_manager", "tGWgH3Bk7aYaAUJVxOsijSN2CTjo3th3fSVJnNQRPg="},
      {"inventory_stocks", "qG3SgjpuFO8hWkXsvFpGp3cEAZZ85uqG5mOjkfyCak="},
      {"key36", "SOACDYk9YAyWb0HySR7zgOXrzg5mYoQ1KhcSgSIM="},
      {"example", "UNhY4JhezH9gQYqvDMWrWH9CwlcKiECVqejMrND2VFw="},
  };
  for (const Case& c : cases) {
    TestSaveable s(c.key, SaveDict{{"v", 1}});
    SaveManager::Save(s);
  }
  SaveManager::WaitForPendingWrites();
  auto files = FilesInSaveDir();
  EXPECT_EQ(files.size(), std::size(cases)) << "no temporary file is left behind";
  for (const Case& c : cases) EXPECT_TRUE(fs::exists(FileOf(c.file))) << c.key;
}

TEST_F(SaveManagerTest, SecondSaveWinsEvenWhenShorter) {
  SaveDict big;
  for (int i = 0; i < 50; ++i) big.Set("entry" + std::to_string(i), std::string(40, 'x'));
  TestSaveable s("k", big);
  SaveManager::Save(s);
  s.data = SaveDict{{"v", 2}};
  SaveManager::Save(s);
  Restart();
  TestSaveable loaded("k");
  ASSERT_TRUE(SaveManager::Load(loaded));
  ASSERT_EQ(loaded.loads.size(), 1u);
  EXPECT_EQ(*loaded.loads[0], (SaveDict{{"v", 2}}));
}

TEST_F(SaveManagerTest, WritesOfOneKeyLandInCallOrder) {
  // Every write is kept (no merging): the recorded encodes follow the calls.
  struct Recorder : ISaveCodec {
    mutable std::mutex m;
    mutable std::vector<int> seen;
    Korvi::Save::Nrbf::Result<std::vector<std::uint8_t>> Encode(const SaveDict& root) const override {
      std::lock_guard lock(m);
      seen.push_back(*root.GetInt32("v"));
      return ISaveCodec::Default()->Encode(root);
    }
    Korvi::Save::Nrbf::Result<SaveValue> Decode(std::span<const std::uint8_t> b) const override {
      return ISaveCodec::Default()->Decode(b);
    }
  };
  auto recorder = std::make_shared<Recorder>();
  SaveManager::SetCodec(recorder);
  TestSaveable s("ordered");
  for (int i = 0; i < 40; ++i) {
    s.data = SaveDict{{"v", i}};
    SaveManager::Save(s);
  }
  SaveManager::WaitForPendingWrites();
  std::vector<int> expected(40);
  for (int i = 0; i < 40; ++i) expected[i] = i;
  EXPECT_EQ(recorder->seen, expected);
  Restart();
  TestSaveable loaded("ordered");
  ASSERT_TRUE(SaveManager::Load(loaded));
  EXPECT_EQ(loaded.loads[0]->GetInt32("v"), 39);
}

TEST_F(SaveManagerTest, StaleBytesAfterTheStreamAreIgnored) {
  // Files written by the old in-place writer carry the tail of a longer stream.
  SaveDict longer;
  for (int i = 0; i < 20; ++i) longer.Set("n" + std::to_string(i), i);
  auto bytes = Encode(SaveDict{{"v", 5}});
  auto tail = Encode(longer);
  bytes.insert(bytes.end(), tail.begin() + static_cast<long>(bytes.size()), tail.end());
  WriteBytes(FileOf("UNhY4JhezH9gQYqvDMWrWH9CwlcKiECVqejMrND2VFw="), bytes);
  TestSaveable s("example");
  ASSERT_TRUE(SaveManager::Load(s));
  EXPECT_EQ(*s.loads[0], (SaveDict{{"v", 5}}));
}

TEST_F(SaveManagerTest, NestedLoadOrderAndChildRules) {
  // Saved shape: parent {"own", "a": {...}, "b": 7}; "c" absent.
  SaveDict stored{{"own", 1}, {"a", SaveDict{{"x", 2}}}, {"b", 7}};
  std::vector<std::string> order;
  TestNested parent("parent", SaveDict{{"own", 1}});
  TestSaveable a("a", SaveDict{{"x", 2}}), c("c");
  TestNested b("b");
  TestSaveable grandchild("g");
  b.children = {&grandchild};
  parent.children = {&a, &b, &c};
  for (TestSaveable* t : {static_cast<TestSaveable*>(&parent), &a, static_cast<TestSaveable*>(&b), &c, &grandchild})
    t->log = &order;
  // Write the stored form directly: "b" holds a plain number, "c" is missing.
  TestSaveable writer("parent", stored);
  SaveManager::Save(writer);
  SaveManager::WaitForPendingWrites();

  ASSERT_TRUE(SaveManager::Load(parent));
  EXPECT_EQ(order, (std::vector<std::string>{"parent", "a", "b"}));
  EXPECT_EQ(*parent.loads[0], stored) << "the parent sees the whole dictionary";
  EXPECT_EQ(*a.loads[0], (SaveDict{{"x", 2}}));
  ASSERT_EQ(b.loads.size(), 1u);
  EXPECT_FALSE(b.loads[0].has_value()) << "a non-dictionary child gets null";
  EXPECT_TRUE(c.loads.empty());
  EXPECT_TRUE(grandchild.loads.empty());
}

TEST_F(SaveManagerTest, NestedSaveStoresChildrenUnderTheirKeys) {
  TestNested parent("p", SaveDict{{"own", 1}});
  TestSaveable a("a", SaveDict{{"x", 2}});
  TestNested b("b", SaveDict{{"y", 3}});
  TestSaveable g("g", SaveDict{{"z", 4}});
  b.children = {&g};
  parent.children = {&a, &b};
  SaveManager::Save(parent);
  Restart();
  TestSaveable flat("p");
  ASSERT_TRUE(SaveManager::Load(flat));
  SaveDict expected{{"own", 1}, {"a", SaveDict{{"x", 2}}}, {"b", SaveDict{{"y", 3}, {"g", SaveDict{{"z", 4}}}}}};
  EXPECT_EQ(*flat.loads[0], expected);
}

TEST_F(SaveManagerTest, EmptyDictionaryLoadsTrue) {
  TestSaveable s("empty");
  SaveManager::Save(s);
  Restart();
  ASSERT_TRUE(SaveManager::Load(s));
  ASSERT_EQ(s.loads.size(), 1u);
  EXPECT_TRUE(s.loads[0].has_value());
  EXPECT_TRUE(s.loads[0]->empty());
}

TEST_F(SaveManagerTest, MissingFileWarnsAndLeavesObjectAlone) {
  LogCapture log;
  TestSaveable s("nothing_here");
  EXPECT_FALSE(SaveManager::Load(s));
  EXPECT_TRUE(s.loads.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Loading nothing_here failed. No save file exists!"));
}

TEST_F(SaveManagerTest, VanishedFileLoadsFalseSilently) {
  TestSaveable s("example", SaveDict{{"v", 1}});
  SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  LogCapture log;
  // Vanished after the cache learned of it.
  fs::remove(FileOf("UNhY4JhezH9gQYqvDMWrWH9CwlcKiECVqejMrND2VFw="));
  TestSaveable target("example");
  EXPECT_FALSE(SaveManager::Load(target));
  EXPECT_TRUE(target.loads.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

// A record that rejects what it is handed, as the inventory does with a key that
// is no item id.
struct RefusingSaveable : TestSaveable {
  using TestSaveable::TestSaveable;
  void Load(const SaveDict* saveData) override {
    if (saveData && saveData->Contains("bad")) throw InvalidCastException("\"bad\" is not an item id");
    TestSaveable::Load(saveData);
  }
};

// Whatever makes a file unusable, it is moved into save/damaged/ under its own name
// and the time, with one warning naming the key and the reason; the record starts
// from its default and its next save writes a new file beside the kept one.
TEST_F(SaveManagerTest, DamagedFileIsMovedAsideNeverOverwritten) {
  const std::string name = "UNhY4JhezH9gQYqvDMWrWH9CwlcKiECVqejMrND2VFw=";  // "example"
  const auto good = Encode(SaveDict{{"v", 1}, {"w", 2}});
  Korvi::Save::SaveList list;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
       "stream is damaged"},
      {"random bytes", {0x13, 0x77, 0xfe, 0x00, 0x41, 0x9c, 0x02, 0xee}, "stream is damaged"},
      {"zero length", {}, "empty"},
      {"root not a dictionary", Korvi::Save::Nrbf::NrbfWriter::Encode(SaveValue(list)).value(), "root"},
      {"another record's file", Encode(SaveDict{{"coin", 1010}, {"s_coin", 3}}), "another record"},
      {"data the record refuses", Encode(SaveDict{{"v", 1}, {"bad", 1}}), "not an item id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(SaveDir());
    Restart();
    WriteBytes(FileOf(name), c.bytes);
    LogCapture log;
    RefusingSaveable s("example", SaveDict{{"v", 0}, {"w", 0}});
    EXPECT_FALSE(SaveManager::Load(s));
    EXPECT_TRUE(s.loads.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "example"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, c.reason));
    EXPECT_FALSE(fs::exists(FileOf(name)));
    EXPECT_FALSE(SaveManager::HaveSaveFile("example"));

    std::vector<fs::path> aside;
    for (auto& e : fs::directory_iterator(SaveDir() / "damaged")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    const std::string kept = aside[0].filename().string();
    EXPECT_EQ(kept.substr(0, name.size() + 1), name + ".");
    EXPECT_TRUE(testsupport::IsUtcStamp(kept.substr(name.size() + 1))) << kept;
    EXPECT_EQ(ReadBytes(aside[0]), c.bytes);

    s.data = SaveDict{{"v", 5}, {"w", 0}};
    SaveManager::Save(s);
    Restart();
    RefusingSaveable after("example", SaveDict{{"v", 0}});
    ASSERT_TRUE(SaveManager::Load(after));
    EXPECT_EQ(after.loads[0]->GetInt32("v"), 5);
    EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
  }
}

// The same file damaged twice within a second keeps both copies.
TEST_F(SaveManagerTest, SecondDamageOfAFileKeepsTheFirstCopy) {
  const std::string name = "UNhY4JhezH9gQYqvDMWrWH9CwlcKiECVqejMrND2VFw=";
  for (std::uint8_t b : {std::uint8_t{1}, std::uint8_t{2}}) {
    Restart();
    WriteBytes(FileOf(name), {b, b, b});
    TestSaveable s("example");
    EXPECT_FALSE(SaveManager::Load(s));
  }
  // First bytes, not whole vectors, in the set: GCC 12 at -O3 warns wrongly on
  // ordering byte vectors.
  std::multiset<int> kept;
  for (auto& e : fs::directory_iterator(SaveDir() / "damaged")) {
    const auto bytes = ReadBytes(e.path());
    EXPECT_EQ(bytes.size(), 3u);
    if (!bytes.empty()) kept.insert(bytes.front());
  }
  EXPECT_EQ(kept, (std::multiset<int>{1, 2}));
}

TEST_F(SaveManagerTest, ExistenceCacheRules) {
  EXPECT_FALSE(SaveManager::HaveSaveFile("k"));
  // Learned once: a file appearing behind the store's back is not seen this run.
  WriteBytes(FileOf("glTDKakoUPbVOd03b0gW7idkUX2l4CNVFK9DMWRIDXo="), Encode(SaveDict{}));
  EXPECT_FALSE(SaveManager::HaveSaveFile("k"));

  auto gate = std::make_shared<GateCodec>();
  SaveManager::SetCodec(gate);
  TestSaveable s("k");
  SaveManager::Save(s);
  EXPECT_TRUE(SaveManager::HaveSaveFile(s)) << "true before the write has finished";
  gate->Open();
  SaveManager::WaitForPendingWrites();

  SaveManager::DeleteSaveFile(s);
  EXPECT_FALSE(SaveManager::HaveSaveFile("k"));
  EXPECT_FALSE(fs::exists(FileOf("glTDKakoUPbVOd03b0gW7idkUX2l4CNVFK9DMWRIDXo=")));
}

TEST_F(SaveManagerTest, DeleteAllClearsCacheAndFolder) {
  TestSaveable s("k", SaveDict{{"v", 1}});
  SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  SaveManager::DeleteAllSaveFiles();
  EXPECT_FALSE(fs::exists(SaveDir()));
  // Files set aside as damaged are the player's and survive.
  WriteBytes(SaveDir() / "damaged" / "x.20261230T000000Z", {1});
  SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  SaveManager::DeleteAllSaveFiles();
  EXPECT_EQ(FilesInSaveDir(), std::vector<std::string>{"damaged"});
  EXPECT_TRUE(fs::exists(SaveDir() / "damaged" / "x.20261230T000000Z"));
  fs::remove_all(SaveDir());
  // Recreated behind the store's back: the cleared cache asks the file system again.
  WriteBytes(FileOf("glTDKakoUPbVOd03b0gW7idkUX2l4CNVFK9DMWRIDXo="), Encode(SaveDict{}));
  EXPECT_TRUE(SaveManager::HaveSaveFile("k"));
  fs::remove_all(SaveDir());
  SaveManager::DeleteAllSaveFiles();
  EXPECT_FALSE(SaveManager::HaveSaveFile("k"));
  SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  EXPECT_TRUE(fs::exists(FileOf("glTDKakoUPbVOd03b0gW7idkUX2l4CNVFK9DMWRIDXo=")));
}

TEST_F(SaveManagerTest, DuplicateChildKeyFailsAndLeavesFileUnchanged) {
  TestNested parent("p", SaveDict{{"v", 1}});
  SaveManager::Save(parent);
  SaveManager::WaitForPendingWrites();
  std::vector<std::uint8_t> original;
  for (auto& e : fs::directory_iterator(SaveDir())) original = ReadBytes(e.path());

  TestSaveable child("c", SaveDict{{"x", 1}}), second("c");
  parent.data = SaveDict{{"v", 2}, {"c", 0}};
  parent.children = {&child};
  try {
    SaveManager::Save(parent);
    FAIL() << "expected SerializationException";
  } catch (const SerializationException& e) {
    EXPECT_STREQ(e.what(), "Child saveable key duplicated with parent's key");
  }
  // Two children on one key fail the same way.
  parent.data = SaveDict{{"v", 3}};
  parent.children = {&child, &second};
  EXPECT_THROW(SaveManager::Save(parent), SerializationException);
  SaveManager::WaitForPendingWrites();
  std::vector<std::uint8_t> after;
  for (auto& e : fs::directory_iterator(SaveDir())) after = ReadBytes(e.path());
  EXPECT_EQ(after, original);
  EXPECT_TRUE(SaveManager::HaveSaveFile("p"));
}

// A load while the key's writes are still queued answers from memory with the
// newest data, without waiting for the disk.
TEST_F(SaveManagerTest, LoadWhileWritesPendingSeesNewestData) {
  auto gate = std::make_shared<GateCodec>();
  SaveManager::SetCodec(gate);
  TestSaveable s("busy", SaveDict{{"v", 1}});
  SaveManager::Save(s);
  gate->WaitEntered(1);  // the first write is running
  s.data = SaveDict{{"v", 2}};
  SaveManager::Save(s);

  LogCapture log;
  TestSaveable reader("busy");
  ASSERT_TRUE(SaveManager::Load(reader));
  EXPECT_EQ(*reader.loads[0], (SaveDict{{"v", 2}}));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

  gate->Open();
  Restart();
  TestSaveable fromDisk("busy");
  ASSERT_TRUE(SaveManager::Load(fromDisk));
  EXPECT_EQ(*fromDisk.loads[0], (SaveDict{{"v", 2}}));
}

// A delete drops queued writes, and the write already running cannot bring the
// file back afterwards.
TEST_F(SaveManagerTest, DeleteDuringRunningWriteKeepsTheKeyDeleted) {
  auto gate = std::make_shared<GateCodec>();
  SaveManager::SetCodec(gate);
  TestSaveable s("env_normal0", SaveDict{{"v", 1}});
  SaveManager::Save(s);
  gate->WaitEntered(1);
  s.data = SaveDict{{"v", 2}};
  SaveManager::Save(s);  // queued
  SaveManager::DeleteSaveFile(s);
  gate->Open();
  SaveManager::WaitForPendingWrites();
  EXPECT_TRUE(FilesInSaveDir().empty());
  Restart();
  EXPECT_FALSE(SaveManager::HaveSaveFile("env_normal0"));
}

TEST_F(SaveManagerTest, SaveAfterDeleteDuringRunningWriteIsKept) {
  auto gate = std::make_shared<GateCodec>();
  SaveManager::SetCodec(gate);
  TestSaveable s("k", SaveDict{{"v", 1}});
  SaveManager::Save(s);
  gate->WaitEntered(1);
  SaveManager::DeleteSaveFile(s);
  s.data = SaveDict{{"v", 3}};
  SaveManager::Save(s);
  TestSaveable reader("k");
  ASSERT_TRUE(SaveManager::Load(reader));
  EXPECT_EQ(*reader.loads[0], (SaveDict{{"v", 3}}));
  gate->Open();
  Restart();
  TestSaveable fromDisk("k");
  ASSERT_TRUE(SaveManager::Load(fromDisk));
  EXPECT_EQ(*fromDisk.loads[0], (SaveDict{{"v", 3}}));
}

TEST_F(SaveManagerTest, DeleteAllDuringRunningWriteLeavesNothing) {
  auto gate = std::make_shared<GateCodec>();
  SaveManager::SetCodec(gate);
  TestSaveable s("k", SaveDict{{"v", 1}});
  SaveManager::Save(s);
  gate->WaitEntered(1);
  SaveManager::DeleteAllSaveFiles();
  gate->Open();
  SaveManager::WaitForPendingWrites();
  EXPECT_TRUE(FilesInSaveDir().empty());
}

// The file is replaced whole: a crash before the rename leaves the old save, and
// a failed write leaves it too.
TEST_F(SaveManagerTest, FailedWriteKeepsPreviousSaveWhole) {
  const std::string name = "glTDKakoUPbVOd03b0gW7idkUX2l4CNVFK9DMWRIDXo=";
  TestSaveable s("k", SaveDict{{"v", 1}});
  SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  const auto good = ReadBytes(FileOf(name));

  // A half-written temporary from an interrupted run does not disturb reading,
  // and the next start removes it.
  WriteBytes(FileOf(name + ".tmp"), {0x00, 0x01, 0x02});
  TestSaveable reader("k");
  ASSERT_TRUE(SaveManager::Load(reader));
  EXPECT_EQ(*reader.loads[0], (SaveDict{{"v", 1}}));
  Restart();
  EXPECT_EQ(FilesInSaveDir(), std::vector<std::string>{name});

  // The temporary cannot be created (as on a full disk): an error, the old file
  // stays whole, and a load answers from the data that missed the disk.
  fs::create_directory(FileOf(name + ".tmp"));
  LogCapture log;
  s.data = SaveDict{{"v", 2}};
  SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Save file not saved because of IOException! k:"));
  EXPECT_EQ(ReadBytes(FileOf(name)), good);
  TestSaveable pending("k");
  ASSERT_TRUE(SaveManager::Load(pending));
  EXPECT_EQ(*pending.loads[0], (SaveDict{{"v", 2}}));

  // Failing again at the next save of any key keeps it waiting...
  TestSaveable other("other", SaveDict{{"o", 1}});
  SaveManager::Save(other);
  SaveManager::WaitForPendingWrites();
  EXPECT_EQ(ReadBytes(FileOf(name)), good);
  // ...until the disk has room: then the next save point writes it.
  fs::remove(FileOf(name + ".tmp"));
  SaveManager::Save(other);
  Restart();
  TestSaveable after("k");
  ASSERT_TRUE(SaveManager::Load(after));
  EXPECT_EQ(*after.loads[0], (SaveDict{{"v", 2}}));

  // A newer save of the key replaces the failed one; a delete drops it.
  fs::create_directory(FileOf(name + ".tmp"));
  s.data = SaveDict{{"v", 3}};
  SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  SaveManager::DeleteSaveFile(s);
  fs::remove(FileOf(name + ".tmp"));
  SaveManager::Save(other);
  Restart();
  EXPECT_FALSE(SaveManager::HaveSaveFile("k"));
}

TEST_F(SaveManagerTest, EncodeFailureIsLoggedAsErrorAndQueueMovesOn) {
  struct FailFirst : ISaveCodec {
    mutable std::atomic<int> calls{0};
    Korvi::Save::Nrbf::Result<std::vector<std::uint8_t>> Encode(const SaveDict& root) const override {
      if (calls++ == 0) return Korvi::Save::Nrbf::Error{"value cannot be serialized"};
      return ISaveCodec::Default()->Encode(root);
    }
    Korvi::Save::Nrbf::Result<SaveValue> Decode(std::span<const std::uint8_t> b) const override {
      return ISaveCodec::Default()->Decode(b);
    }
  };
  SaveManager::SetCodec(std::make_shared<FailFirst>());
  LogCapture log;
  TestSaveable s("k", SaveDict{{"v", 1}});
  SaveManager::Save(s);
  s.data = SaveDict{{"v", 2}};
  SaveManager::Save(s);
  Restart();
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "value cannot be serialized"));
  TestSaveable after("k");
  ASSERT_TRUE(SaveManager::Load(after));
  EXPECT_EQ(*after.loads[0], (SaveDict{{"v", 2}}));
}

}  // namespace
}  // namespace zolt_test
