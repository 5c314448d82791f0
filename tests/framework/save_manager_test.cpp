#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "framework/save/nrbf/NrbfWriter.h"
#include "save_test_support.h"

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

TEST_F(SaveManagerTest, VanishedOrDamagedFileLoadsFalseSilently) {
  TestSaveable s("example", SaveDict{{"v", 1}});
  SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  const fs::path file = FileOf("UNhY4JhezH9gQYqvDMWrWH9CwlcKiECVqejMrND2VFw=");

  LogCapture log;
  // Damaged: a prefix of a valid stream, then garbage.
  auto bytes = ReadBytes(file);
  bytes.resize(bytes.size() / 2);
  bytes.push_back(0xEE);
  WriteBytes(file, bytes);
  TestSaveable target("example");
  EXPECT_FALSE(SaveManager::Load(target));
  // Vanished after the cache learned of it.
  fs::remove(file);
  EXPECT_FALSE(SaveManager::Load(target));
  EXPECT_TRUE(target.loads.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(SaveManagerTest, RootThatIsNotADictionaryReachesTheCaller) {
  Korvi::Save::SaveList list;
  auto bytes = Korvi::Save::Nrbf::NrbfWriter::Encode(SaveValue(list));
  ASSERT_TRUE(bytes.ok()) << bytes.error().message;
  WriteBytes(FileOf("UNhY4JhezH9gQYqvDMWrWH9CwlcKiECVqejMrND2VFw="), bytes.value());
  TestSaveable s("example");
  EXPECT_THROW(SaveManager::Load(s), InvalidCastException);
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

  // A half-written temporary from an interrupted run does not disturb reading.
  WriteBytes(FileOf(name + ".tmp"), {0x00, 0x01, 0x02});
  TestSaveable reader("k");
  ASSERT_TRUE(SaveManager::Load(reader));
  EXPECT_EQ(*reader.loads[0], (SaveDict{{"v", 1}}));

  // The temporary cannot be created: the write fails with the warning.
  fs::remove(FileOf(name + ".tmp"));
  fs::create_directory(FileOf(name + ".tmp"));
  LogCapture log;
  s.data = SaveDict{{"v", 2}};
  SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save file not saved because of IOException!"));
  EXPECT_EQ(ReadBytes(FileOf(name)), good);

  // Later saves of the key still happen.
  fs::remove(FileOf(name + ".tmp"));
  s.data = SaveDict{{"v", 3}};
  SaveManager::Save(s);
  Restart();
  TestSaveable after("k");
  ASSERT_TRUE(SaveManager::Load(after));
  EXPECT_EQ(*after.loads[0], (SaveDict{{"v", 3}}));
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
