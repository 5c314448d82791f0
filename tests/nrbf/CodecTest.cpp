/*
 * Round trips are the main tool here: a graph is encoded, decoded, compared with the original,
 * then encoded again and compared byte for byte. One shared helper does that for the sample graphs
 * and for an array of records of one class, while the codec state test repeats the steps against
 * streams made on fresh threads. The remaining tests change decoded records, feed in graphs that
 * must be refused, and check the value types' own rules for access, copying and bucket sizes. A
 * last test runs a directory of stored inputs through the reader and whatever it accepts through
 * the writer.
 */
#include "SampleGraphs.h"

#include "framework/save/nrbf/NrbfReader.h"
#include "framework/save/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace Korvi::Save::Nrbf {
namespace {

// Encodes, decodes to the same graph, and re-encodes the decoded graph to the same
// bytes: the decoded graph keeps what the writer needs.
void ExpectRoundTrip(const SaveDict& graph)
{
    // ASSERT_ macros return from this helper only. They guard the dereferences that follow, but
    // the calling test carries on after a failure here.
    auto bytes = NrbfWriter::Encode(graph);
    ASSERT_TRUE(bytes) << bytes.error().message;
    auto back = NrbfReader::DecodeDict(*bytes);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_TRUE(*back == graph);
    auto again = NrbfWriter::Encode(*back);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_TRUE(*again == *bytes);
}

// The parameter is a sample name, which each test turns into a graph with Samples::Build.
class SampleRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleRoundTrip, DecodesToTheGraphItWasBuiltFrom)
{
    ExpectRoundTrip(Samples::Build(GetParam()));
}

TEST_P(SampleRoundTrip, StaleBytesAfterMessageEndAreIgnored)
{
    const SaveDict graph = Samples::Build(GetParam());
    auto bytes = NrbfWriter::Encode(graph);
    ASSERT_TRUE(bytes);
    auto longer = NrbfWriter::Encode(Samples::Build("records"));
    ASSERT_TRUE(longer);
    // The tail is a complete stream with its own header, as if a shorter file had been written
    // over a longer one. A reader that went on past the first MessageEnd would meet valid records
    // rather than noise.
    std::vector<std::uint8_t> file = *bytes;
    file.insert(file.end(), longer->begin(), longer->end());
    auto back = NrbfReader::DecodeDict(file);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_TRUE(*back == graph);
}

// The sample name becomes the test's suffix, so names must be unique and hold only characters
// googletest allows there.
INSTANTIATE_TEST_SUITE_P(Samples, SampleRoundTrip, ::testing::ValuesIn(Samples::Names()),
                         [](const auto& info) { return info.param; });

// Records after the first of their class reuse its metadata and are written
// from their members directly: every primitive must come out as the first did.
SaveRecord Row(int i)
{
    // Other tests reach members by position, so the order is part of the contract: 0 is "flag", 9
    // "i32", 10 "u32", 14 "when" and 16 "note". Insert new members at the end, and adjust the
    // member count of 18 expected below.
    SaveRecord r("Row");
    // Values depend on i so that a row decoded from another row's data shows up. The chars take
    // one, two and three bytes in UTF-8 for rows 0, 1 and 2, so the record length changes too. The
    // month is 1 + i, which limits i to 0 through 11. In row 1 "note" is null, and a null has no
    // type of its own, so the slot is declared as a string.
    r.Add("flag", i % 2 == 0)
        .Add("byte", std::uint8_t(200 + i))
        .Add("sbyte", std::int8_t(-5 - i))
        .Add("char", Char{i == 0 ? u'A' : i == 1 ? u'\u00E9' : u'\u20AC'})
        .Add("money", Decimal{"12.5" + std::to_string(i)})
        .Add("double", 0.25 * i)
        .Add("single", 1.5f + static_cast<float>(i))
        .Add("i16", std::int16_t(-300 - i))
        .Add("u16", std::uint16_t(60000 + i))
        .Add("i32", -70000 - i)
        .Add("u32", std::uint32_t(4000000000u + static_cast<unsigned>(i)))
        .Add("i64", std::int64_t(-5000000000LL - i))
        .Add("u64", std::uint64_t(9000000000000000000ULL + static_cast<unsigned>(i)))
        .Add("span", TimeSpan{123456789LL * i})
        .Add("when", DateTime::FromYmd(2024, 1 + i, 2, 3, 4, 5, DateTimeKind::Utc))
        .Add("name", "row " + std::to_string(i))
        .Add("note", i == 1 ? SaveValue() : SaveValue("note"), TypeRef::String());
    return r;
}

