/*
 * Checks the path of a downloaded bundle from bytes to assets: the SHA-256 digest, the shorter
 * hash derived from it, the bundle parser and the downloader with its on-disk cache. The
 * downloader tests share a fixture with a fresh data folder and a local bundle server whose
 * replies they change between requests. Wait pumps engine frames until a task ends and turns its
 * value or DownloadError into an Outcome. Hit counts on the server tell a cached answer from a
 * fetched one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ContentError.h"
#include "engine/util/Sha256.h"
#include "platform/download/AssetBundle.h"
#include "platform/download/BundleHash.h"
#include "platform/download/DownloadError.h"
#include "platform/download/Downloader.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/BundleServer.h"

using platform::AssetBundle;
using platform::BundleHash;
using platform::DownloadError;
using platform::Downloader;

namespace {

// A bundle is JSON text with an "assets" object that maps each path to its content; there are two
// here.
const std::string kBundle = R"({"assets": {"Assets/Data.asset": {"value": 7}, "Assets/Other.asset": [1, 2]}})";

TEST(Sha256, KnownDigests) {
  const auto empty = engine::Sha256("");
  EXPECT_EQ(engine::ToHex(empty.data(), empty.size()),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // The first 32 hex digits of this digest are the bundle hash expected for the same text in the
  // next test.
  const auto abc = engine::Sha256("abc");
  EXPECT_EQ(engine::ToHex(abc.data(), abc.size()),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Parse takes either letter case and ignores blanks and line ends around the text, but wants
// exactly 32 hex digits: 31, 33 or a "z" give no value.
TEST(BundleHashTest, TextFormsAndTheNameOfBytes) {
  struct Case {
    const char* text;
    bool ok;
  };
  for (const Case& c : {Case{"ba7816bf8f01cfea414140de5dae2223", true}, Case{"BA7816BF8F01CFEA414140DE5DAE2223\n", true},
                        Case{"  ba7816bf8f01cfea414140de5dae2223  ", true}, Case{"ba7816bf8f01cfea414140de5dae222", false},
                        Case{"ba7816bf8f01cfea414140de5dae22233", false}, Case{"zz7816bf8f01cfea414140de5dae2223", false},
                        Case{"", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BundleHash::Parse(c.text).has_value(), c.ok);
  }
  // The first 16 bytes of the SHA-256 of the bytes.
  EXPECT_EQ(BundleHash::Of("abc").ToString(), "ba7816bf8f01cfea414140de5dae2223");
  EXPECT_EQ(*BundleHash::Parse("BA7816BF8F01CFEA414140DE5DAE2223"), BundleHash::Of("abc"));
}

TEST(AssetBundleTest, AssetsLoadByPathUntilUnloaded) {
  auto bundle = AssetBundle::Parse(kBundle, "test bundle");
  EXPECT_TRUE(bundle->Contains("Assets/Data.asset"));
  EXPECT_FALSE(bundle->Contains("Assets/Missing.asset"));
  EXPECT_EQ(bundle->AssetPaths().size(), 2u);
  // Taken before the unload on purpose, since it is read again after it.
  const engine::ContentNode asset = bundle->LoadAsset("Assets/Data.asset");
  EXPECT_THROW(bundle->LoadAsset("Assets/Missing.asset"), engine::ContentError);
  bundle->Unload();
  EXPECT_FALSE(bundle->IsLoaded());
  EXPECT_FALSE(bundle->Contains("Assets/Data.asset"));
  EXPECT_THROW(bundle->LoadAsset("Assets/Data.asset"), engine::ContentError);
  // An asset taken before the unload stays readable.
  EXPECT_EQ(asset["value"].AsInt(), 7);
  // In turn: no JSON at all, a list at the top, "assets" as a list, and an object without
  // "assets".
  for (const char* bad : {"not json", "[]", R"({"assets": []})", R"({"other": {}})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(AssetBundle::Parse(bad, "bad bundle"), engine::ContentError);
  }
}

class DownloaderTest : public ::testing::Test {
 protected:
  // The default limit of 3000 ms is below the pump's 5000 ms, so a stuck request ends with its own
  // time-out error before the pump gives up on it.
  Downloader Make(long timeoutMs = 3000, bool allowFile = false) {
    return Downloader({cacheDir(), timeoutMs, allowFile});
  }
  std::string cacheDir() const { return run_.dir.path() + "/bundles"; }

  // The task's outcome: its value, or the error's text.
  template <typename T>
  struct Outcome {
    bool done = false;
    // Optional, so a failed task leaves it empty and T needs no default constructor. Tests look at
    // the error before they dereference it.
    std::optional<T> value;
    std::string error;
    bool timedOut = false;
  };
  template <typename T>
  Outcome<T> Wait(engine::Task<T> task) {
    Outcome<T> out;
    out.done = platformtest::PumpUntilDone(run_.backend, task);
    if (!out.done) return out;
    try {
      out.value.emplace(task.Result());
    } catch (const DownloadError& e) {
      out.error = e.what();
      out.timedOut = e.TimedOut();
    }
    return out;
  }

  platformtest::Run run_;
  // Declared after the run and so destroyed before it: the server goes first, then the engine.
  testsupport::BundleServer server_;
};

TEST_F(DownloaderTest, BundleIsCheckedAgainstItsHashThenCachedAndReused) {
  const BundleHash hash = BundleHash::Of(kBundle);
  server_.Serve("/b.bundle", kBundle);
  Downloader d = Make();
  // The server's Url already ends in a slash, so the file name is added without one.
  auto first = Wait(d.GetBundle(server_.Url() + "b.bundle", hash));
  ASSERT_TRUE(first.done);
  ASSERT_EQ(first.error, "");
  EXPECT_EQ((*first.value)->LoadAsset("Assets/Data.asset")["value"].AsInt(), 7);
  EXPECT_TRUE(std::filesystem::exists(d.CachePathOf(hash)));
  // While the hash is unchanged the cache answers, even with the server gone bad.
  server_.Serve("/b.bundle", "", 500);
  auto second = Wait(d.GetBundle(server_.Url() + "b.bundle", hash));
  ASSERT_TRUE(second.done);
  EXPECT_EQ(second.error, "");
  // Still one hit: the second call never reached the server, which would have answered 500.
  EXPECT_EQ(server_.Hits("/b.bundle"), 1);
  // A damaged cache file is fetched again.
  std::ofstream(d.CachePathOf(hash), std::ios::trunc) << "damaged";
  server_.Serve("/b.bundle", kBundle);
  auto third = Wait(d.GetBundle(server_.Url() + "b.bundle", hash));
  ASSERT_TRUE(third.done);
  EXPECT_EQ(third.error, "");
  // The hit count rises to 2 because the damaged file no longer matches the hash and a new request
  // was made.
  EXPECT_EQ(server_.Hits("/b.bundle"), 2);
}

TEST_F(DownloaderTest, FailuresAreErrorsAndNothingBadIsCached) {
  const BundleHash hash = BundleHash::Of(kBundle);
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* errorPart;
  };
  // The first two cases send the right bytes, so only the status can fail them. The third adds one
  // space, which is enough to change the hash.
  const Case cases[] = {
      {"server error", 500, kBundle, "status 500"},
      {"not found", 404, kBundle, "status 404"},
      {"other bytes", 200, kBundle + " ", "does not match its hash"},
  };
  Downloader d = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.Serve("/b.bundle", c.body, c.status);
    auto out = Wait(d.GetBundle(server_.Url() + "b.bundle", hash));
    ASSERT_TRUE(out.done);
    EXPECT_NE(out.error.find(c.errorPart), std::string::npos) << out.error;
    EXPECT_FALSE(std::filesystem::exists(d.CachePathOf(hash)));
  }
  // A bundle that matches a hash but holds no bundle is refused after the check.
  const std::string junk = "not a bundle";
  server_.Serve("/j.bundle", junk);
  // The hash is computed from the junk itself, so the hash check passes and the error has to come
  // from parsing.
  auto out = Wait(d.GetBundle(server_.Url() + "j.bundle", BundleHash::Of(junk)));
  ASSERT_TRUE(out.done);
  EXPECT_NE(out.error.find("invalid JSON"), std::string::npos) << out.error;
}

TEST_F(DownloaderTest, StalledRequestEndsAtItsTimeOutAndARetrySucceeds) {
  server_.Serve("/h.txt", "0123456789abcdef0123456789abcdef\n");
  server_.Stall("/h.txt");
  // A short limit of 200 ms keeps the stalled request from holding up the test.
  Downloader d = Make(200);
  auto stalled = Wait(d.GetText(server_.Url() + "h.txt"));
  ASSERT_TRUE(stalled.done);
  EXPECT_TRUE(stalled.timedOut) << stalled.error;
  // Without this the retry would stall as well.
  server_.Release("/h.txt");
  auto retry = Wait(d.GetText(server_.Url() + "h.txt"));
  ASSERT_TRUE(retry.done);
  EXPECT_EQ(retry.error, "");
  // The line end is still there: GetText returns the body untrimmed.
  EXPECT_EQ(*retry.value, "0123456789abcdef0123456789abcdef\n");
}

TEST_F(DownloaderTest, AddressesOutsideTheAllowedKindsAreRefused) {
  const std::string dir = run_.dir.path() + "/local";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/h.txt") << "hello";
  Downloader remoteOnly = Make();
  for (const std::string& url : {"file://" + dir + "/h.txt", std::string("http://example.com/h.txt"),
                                 std::string("ftp://127.0.0.1/h.txt")}) {
    SCOPED_TRACE(url);
    // MayFetch gives the verdict without a request, and GetText must agree with it through a
    // "refused" error.
    EXPECT_FALSE(remoteOnly.MayFetch(url));
    auto out = Wait(remoteOnly.GetText(url));
    ASSERT_TRUE(out.done);
    EXPECT_NE(out.error.find("refused"), std::string::npos) << out.error;
  }
  // The same file address that was refused above is readable once file access is switched on.
  Downloader local = Make(3000, true);
  auto file = Wait(local.GetText("file://" + dir + "/h.txt"));
  ASSERT_TRUE(file.done);
  EXPECT_EQ(file.error, "");
  EXPECT_EQ(*file.value, "hello");
  auto missing = Wait(local.GetText("file://" + dir + "/none.txt"));
  ASSERT_TRUE(missing.done);
  EXPECT_NE(missing.error, "");
}

TEST_F(DownloaderTest, AFolderWithSpacesAndMarksIsReadThroughItsFileAddress) {
  // '#', '?' and '%' would cut or change a file: address if they were not encoded.
  const std::filesystem::path dir = run_.dir.path() + "/my games #1?100%";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "h.txt") << "hello";
  const std::string url = platform::FileUrl(dir) + "/h.txt";
  EXPECT_EQ(url.find(' '), std::string::npos) << url;
  // The folder part " #1?100%" in encoded form: %20 is the space, %23 the '#', %3F the '?' and %25
  // the '%'.
  EXPECT_NE(url.find("%20%231%3F100%25"), std::string::npos) << url;
  Downloader local = Make(3000, true);
  auto file = Wait(local.GetText(url));
  ASSERT_TRUE(file.done);
  EXPECT_EQ(file.error, "");
  // Falls back to an empty text, so a failed read shows as a mismatch and not as access to an
  // empty optional.
  EXPECT_EQ(file.value.value_or(""), "hello");
}

}  // namespace
