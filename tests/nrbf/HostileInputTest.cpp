// Damaged and hostile streams must give an error, never a crash, an
// out-of-bounds read or an allocation the input does not justify.
#include "SampleGraphs.h"

#include "framework/save/nrbf/NrbfReader.h"
#include "framework/save/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace Korvi::Save::Nrbf {
namespace {

// Hand-made streams.
class Bytes {
public:
    Bytes& U8(std::uint8_t v)
    {
        b_.push_back(v);
        return *this;
    }
    Bytes& I32(std::int32_t v)
    {
        // Low byte first, so 0x10000 gives 00 00 01 00. The cast to unsigned comes before the
        // shift, which makes -1 come out as four FF bytes.
        for (int i = 0; i < 4; ++i) {
            b_.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        }
        return *this;
    }
    Bytes& Str(const std::string& s)
    {
        // A single length byte is only right below 128 characters, because the top bit means that
        // another length byte follows. Longer strings go through LongStr.
        U8(static_cast<std::uint8_t>(s.size()));
        b_.insert(b_.end(), s.begin(), s.end());
        return *this;
    }
    // Record type 0, then the root id, the header id and the major and minor version. Other
    // records must supply an object with the root id, 1 unless a case asks for another.
    Bytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    // SystemClassWithMembersAndTypes "Box" with one Object member "v".
    Bytes& ObjectBox(std::int32_t id) { return U8(4).I32(id).Str("Box").I32(1).Str("v").U8(2); }
    Bytes& End() { return U8(11); }
    std::vector<std::uint8_t> Get() const { return b_; }

private:
    std::vector<std::uint8_t> b_;
};

// Longer than 127 characters, so it needs LongStr rather than Str.
const std::string kDict =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Object, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// The builder is taken by value, so the caller has to use the returned one; the argument itself
// stays unchanged.
Bytes LongStr(Bytes b, const std::string& s)
{
    std::size_t n = s.size();
    // Seven bits per byte, lowest first, with the top bit set while more follow. A length of 300
    // is written as AC 02: the low seven bits 2C with the top bit added, then 300 >> 7 = 2.
    while (n >= 0x80) {
        b.U8(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    b.U8(static_cast<std::uint8_t>(n));
    for (char c : s) {
        b.U8(static_cast<std::uint8_t>(c));
    }
    return b;
}

// Dictionary record with Version, Comparer(null), HashSize and optionally a pairs reference.
Bytes DictHead(Bytes b, std::int32_t id, std::int32_t hashSize, std::int32_t pairsId)
{
    // A pairsId of 0 leaves out the pairs member everywhere: in the count, the names, the types
    // and the values. These four places must agree, or the reader would fail on the layout and not
    // on the damage a case is about.
    b.U8(4).I32(id);
    b = LongStr(b, kDict);
    const bool pairs = pairsId != 0;
    b.I32(pairs ? 4 : 3).Str("Version").Str("Comparer").Str("HashSize");
    if (pairs) {
        b.Str("KeyValuePairs");
    }
    // One kind byte per member in the order of the names, 0 for primitive and 2 for object. Only
    // primitives have further type data, hence the two Int32 codes for Version and HashSize that
    // follow.
    b.U8(0).U8(2).U8(0);
    if (pairs) {
        b.U8(2);
    }
    b.U8(8).U8(8);
    // Values in member order: Version 1, a null record for the comparer, then the size. The pairs
    // come last, as a reference to an array the caller appends.
    b.I32(1).U8(10).I32(hashSize);
    if (pairs) {
        b.U8(9).I32(pairsId);
    }
    return b;
}

struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// Cases that finish with End() are complete apart from the named damage, so a reader cannot refuse
// them merely for stopping early. Keep that in mind when adding one.
std::vector<Case> HostileCases()
{
    std::vector<Case> c;
    c.push_back({"empty", {}});
    c.push_back({"no header", Bytes().U8(11).Get()});
    c.push_back({"wrong version", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().Get()});
    c.push_back({"no message end", Bytes().Header().ObjectBox(1).U8(10).Get()});
    c.push_back({"missing root", Bytes().Header(7).ObjectBox(1).U8(10).End().Get()});
    c.push_back({"root is a string", Bytes().Header().U8(6).I32(1).Str("x").End().Get()});
    c.push_back({"self reference", Bytes().Header().ObjectBox(1).U8(9).I32(1).End().Get()});
    // Object 1 points to 2, and 2, which borrows the metadata of 1, points back. Both references
    // resolve, so only a check for cycles can refuse this.
    c.push_back({"reference cycle",
                 Bytes().Header().ObjectBox(1).U8(9).I32(2).U8(1).I32(2).I32(1).U8(9).I32(1).End().Get()});
    c.push_back({"dangling reference", Bytes().Header().ObjectBox(1).U8(9).I32(99).End().Get()});
    c.push_back({"dangling reference in an array", Bytes().Header().U8(16).I32(1).I32(1).U8(9).I32(99).End().Get()});
    c.push_back({"array holding itself", Bytes().Header().U8(16).I32(1).I32(1).U8(9).I32(1).End().Get()});
    c.push_back({"duplicate id", Bytes().Header().ObjectBox(1).U8(10).U8(6).I32(1).Str("x").End().Get()});
    c.push_back({"unknown metadata", Bytes().Header().U8(1).I32(1).I32(5).End().Get()});
    c.push_back({"unknown library", Bytes().Header().U8(5).I32(1).Str("G").I32(0).I32(3).End().Get()});
    c.push_back({"untyped class record", Bytes().Header().U8(2).I32(1).Str("A").I32(0).End().Get()});
    c.push_back({"method call record", Bytes().Header().U8(21).End().Get()});
    c.push_back({"method return record", Bytes().Header().U8(22).End().Get()});
    c.push_back({"unknown record", Bytes().Header().U8(99).End().Get()});
    c.push_back({"second header", Bytes().Header().Header().End().Get()});
    c.push_back({"value at top level", Bytes().Header().U8(8).U8(8).I32(1).End().Get()});
    c.push_back({"bad member type", Bytes().Header().U8(4).I32(1).Str("A").I32(1).Str("m").U8(9).End().Get()});
    // Primitive code 4 is unassigned in the format, although the codes on both sides of it are
    // valid.
    c.push_back({"bad primitive code", Bytes().Header().U8(4).I32(1).Str("A").I32(1).Str("m").U8(0).U8(4).End().Get()});
    c.push_back({"negative member count", Bytes().Header().U8(4).I32(1).Str("A").I32(-1).End().Get()});
    // The count claims over two billion members with a single byte left in the stream, so it has
    // to be checked before anything is reserved for it.
    c.push_back({"huge member count", Bytes().Header().U8(4).I32(1).Str("A").I32(0x7FFFFFFF).End().Get()});
    c.push_back({"huge primitive array", Bytes().Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).End().Get()});
    c.push_back({"negative array length", Bytes().Header().U8(16).I32(1).I32(-5).End().Get()});
    // One short null run covers the whole array, so comparing the length with the bytes left is
    // not enough: the run matches the length exactly. Only a limit on the total number of items
    // stops it.
    c.push_back({"huge object array of nulls",
                 Bytes().Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End().Get()});
    c.push_back({"null run past array end", Bytes().Header().U8(16).I32(1).I32(2).U8(13).U8(3).End().Get()});
    c.push_back({"null run in a member", Bytes().Header().ObjectBox(1).U8(13).U8(2).End().Get()});
    // 0x10000 times 0x10000 is 2^32, which wraps to 0 in 32 bits and would look like an empty
    // array.
    c.push_back({"rectangular overflow", Bytes().Header().U8(7).I32(1).U8(2).I32(2).I32(0x10000).I32(0x10000).U8(2).End().Get()});
    c.push_back({"rank too high", Bytes().Header().U8(7).I32(1).U8(2).I32(1000).End().Get()});
    // Five bytes are enough for a 32-bit length, and here the fifth still says that more follow.
    c.push_back({"string length varint too long",
                 Bytes().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x01).End().Get()});
    // FF 7F decodes to 127 + 127 * 128 = 16383 characters, with one byte left in the stream.
    c.push_back({"string longer than stream", Bytes().Header().U8(6).I32(1).U8(0xFF).U8(0x7F).End().Get()});
    // The two halves form 0x3FFFFFFFFFFFFFFF. The top two bits, the kind, are zero, and the ticks
    // are 2^62 - 1, beyond the last date of the platform.
    c.push_back({"date out of range",
                 Bytes().Header().ObjectBox(1).U8(8).U8(13).I32(-1).I32(0x3FFFFFFF).End().Get()});
    c.push_back({"dictionary without pairs", DictHead(Bytes().Header(), 1, 3, 0).End().Get()});
    c.push_back({"dictionary negative size", DictHead(Bytes().Header(), 1, -3, 0).End().Get()});
    c.push_back({"dictionary pairs not an array",
                 DictHead(Bytes().Header(), 1, 3, 2).U8(6).I32(2).Str("x").End().Get()});
    c.push_back({"dictionary null pair", DictHead(Bytes().Header(), 1, 3, 2).U8(16).I32(2).I32(1).U8(10).End().Get()});
    // The array is still being resolved when its only element refers back to it.
    c.push_back({"dictionary containing its own pairs",
                 DictHead(Bytes().Header(), 1, 3, 2).U8(16).I32(2).I32(1).U8(9).I32(2).End().Get()});
    {
        // Each array holds two references to the next: 2^40 paths from the root.
        Bytes b = Bytes().Header();
        const int levels = 40;
        // The stream is only 770 bytes long and has no cycle. A reader that copies an object for
        // each reference to it needs a budget for the expanded graph, not just for the input.
        for (int i = 1; i <= levels; ++i) {
            b.U8(16).I32(i).I32(2);
            if (i < levels) {
                b.U8(9).I32(i + 1).U8(9).I32(i + 1);
            } else {
                b.U8(13).U8(2);
            }
        }
        c.push_back({"shared references blow up", b.End().Get()});
    }
    {
        // Inline structs nested far deeper than any save.
        Bytes b = Bytes().Header();
        b.U8(4).I32(1).Str("S").I32(1).Str("v").U8(2);
        // Each struct is the member value of the one before, so reading them by recursion goes one
        // call deeper every time. The negative ids differ, so no duplicate id ends the nesting
        // early.
        for (int i = 0; i < 5000; ++i) {
            b.U8(1).I32(-(i + 2)).I32(1);
        }
        c.push_back({"deep inline nesting", b.Get()});
    }
    {
        // A chain of objects by reference, each one level deeper.
        Bytes b = Bytes().Header();
        b.ObjectBox(1).U8(9).I32(2);
        // Every id exists and the last object holds null, which leaves depth as the only reason to
        // refuse the chain. Records lie side by side here, so the depth appears when references
        // are resolved, not while records are read.
        for (int i = 2; i < 5000; ++i) {
            b.U8(1).I32(i).I32(1).U8(9).I32(i + 1);
        }
        b.U8(1).I32(5000).I32(1).U8(10);
        c.push_back({"deep reference chain", b.End().Get()});
    }
    return c;
}

TEST(HostileInput, EveryCaseIsRejectedWithAMessage)
{
    for (const auto& c : HostileCases()) {
        auto r = NrbfReader::Decode(c.bytes);
        ASSERT_FALSE(r) << c.name;
        EXPECT_FALSE(r.error().message.empty()) << c.name;
    }
}

TEST(HostileInput, TruncatedStreamsFailAtEveryByte)
{
    for (const auto& name : Samples::Names()) {
        auto bytes = NrbfWriter::Encode(Samples::Build(name));
        ASSERT_TRUE(bytes);
        // The full length is left out because the uncut stream is valid. Even with only the final
        // MessageEnd byte missing, decoding must fail.
        for (std::size_t n = 0; n < bytes->size(); ++n) {
            std::vector<std::uint8_t> cut(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(n));
            ASSERT_FALSE(NrbfReader::Decode(cut)) << name << " cut at " << n;
        }
    }
}

TEST(HostileInput, FlippedBytesNeverCrash)
{
    // Not every damaged byte is detectable; what matters is a clean result.
    auto bytes = NrbfWriter::Encode(Samples::Build("records"));
    ASSERT_TRUE(bytes);
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        // The masks change the lowest bit, the top bit, which is the sign of a number or the
        // continuation mark of a length, and then the whole byte.
        for (std::uint8_t x : {std::uint8_t{0x01}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
            auto damaged = *bytes;
            damaged[i] ^= x;
            auto r = NrbfReader::Decode(damaged);
            // An error is fine too. A graph that was accepted must be one the writer can encode
            // and the reader can take back.
            if (r) {
                auto again = NrbfWriter::Encode(*r);
                ASSERT_TRUE(again) << "byte " << i << ": " << again.error().message;
                EXPECT_TRUE(NrbfReader::Decode(*again)) << "byte " << i;
            }
        }
    }
}

TEST(HostileInput, AnObjectReachedTwiceDecodesWholeBothTimes)
{
    // "a" and "b" share one Holder; only the Holder refers to its Money, whose
    // decimal and boxed string must still come out in both copies.
    auto bytes = Bytes()
                     .Header()
                     .U8(4).I32(1).Str("Pair").I32(2).Str("a").Str("b").U8(2).U8(2).U8(9).I32(2).U8(9).I32(2)
                     .U8(4).I32(2).Str("Holder").I32(1).Str("v").U8(2).U8(9).I32(3)
                     .U8(4).I32(3).Str("Money").I32(2).Str("m").Str("n").U8(0).U8(2).U8(5)
                     .Str("12.5").U8(8).U8(18).Str("hi")
                     .End()
                     .Get();
    auto r = NrbfReader::Decode(bytes);
    ASSERT_TRUE(r) << r.error().message;
    const auto* pair = r->As<SaveRecord>();
    ASSERT_NE(pair, nullptr);
    // Each reference gives a copy of its own. If the first visit moved the decimal or the string
    // out of the shared record, side "b" would come out empty.
    for (const char* side : {"a", "b"}) {
        const auto* holder = pair->Get<SaveRecord>(side);
        ASSERT_NE(holder, nullptr) << side;
        const auto* money = holder->Get<SaveRecord>("v");
        ASSERT_NE(money, nullptr) << side;
        EXPECT_EQ(money->GetValue<Decimal>("m"), Decimal{"12.5"}) << side;
        EXPECT_EQ(money->GetValue<std::string>("n"), "hi") << side;
    }
}

TEST(HostileInput, SparseNullArraysWithinBudgetAreRead)
{
    // string[1000] of nulls is six bytes of elements: legitimate and accepted.
    auto bytes = Bytes().Header().U8(17).I32(1).I32(1000).U8(14).I32(1000).End().Get();
    auto r = NrbfReader::Decode(bytes);
    ASSERT_TRUE(r) << r.error().message;
    ASSERT_NE(r->As<SaveArray>(), nullptr);
    EXPECT_EQ(r->As<SaveArray>()->items.size(), 1000u);
}

} // namespace
} // namespace Korvi::Save::Nrbf