// Three rows of one class under "rows".
SaveDict Rows()
{
    SaveArray rows(TypeRef::GameClass("Row"));
    for (int i = 0; i < 3; ++i) {
        rows.Add(Row(i));
    }
    SaveDict graph;
    graph.Set("rows", std::move(rows));
    return graph;
}

TEST(RepeatedRecords, EveryPrimitiveRoundTrips)
{
    ExpectRoundTrip(Rows());
}

// Decoded records of one class share their member names and types: changing
// one, or a copy of one, must leave its classmates as they were read.
TEST(RepeatedRecords, ChangingOneDecodedRecordLeavesTheOthersAlone)
{
    const SaveDict graph = Rows();
    auto back = NrbfReader::DecodeDict(*NrbfWriter::Encode(graph));
    ASSERT_TRUE(back) << back.error().message;
    // These references point into *back, so the edits below change the graph that is encoded again
    // later. The copy is taken first, while row 2 is still as it was read.
    SaveArray& read = *back->Get<SaveArray>("rows");
    SaveRecord& first = *read.items[0].As<SaveRecord>();
    SaveRecord copy = *read.items[2].As<SaveRecord>();
    first.Add("extra", 7);
    // Slot 9 holds an Int32 and is now declared as Object, so the type in the metadata has to
    // change while the value stays.
    first.SetDeclared(9, TypeRef::Object());
    copy.SetDeclared(10, TypeRef::Object());
    copy.members()[0].value = false;

    // The 17 members of Row plus "extra".
    EXPECT_EQ(first.members().size(), 18u);
    EXPECT_EQ(first.GetValue<std::int32_t>("extra"), 7);
    ASSERT_TRUE(first.members()[9].declared);
    EXPECT_EQ(first.members()[9].declared->kind, TypeRef::Kind::Object);
    EXPECT_TRUE(*read.items[1].As<SaveRecord>() == Row(1));
    EXPECT_TRUE(*read.items[2].As<SaveRecord>() == Row(2));
    // Slot 10 was redeclared on the copy only. A declared type here would mean that the copy still
    // shares its member types with row 2.
    EXPECT_FALSE(read.items[2].As<SaveRecord>()->members()[10].declared);
    // Row 2 was built with 2 % 2 == 0, so true is the original value and false would be the one
    // set on the copy.
    EXPECT_EQ(read.items[2].As<SaveRecord>()->GetValue<bool>("flag"), true);

    // The changed record gets metadata of its own; the others still share theirs.
    auto bytes = NrbfWriter::Encode(*back);
    ASSERT_TRUE(bytes) << bytes.error().message;
    auto again = NrbfReader::DecodeDict(*bytes);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_TRUE(*again == *back);
    // Comparing the graphs is backed by a direct look at the slot: the Object declaration has to
    // survive the stream, not just the number stored in it.
    const SaveRecord& firstAgain = *again->Get<SaveArray>("rows")->items[0].As<SaveRecord>();
    ASSERT_TRUE(firstAgain.members()[9].declared);
    EXPECT_EQ(firstAgain.members()[9].declared->kind, TypeRef::Kind::Object);
}

// A later record that does not fit its class's slots is refused, as the first would be.
TEST(RepeatedRecords, AMisfitAfterTheFirstIsRefused)
{
    struct Case {
        const char* what;
        SaveRecord second;
    };
    SaveRecord badDate = Row(1);
    // One tick past the largest date, so the limit itself is what gets tested.
    badDate.members()[14].value = DateTime{DateTime::kMaxTicks + 1, DateTimeKind::Unspecified};
    SaveRecord stringInInt = Row(1);
    stringInInt.members()[9].value = "nine";
    // The string must contradict a declared type to be a misfit, and Row gives this slot none. The
    // "note" slot below needs no such call because Row already declares it as a string.
    stringInInt.SetDeclared(9, TypeRef::Of(PrimitiveType::Int32));
    SaveRecord intInString = Row(1);
    intInString.members()[16].value = 5;
    const Case cases[] = {{"DateTime out of range", badDate},
                          {"string in a declared Int32 slot", stringInInt},
                          {"Int32 in a string slot", intInString}};
    for (const auto& c : cases) {
        // Row(0) goes first so that the class already has its metadata when the bad record
        // arrives, which puts the check on the path for repeated records.
        SaveArray rows(TypeRef::GameClass("Row"));
        rows.Add(Row(0));
        rows.Add(c.second);
        SaveDict graph;
        graph.Set("rows", std::move(rows));
        EXPECT_FALSE(NrbfWriter::Encode(graph)) << c.what;
    }
}

