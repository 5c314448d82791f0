// Checks the codec against the stock Mono binary formatter: Mono's files read
// back exactly, our files read by Mono give the same graph, and our bytes
// match Mono's for the same graph.
#include "SampleGraphs.h"

#include "framework/save/nrbf/NrbfReader.h"
#include "framework/save/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Korvi::Save::Nrbf {
namespace {

namespace fs = std::filesystem;

std::string RunCommand(const std::string& command, int* status)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        *status = -1;
        return out;
    }
    char buf[4096];
    std::size_t n = 0;
    // The output is read to its end before pclose waits for the child, which could otherwise block
    // on a full pipe.
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
        out.append(buf, n);
    }
    *status = ::pclose(pipe);
    return out;
}

std::vector<std::uint8_t> ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::vector<std::uint8_t>& bytes)
{
    // The stream closes on return, so the bytes are on file before a Mono process is started to
    // read them.
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class MonoInterop : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes running at the same time apart, since each one
        // deletes its directory when done.
        dir_ = fs::temp_directory_path() / ("zolt_nrbf_interop_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        int status = 0;
        // One run of the helper writes the files for the samples, and the tests read them as
        // <name>.bin. The result is stored rather than asserted here, so that SetUp can fail each
        // test with the helper's output.
        const std::string out = RunCommand(Command("write " + dir_.string()), &status);
        writeStatus_ = status;
        writeOutput_ = out;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    static std::string Command(const std::string& args)
    {
        // Error output is merged into the captured text, so a failed run can show its message.
        return std::string("\"") + NRBF_MONO + "\" \"" + NRBF_INTEROP_EXE + "\" " + args + " 2>&1";
    }
    static std::string Dump(const fs::path& file)
    {
        int status = 0;
        std::string out = RunCommand(Command("dump \"" + file.string() + "\""), &status);
        // Two dumps that failed alike would compare equal, so the status is checked here for each.
        EXPECT_EQ(status, 0) << out;
        return out;
    }
    void SetUp() override { ASSERT_EQ(writeStatus_, 0) << "the Mono helper failed: " << writeOutput_; }

    fs::path MonoFile() const { return dir_ / (GetParam() + ".bin"); }

    static inline fs::path dir_;
    static inline int writeStatus_ = 0;
    static inline std::string writeOutput_;
};

TEST_P(MonoInterop, ReaderGivesMonoGraphExactly)
{
    const auto bytes = ReadFile(MonoFile());
    auto decoded = NrbfReader::DecodeDict(bytes);
    ASSERT_TRUE(decoded) << decoded.error().message;
    const SaveDict expected = Samples::Build(GetParam());
    ASSERT_EQ(decoded->size(), expected.size());
    // Comparing by key first names the value that differs; the comparison at the end covers the
    // graph as a whole.
    for (const auto& [key, value] : expected) {
        const SaveValue* got = decoded->Find(key);
        ASSERT_NE(got, nullptr) << key;
        EXPECT_TRUE(*got == value) << "value of \"" << key << "\" differs";
    }
    EXPECT_TRUE(*decoded == expected);
}

TEST_P(MonoInterop, WriterBytesMatchMono)
{
    const auto mono = ReadFile(MonoFile());
    auto ours = NrbfWriter::Encode(Samples::Build(GetParam()));
    ASSERT_TRUE(ours) << ours.error().message;
    // Equal sizes are required first, which keeps the index below within both buffers.
    ASSERT_EQ(ours->size(), mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        ASSERT_EQ((*ours)[i], mono[i]) << "first difference at byte " << i;
    }
}

TEST_P(MonoInterop, RewritingMonoFileKeepsItsBytes)
{
    const auto mono = ReadFile(MonoFile());
    // The decoded graph must keep details that a plain lookup never shows, such as the order of
    // entries and the stored hash size, or the bytes would differ.
    auto decoded = NrbfReader::Decode(mono);
    ASSERT_TRUE(decoded) << decoded.error().message;
    auto again = NrbfWriter::Encode(*decoded);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_TRUE(*again == mono);
}

TEST_P(MonoInterop, MonoReadsOurFileAsItsOwn)
{
    auto ours = NrbfWriter::Encode(Samples::Build(GetParam()));
    ASSERT_TRUE(ours) << ours.error().message;
    const fs::path file = dir_ / (GetParam() + ".ours.bin");
    WriteFile(file, *ours);
    // Both files are dumped by the same Mono helper, so equal text means that Mono sees the same
    // graph in each.
    EXPECT_EQ(Dump(file), Dump(MonoFile()));
}

// This test has no parameter, so it must not call GetParam or MonoFile and names its files
// directly. For googletest it belongs to a different suite from the parameterized tests, so the
// directory is set up and removed separately for it.
TEST_F(MonoInterop, MonoIgnoresStaleTailAfterMessageEnd)
{
    ASSERT_EQ(writeStatus_, 0) << writeOutput_;
    auto ours = NrbfWriter::Encode(Samples::Build("nested"));
    ASSERT_TRUE(ours);
    auto withTail = *ours;
    // The tail is a whole Mono file of another sample, so reading past the first MessageEnd would
    // bring in real records.
    const auto old = ReadFile(dir_ / "records.bin");
    withTail.insert(withTail.end(), old.begin(), old.end());
    const fs::path file = dir_ / "tail.bin";
    WriteFile(file, withTail);
    EXPECT_EQ(Dump(file), Dump(dir_ / "nested.bin"));
    auto decoded = NrbfReader::DecodeDict(withTail);
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_TRUE(*decoded == Samples::Build("nested"));
}

INSTANTIATE_TEST_SUITE_P(Samples, MonoInterop, ::testing::ValuesIn(Samples::Names()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Korvi::Save::Nrbf