namespace Korvi::Save::Nrbf {

// Small dictionaries check their keys by scanning, large ones by hashing: a key
// written twice is refused on both sides of the switch.
TEST(HostileInput, DuplicateDictionaryKeysAreRefused)
{
    // The second dictionary holds one entry more than size, so duplicates are tested with 3, 11,
    // 17, 18 and 41 entries.
    for (int size : {2, 10, 16, 17, 40}) {
        SaveDict clean;
        for (int i = 0; i < size; ++i) {
            // Append adds the pair without looking for the key, which is how "k0" can get in twice
            // below. Set would replace the value.
            clean.Append("k" + std::to_string(i), SaveValue(std::int32_t{i}));
        }
        auto ok = NrbfWriter::Encode(clean);
        ASSERT_TRUE(ok) << size;
        auto back = NrbfReader::Decode(*ok);
        ASSERT_TRUE(back) << size;

        SaveDict twice = clean;
        twice.Append("k0", SaveValue(std::int32_t{99}));
        auto bad = NrbfWriter::Encode(twice);
        // The writer lets the duplicate through; refusing it is up to the reader.
        ASSERT_TRUE(bad) << size;
        auto r = NrbfReader::Decode(*bad);
        ASSERT_FALSE(r) << size;
        // The wording is checked so that a refusal for some other reason does not pass as this
        // one.
        EXPECT_NE(r.error().message.find("appears twice"), std::string::npos) << size;
    }
}

} // namespace Korvi::Save::Nrbf