// Each thread keeps the codec's tables from one stream to the next: what ran
// before (other graphs, a class of the same name with other members, a
// refused graph, a damaged stream) must not change a stream or a graph.
TEST(CodecState, NothingCarriesOverFromTheStreamBefore)
{
    std::vector<SaveDict> graphs;
    for (const auto& name : Samples::Names()) {
        graphs.push_back(Samples::Build(name));
    }
    // Same class name as Row but two members instead of 17. Tables looked up by name alone and
    // kept between streams would give one of these graphs the other's layout. The record is added
    // twice so that the second one reuses the metadata.
    SaveRecord shortRow("Row");
    shortRow.Add("flag", true).Add("i32", 7);
    SaveArray shortRows(TypeRef::GameClass("Row"));
    shortRows.Add(shortRow);
    shortRows.Add(shortRow);
    graphs.emplace_back().Set("rows", std::move(shortRows));
    SaveArray rows(TypeRef::GameClass("Row"));
    rows.Add(Row(0));
    rows.Add(Row(1));
    graphs.emplace_back().Set("rows", std::move(rows));

    // A thread of its own starts from nothing.
    std::vector<std::vector<std::uint8_t>> fresh(graphs.size());
    // Each thread is joined before the next starts, so graphs and fresh are never touched by two
    // threads at once. The ASSERT leaves only the lambda; fresh[i] then stays empty and the
    // comparison below fails as well.
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        std::thread([&, i] {
            auto bytes = NrbfWriter::Encode(graphs[i]);
            ASSERT_TRUE(bytes) << bytes.error().message;
            fresh[i] = *bytes;
        }).join();
    }

    SaveRecord misfit = Row(1);
    misfit.members()[9].value = "nine";
    misfit.SetDeclared(9, TypeRef::Of(PrimitiveType::Int32));
    SaveArray refusedRows(TypeRef::GameClass("Row"));
    refusedRows.Add(Row(0));
    refusedRows.Add(misfit);
    SaveDict refused;
    refused.Set("rows", std::move(refusedRows));
    // The second pass matters for the early graphs: graph 0 then runs after the last one instead
    // of on tables that have seen almost nothing.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < graphs.size(); ++i) {
            // This graph fails at its second record, after the first has already filled the
            // writer's tables, so each encode below starts right after an abandoned one.
            EXPECT_FALSE(NrbfWriter::Encode(refused));
            auto bytes = NrbfWriter::Encode(graphs[i]);
            ASSERT_TRUE(bytes) << bytes.error().message;
            EXPECT_TRUE(*bytes == fresh[i]) << "graph " << i << " pass " << pass;

            // Two thirds of the stream, for example 600 bytes of 900, stops the reader partway,
            // before MessageEnd. The full decode that follows must not see what was left behind.
            const std::vector<std::uint8_t> cut(fresh[i].begin(), fresh[i].begin() + fresh[i].size() * 2 / 3);
            EXPECT_FALSE(NrbfReader::Decode(cut));
            auto back = NrbfReader::DecodeDict(fresh[i]);
            ASSERT_TRUE(back) << "graph " << i << ": " << back.error().message;
            EXPECT_TRUE(*back == graphs[i]) << "graph " << i;
            auto again = NrbfWriter::Encode(*back);
            ASSERT_TRUE(again) << again.error().message;
            EXPECT_TRUE(*again == fresh[i]) << "graph " << i;
        }
    }
}

TEST(SaveDictAccess, TypedGettersCheckTheStoredType)
{
    SaveDict d;
    d.Set("coins", 120);
    d.Set("rank", std::int16_t{3});
    d.Set("name", "zed");
    SaveDict child;
    child.Set("val", 9);
    d.Set("child", child);

    EXPECT_EQ(d.GetInt32("coins"), 120);
    EXPECT_EQ(d.GetInt32("rank"), std::nullopt); // Int16 is not Int32
    EXPECT_EQ(d.GetValue<std::int16_t>("rank"), std::int16_t{3});
    EXPECT_EQ(d.GetInt32("missing"), std::nullopt);
    ASSERT_NE(d.GetString("name"), nullptr);
    EXPECT_EQ(*d.GetString("name"), "zed");
    ASSERT_NE(d.GetDict("child"), nullptr);
    EXPECT_EQ(d.GetDict("child")->GetInt32("val"), 9);
    // The key exists but holds a string, so the fallback covers a wrong type as well as a missing
    // key.
    EXPECT_EQ(d.GetOr<std::int32_t>("name", -1), -1);

    d.Set("coins", 5); // replaces in place, order kept
    EXPECT_EQ(d.entries().front().first, "coins");
    EXPECT_EQ(d.GetInt32("coins"), 5);
    EXPECT_EQ(d.size(), 4u);
    EXPECT_TRUE(d.Remove("rank"));
    EXPECT_FALSE(d.Contains("rank"));
}

