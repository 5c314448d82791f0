/*
 * Exercises JSON content loading, sprite size reading and the reference-counted asset handles. The
 * ContentFiles tests write small files into a temporary directory that serves as the content root
 * while the test runs, though messages still name them under "content/". The Addressables tests
 * each build a headless backend, register loaders under their own keys and look at counts, loader
 * runs and handle status. Time passes there only through Step, so a load with latency can be
 * caught half way.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentLoader.h"
#include "engine/assets/SpriteAssets.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The directory is a member, so it outlives TearDown: the root is reset before the files are
// removed.
class ContentFiles : public ::testing::Test {
 protected:
  void SetUp() override { ContentLoader::SetRoot(dir.path()); }
  void TearDown() override { ContentLoader::SetRoot(""); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a test loads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir.path() + "/" + name) << text; }
  testsupport::TempDir dir;
};

// Turns a thrown ContentError into its text so that cases can be compared as strings. Another
// exception type passes through and fails the test, and a call that does not throw shows up as a
// mismatch against "(no error)".
std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const ContentError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST_F(ContentFiles, ErrorsNameTheFileAndTheField) {
  Write("shapes.json", R"({"shapes": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": "four", "w": 1.5, "on": 1}],
                          "colour": "#12345", "name": 7})");
  ContentNode doc = ContentLoader::LoadJson("shapes.json");
  EXPECT_EQ(doc["shapes"][0]["id"].AsInt(), 1);
  // The path in a message is built from the steps taken: doc["shapes"][3]["id"] reads as
  // shapes[3].id. A missing element fails at the lookup itself, while a wrong type fails only at
  // the As call.
  struct Case {
    std::function<void()> read;
    std::string message;
  } cases[] = {
      {[&] { doc["shapes"][3]["id"].AsInt(); }, "content/shapes.json: shapes[3].id: expected an integer"},
      {[&] { doc["shapes"][3]["w"].AsInt(); }, "content/shapes.json: shapes[3].w: expected an integer"},
      {[&] { doc["shapes"][3]["on"].AsBool(); }, "content/shapes.json: shapes[3].on: expected true or false"},
      {[&] { doc["shapes"][9]; }, "content/shapes.json: shapes[9]: missing"},
      {[&] { doc["shapes"][1]["size"]; }, "content/shapes.json: shapes[1].size: missing"},
      {[&] { doc["name"].AsString(); }, "content/shapes.json: name: expected a string"},
      {[&] { doc["colour"].AsColor(); }, "content/shapes.json: colour: expected a colour \"#RRGGBB\""},
      {[&] { doc["name"][0]; }, "content/shapes.json: name: expected an array"},
      {[&] { doc["shapes"]["id"]; }, "content/shapes.json: shapes: expected an object"},
  };
  for (auto& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST_F(ContentFiles, BadOrMissingFilesFailWithTheirNameNotACrash) {
  // The stray bracket sits after two spaces, "b", a colon and a space, which makes it column 8 of
  // the third line.
  Write("bad.json", "{\n  \"a\": 1,\n  \"b\": ]\n}");
  EXPECT_EQ(ErrorOf([] { ContentLoader::LoadJson("bad.json"); }),
            "content/bad.json: invalid JSON at line 3, column 8");
  EXPECT_EQ(ErrorOf([] { ContentLoader::LoadJson("none.json"); }), "content/none.json: file not found");
  Write("empty.json", "");
  // Only the start of the message is compared, since the position reported for an empty file is
  // not part of the rule.
  EXPECT_NE(ErrorOf([] { ContentLoader::LoadJson("empty.json"); }).find("content/empty.json: invalid JSON"),
            std::string::npos);
}

TEST_F(ContentFiles, OptionalFieldsFallBackOnlyWhenAbsent) {
  Write("t.json", R"({"n": 3, "f": 2.0, "big": 3000000000})");
  ContentNode doc = ContentLoader::LoadJson("t.json");
  EXPECT_EQ(doc.GetInt("missing", 9), 9);
  EXPECT_EQ(doc.GetInt("n", 9), 3);
  EXPECT_EQ(doc["f"].AsInt(), 2);  // 2.0 is a whole number
  // The field is present with the wrong type, so the fallback must not hide the mistake.
  EXPECT_EQ(ErrorOf([&] { doc.GetString("n", "x"); }), "content/t.json: n: expected a string");
  // 3000000000 exceeds 2147483647, the largest 32-bit int, and has to be refused rather than
  // wrapped.
  EXPECT_EQ(ErrorOf([&] { doc["big"].AsInt(); }), "content/t.json: big: integer out of range");
}

TEST_F(ContentFiles, PngSizeIsKnownWithoutADecoder) {
  // A minimal PNG header: signature and IHDR of 3 x 2.
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                    std::string("\0\0\0\x03\0\0\0\x02\x08\x06\0\0\0", 13);
  // The explicit lengths keep the zero bytes that would otherwise end the literals. The file stops
  // after the IHDR fields, with no checksum or pixel data, so the size must come from the header
  // alone.
  Write("tiny.png", png);
  Write("fake.png", "not an image at all, certainly not");
  // Drops cached sprites so that the loads below really read these files.
  SpriteAssets::ClearCache();
  auto s = SpriteAssets::Load("tiny.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->pixelSize, Vec2(3, 2));
  LogCapture log;
  // Unlike JSON, a bad or absent image gives null and no exception.
  EXPECT_EQ(SpriteAssets::Load("fake.png"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "content/fake.png: not a PNG image"));
  EXPECT_EQ(SpriteAssets::Load("absent.png"), nullptr);
}

struct Skin {
  std::string name;
};

TEST(AssetsAddressables, CountsReferencesAndUnloadsAtZero) {
  HeadlessBackend b({"", 1, false});
  int unloaded = 0;
  Addressables::Register<Skin>("skin/a", [&] {
    // The custom deleter makes the moment of unloading visible by counting it.
    return std::shared_ptr<Skin>(new Skin{"a"}, [&](Skin* s) {
      ++unloaded;
      std::default_delete<Skin>()(s);
    });
  });
  auto h1 = Addressables::Load<Skin>("skin/a");
  auto h2 = Addressables::Load<Skin>("skin/a");
  ASSERT_TRUE(h1.IsDone());
  EXPECT_EQ(h1.Result()->name, "a");
  EXPECT_EQ(h1.Result(), h2.Result());
  EXPECT_EQ(Addressables::RefCount("skin/a"), 2);
  EXPECT_EQ(Addressables::LoaderRuns("skin/a"), 1);

  h1.Release();
  h1.Release();  // a handle counts once
  // A copy is the same claim as its original, not a new one. With h1 already released the copy has
  // nothing to give back, so the count goes from 2 to 1 and stays there.
  auto copy = h1;
  copy.Release();
  EXPECT_EQ(Addressables::RefCount("skin/a"), 1);
  EXPECT_TRUE(Addressables::IsLoaded("skin/a"));
  EXPECT_EQ(h1.Result(), nullptr);
  // The static form gives back a handle's reference too, and as the last one it runs the deleter
  // before returning.
  Addressables::Release(h2);
  EXPECT_EQ(Addressables::RefCount("skin/a"), 0);
  EXPECT_FALSE(Addressables::IsLoaded("skin/a"));
  EXPECT_EQ(unloaded, 1);

  auto again = Addressables::Load<Skin>("skin/a");  // a fresh load after the unload
  EXPECT_EQ(Addressables::LoaderRuns("skin/a"), 2);
  // Unloads while the counter captured by the deleter still exists.
  again.Release();
}

TEST(AssetsAddressables, LatencyCompletesOnTheClockAndReleaseBeforeItCancels) {
  HeadlessBackend b({"", 1, false});
  Addressables::Register<Skin>("skin/b", [] { return std::make_shared<Skin>(Skin{"b"}); });
  Addressables::SetLatencyMs(100);
  auto h = Addressables::Load<Skin>("skin/b");
  std::string seen;
  h.Completed([&](const AssetHandle<Skin>& done) { seen = done.Result()->name; });
  Skin* awaited = nullptr;
  // The handle and the output reference are parameters because those are kept in the coroutine
  // frame. Captures would live in the lambda object, which is gone after this statement while the
  // task still waits.
  [](AssetHandle<Skin> handle, Skin*& out) -> Task<> { out = co_await handle.Wait(); }(h, awaited).Forget();
  b.Step(50);
  EXPECT_FALSE(h.IsDone());
  // 50 + 60 = 110 ms, past the latency of 100.
  b.Step(60);
  ASSERT_TRUE(h.IsDone());
  EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(seen, "b");
  EXPECT_EQ(awaited, h.Result());
  h.Release();

  auto early = Addressables::Load<Skin>("skin/b");
  early.Release();
  b.Step(200);
  EXPECT_FALSE(Addressables::IsLoaded("skin/b"));
  EXPECT_EQ(Addressables::LoaderRuns("skin/b"), 1);  // the released load never ran
}

TEST(AssetsAddressables, UnknownKeysAndWrongTypesFailWithoutHarm) {
  HeadlessBackend b({"", 1, false});
  LogCapture log;
  auto none = Addressables::Load<Skin>("nothing");
  EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(none.Result(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Addressables: no asset registered under \"nothing\""));
  none.Release();

  Addressables::Register<Skin>("skin/c", [] { return std::make_shared<Skin>(Skin{"c"}); });
  auto ok = Addressables::Load<Skin>("skin/c");
  auto wrong = Addressables::Load<int>("skin/c");
  EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
  // Giving back the failed handle must not take away the reference held by ok, so the count stays
  // at 1.
  wrong.Release();
  EXPECT_EQ(Addressables::RefCount("skin/c"), 1);
  EXPECT_EQ(ok.Result()->name, "c");
}

}  // namespace