TEST(SaveValueCopy, CopiesAreIndependent)
{
    SaveDict inner;
    inner.Set("val", 1);
    SaveDict outer;
    outer.Set("child", inner);
    // The copy is taken before the child changes. If both shared the inner dictionary, the check
    // would read 2 instead of 1.
    SaveValue copy = outer;
    outer.Get<SaveDict>("child")->Set("val", 2);
    EXPECT_EQ(copy.As<SaveDict>()->GetDict("child")->GetInt32("val"), 1);
}

TEST(HashSize, FollowsTheBucketGrowthOfPlainInserts)
{
    // Counts sit on both sides of each growth step. The size holds until the count exceeds it,
    // then becomes the first prime of the platform's table that is at least double: 3 entries fit
    // in 3, the fourth needs 6 and gets 7, the eighth needs 14 and gets 17.
    const std::pair<std::size_t, std::int32_t> cases[] = {
        {0, 0}, {1, 3}, {3, 3}, {4, 7}, {7, 7}, {8, 17}, {17, 17}, {18, 37}, {38, 89}, {90, 197}, {198, 431}, {432, 919}};
    for (auto [count, size] : cases) {
        EXPECT_EQ(HashSizeForCount(count), size) << count;
    }
}

TEST(Reader, AcceptsAnyComparerClassAndLibraryName)
{
    // The platform writes its own string comparer and game library version.
    SaveMap map(TypeRef::String(), TypeRef::Object());
    map.comparer = "System.Collections.Generic.InternalStringComparer";
    SaveRecord rec("ContainerObjectPair", false, "Assembly-CSharp, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
    rec.Add("containerNumber", 4).Add("shapeId", 5);
    map.Add("pair", rec);
    map.Add("n", 1);
    // The root is written from a SaveMap with string keys and object values, yet DecodeDict
    // returns it as a SaveDict.
    auto bytes = NrbfWriter::Encode(SaveValue(map));
    ASSERT_TRUE(bytes) << bytes.error().message;
    auto back = NrbfReader::DecodeDict(*bytes);
    ASSERT_TRUE(back) << back.error().message;
    const auto* pair = back->Get<SaveRecord>("pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->library, rec.library);
    EXPECT_EQ(pair->GetValue<std::int32_t>("shapeId"), 5);
    EXPECT_EQ(back->GetInt32("n"), 1);
}

TEST(Writer, RefusesGraphsItCannotWrite)
{
    SaveArray ints(TypeRef::Of(PrimitiveType::Int32));
    ints.Add(1);
    ints.Add("two");
    SaveDict bad;
    bad.Set("ints", ints);
    EXPECT_FALSE(NrbfWriter::Encode(bad));

    SaveRecord rec("R");
    rec.Add("n", "text", TypeRef::Of(PrimitiveType::Int32));
    EXPECT_FALSE(NrbfWriter::Encode(SaveValue(rec)));

    // The root of a stream has to be an object record, so a bare number cannot be written.
    EXPECT_FALSE(NrbfWriter::Encode(SaveValue(5)));
    SaveDict badDate;
    badDate.Set("d", DateTime{-1, DateTimeKind::Unspecified});
    EXPECT_FALSE(NrbfWriter::Encode(badDate));
}

TEST(Writer, FilledThenEmptiedDictionaryKeepsAnEmptyPairArray)
{
    SaveDict emptied;
    emptied.version = 2;
    // A non-zero size without entries stands for a dictionary that once held some. It still writes
    // its pair array, with length zero, whereas a new dictionary leaves the member out.
    emptied.hashSize = 3;
    auto a = NrbfWriter::Encode(emptied);
    auto b = NrbfWriter::Encode(SaveDict{});
    ASSERT_TRUE(a && b);
    EXPECT_GT(a->size(), b->size()); // carries the KeyValuePairs member and array
    auto back = NrbfReader::DecodeDict(*a);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->empty());
    EXPECT_EQ(back->hashSize, 3);
}

TEST(Corpus, EveryKeptInputIsHandled)
{
    namespace fs = std::filesystem;
    const fs::path dir = NRBF_CORPUS_DIR;
    ASSERT_TRUE(fs::is_directory(dir));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto decoded = NrbfReader::Decode(bytes);
        // Being refused is a valid outcome for a stored input. Once accepted, though, the graph
        // must be writable and the result readable.
        if (decoded) {
            auto again = NrbfWriter::Encode(*decoded);
            ASSERT_TRUE(again) << entry.path() << ": " << again.error().message;
            EXPECT_TRUE(NrbfReader::Decode(*again)) << entry.path();
        }
        ++files;
    }
    // An empty directory would otherwise pass without testing anything.
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace Korvi::Save::Nrbf
