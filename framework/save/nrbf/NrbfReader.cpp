#include "framework/save/nrbf/NrbfReader.h"

#include "framework/save/nrbf/WireFormat.h"

#include <bit>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Korvi::Save::Nrbf {

namespace {

using Wire::BinaryType;
using Wire::Record;

constexpr int kMaxRank = 32;

struct MemberType {
    BinaryType bt = BinaryType::Object;
    PrimitiveType prim = PrimitiveType::Int32;
    std::string className;
    std::int32_t libId = 0;
};

// How objects of one class become save values. Worked out once per class when
// its metadata is read, since a board holds many records of the same class.
struct ClassPlan {
    enum class Shape : std::uint8_t { Record, Enum, Dictionary, List, Set };
    Shape shape = Shape::Record;
    TypeRef keyType;   // Dictionary: key; List: element
    TypeRef valueType; // Dictionary: value
    LibraryName library;
    // Member names and declared types, shared by every record of the class (a
    // String member whose value does not conform loses it). Every shape has one:
    // its objects are read into records first.
    std::shared_ptr<const SaveRecord::Layout> layout;
    std::vector<std::uint32_t> stringMembers; // members declared String
};

constexpr std::int32_t kNotLooked = -2;

struct ClassMeta {
    std::string name;
    std::int32_t libId = 0;
    std::vector<std::string> names;
    std::vector<MemberType> types;
    // Per member: its slot among the object's links, or -1 for a primitive member.
    std::vector<std::int32_t> linkOf;
    std::vector<std::uint32_t> linkMember; // per link: its member
    std::uint32_t links = 0; // members that are not primitives
    // The leading members that are numbers or booleans, and the bytes they take:
    // when that many are left they are read without checking each one.
    std::uint32_t fixedMembers = 0;
    std::uint32_t fixedBytes = 0;
    // As a dictionary's pair: where its key and value are, looked up once.
    std::int32_t keyAt = kNotLooked;
    std::int32_t valueAt = kNotLooked;
    std::unique_ptr<ClassPlan> plan;
};

// Bytes of a primitive of fixed size whose every value is valid; 0 for the others.
constexpr std::uint32_t FixedSize(PrimitiveType t)
{
    switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double: return 8;
    default: return 0;
    }
}

// A member or element as read, before the graph is built: small and plain.
// Arrays keep their elements this way; class members go straight into records.
struct RawVal {
    enum class Tag : std::uint8_t { Null, Prim, Ref, NullRun };
    Tag tag = Tag::Null;
    PrimitiveType prim = PrimitiveType::Int32; // Prim: its type
    std::int32_t ref = 0;   // Ref: object id; NullRun: count; Prim (Decimal, String): byte length of its text
    std::uint64_t bits = 0; // Prim: the value's bits, already checked; Decimal, String: offset of its text;
                            // Ref: as Link::at
};

// A class member that is not a primitive, as read: the record holds the value
// of a null, a boxed primitive or an inline string already; a reference is
// filled in when the graph is built.
struct Link {
    enum class Tag : std::uint8_t { Value, String, Ref };
    Tag tag = Tag::Value;
    std::int32_t id = 0; // String, Ref: the object
    std::uint32_t at = 0; // Ref: 1 + the object's place in the table once the stream is read, 0 if it is missing
};

// An array as read: its element type, shape and elements (null runs kept as runs).
struct RawArray {
    TypeRef elemType;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    std::vector<RawVal> values;
};

// Plain data, so the table of every object of a stream is cheap to fill and clear.
struct RawObj {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    bool visiting = false;
    bool taken = false; // class: its record was moved into the graph
    std::int32_t id = 0;
    ClassMeta* meta = nullptr; // owned by the decoder
    std::size_t strAt = 0; // String: its bytes in the input
    std::uint32_t strLen = 0;
    std::uint32_t array = 0;  // Array: its slot in the workspace's arrays
    std::int64_t count = 0;   // array: number of elements
    std::uint32_t record = 0; // class: its record in the workspace's records
    std::uint32_t firstLink = 0; // class: its links in the workspace's links
    std::uint32_t refs = 0;
};

TypeRef ArrayOf(std::string_view elemName)
{
    return TypeRef::Class(std::string(elemName) + "[]", std::string(kCorlibName), false);
}

// As ArrayOf, into a class type whose strings are empty.
void SetArrayOf(TypeRef* t, std::string_view elemName)
{
    t->name.assign(elemName);
    t->name.append("[]");
    t->library.assign(kCorlibName);
}

// Object id -> position in the object table. Ids of real streams are small
// and dense, so they index plain vectors (sized by the input, not by the id);
// others fall back to a hash map.
class IdIndex {
public:
    IdIndex() = default;
    IdIndex(const IdIndex&) = delete; // holds a pointer into its own table
    IdIndex& operator=(const IdIndex&) = delete;
    // Makes room for the ids of an input of this size; slots are all empty.
    void Prepare(std::size_t inputSize)
    {
        const std::size_t want = 2 * inputSize / 8 + 64;
        if (dense_.size() < want) {
            dense_.resize(want);
            slots_ = dense_.data();
            slotCount_ = dense_.size();
        }
    }
    // Empties the slots of these ids (the ones inserted), so the next input finds them empty.
    template <class Ids>
    void Forget(const Ids& ids)
    {
        for (const auto& o : ids) {
            if (std::uint32_t* slot = Dense(o.id)) {
                *slot = 0;
            }
        }
        sparse_.clear();
    }
    std::size_t Capacity() const { return dense_.size(); }
    void Release()
    {
        std::vector<std::uint32_t>().swap(dense_);
        slots_ = nullptr;
        slotCount_ = 0;
        sparse_ = {};
    }

    // False when the id is already taken.
    [[gnu::always_inline]] bool Insert(std::int32_t id, std::size_t pos)
    {
        if (std::uint32_t* slot = Dense(id)) {
            if (*slot != 0) {
                return false;
            }
            *slot = static_cast<std::uint32_t>(pos + 1);
            return true;
        }
        return InsertSparse(id, pos);
    }
    [[gnu::always_inline]] std::optional<std::size_t> Find(std::int32_t id) const
    {
        if (const std::uint32_t* slot = const_cast<IdIndex*>(this)->Dense(id)) {
            if (*slot == 0) {
                return std::nullopt;
            }
            return *slot - 1;
        }
        auto it = sparse_.find(id);
        if (it == sparse_.end()) {
            return std::nullopt;
        }
        return it->second;
    }

private:
    [[gnu::noinline]] bool InsertSparse(std::int32_t id, std::size_t pos) { return sparse_.emplace(id, pos).second; }
    [[gnu::always_inline]] std::uint32_t* Dense(std::int32_t id)
    {
        // Positive ids at even slots, negative ids at odd ones.
        const std::uint32_t at = (static_cast<std::uint32_t>(id) << 1) ^ static_cast<std::uint32_t>(id >> 31);
        return at < slotCount_ ? slots_ + at : nullptr;
    }

    std::vector<std::uint32_t> dense_;
    std::uint32_t* slots_ = nullptr; // dense_'s, looked up on every read of an id
    std::size_t slotCount_ = 0;
    std::unordered_map<std::int32_t, std::size_t> sparse_;
};

// The decoder's tables, kept by each thread from one stream to the next: a save
// is read often, and setting them up again cost about as much as reading it.
// What a large stream made them grow to is let go once it is read.
// Class metadata as read from an earlier stream. Saves of one game write the
// same few classes again and again; their names, member types and shared record
// layouts are read and worked out once and then found by their bytes.
struct MetaSlot {
    std::int32_t id = 0;
    ClassMeta* meta = nullptr;
};
struct LibrarySlot {
    std::int32_t id = 0;
    std::string name;
};

struct CachedMeta {
    Record record = Record::ClassWithMembersAndTypes;
    std::vector<std::uint8_t> bytes; // from the class name to the end of the record's metadata
    std::vector<std::int32_t> libIds; // the libraries those bytes name, in order...
    std::vector<std::string> libNames; // ...and what the stream called them
    std::unique_ptr<ClassMeta> meta;
};

struct Workspace {
    std::vector<RawObj> objects;
    IdIndex index;
    std::vector<std::unique_ptr<ClassMeta>> metaStore;
    std::size_t metasUsed = 0;
    // Metadata by the id of the object that brought it, and libraries by id:
    // flat, so that a stream leaves nothing to free.
    std::vector<MetaSlot> metas;
    IdIndex metaIndex;
    std::vector<LibrarySlot> libraries; // the first librariesUsed are this stream's
    std::size_t librariesUsed = 0;
    IdIndex libraryIndex;
    MemberType arrayType; // scratch for an array's element type, its name's room kept
    // Class objects as read, each into a record of its class's layout.
    std::vector<Box<SaveRecord>> records;
    std::vector<Link> links; // non-primitive members of every class object, in reading order
    std::vector<std::unique_ptr<RawArray>> arrays;
    std::size_t arraysUsed = 0;
    std::vector<CachedMeta> metaCache;
    std::size_t metaCacheBytes = 0;
    bool busy = false;

    // What the cache may hold: a few dozen classes, a few pages of metadata.
    static constexpr std::size_t kCachedMetas = 64;
    static constexpr std::size_t kCachedMetaBytes = std::size_t{32} << 10;

    static constexpr std::size_t kKeptInput = std::size_t{64} << 10;

    void Prepare(std::size_t inputSize)
    {
        index.Prepare(inputSize);
        metaIndex.Prepare(inputSize);
        libraryIndex.Prepare(inputSize);
        // Records take about two dozen bytes on average in real saves.
        objects.reserve(inputSize / 24 + 8);
        records.reserve(inputSize / 24 + 8);
        links.reserve(inputSize / 12 + 16);
    }
    void Finish()
    {
        index.Forget(objects);
        objects.clear();
        records.clear();
        links.clear();
        metaIndex.Forget(metas);
        metas.clear();
        libraryIndex.Forget(std::span<const LibrarySlot>(libraries.data(), librariesUsed));
        librariesUsed = 0;
        metasUsed = 0;
        arraysUsed = 0;
        if (arrays.size() > 256) {
            arrays.resize(256);
        }
        for (auto& a : arrays) {
            if (a->values.capacity() > kKeptInput / 4) {
                a->values = {};
            }
        }
        if (index.Capacity() > 2 * kKeptInput / 8 + 64 || objects.capacity() > kKeptInput / 24 + 8 ||
            records.capacity() > kKeptInput / 24 + 8 || links.capacity() > kKeptInput / 12 + 16 ||
            metaStore.size() > 256 || libraries.size() > 256) {
            index.Release();
            std::vector<RawObj>().swap(objects);
            std::vector<Box<SaveRecord>>().swap(records);
            std::vector<Link>().swap(links);
            std::vector<std::unique_ptr<ClassMeta>>().swap(metaStore);
            std::vector<MetaSlot>().swap(metas);
            metaIndex.Release();
            std::vector<LibrarySlot>().swap(libraries);
            libraryIndex.Release();
        }
    }
    // An array's slot, emptied, reusing one from an earlier stream when there is one.
    std::uint32_t NewArray()
    {
        if (arraysUsed == arrays.size()) {
            arrays.push_back(std::make_unique<RawArray>());
        } else {
            RawArray& a = *arrays[arraysUsed];
            a.lengths.clear();
            a.lowerBounds.clear();
            a.values.clear();
        }
        return static_cast<std::uint32_t>(arraysUsed++);
    }
    // A class record's metadata slot, reusing one from an earlier stream when there is one.
    ClassMeta* NewMeta()
    {
        if (metasUsed == metaStore.size()) {
            metaStore.push_back(std::make_unique<ClassMeta>());
        } else {
            ClassMeta& m = *metaStore[metasUsed];
            m.name.clear();
            m.libId = 0;
            m.names.clear();
            m.types.clear();
            m.linkOf.clear();
            m.linkMember.clear();
            m.links = 0;
            m.fixedMembers = 0;
            m.fixedBytes = 0;
            m.keyAt = kNotLooked;
            m.valueAt = kNotLooked;
            m.plan.reset();
        }
        return metaStore[metasUsed++].get();
    }

    // The cached metadata written as bytes, whose libraries are called the same
    // in this stream; nullptr if there is none.
    template <class Libraries>
    ClassMeta* FindMeta(Record record, std::span<const std::uint8_t> bytes, Libraries&& libraryName)
    {
        for (auto& c : metaCache) {
            if (c.record != record || c.bytes.size() != bytes.size() ||
                std::memcmp(c.bytes.data(), bytes.data(), bytes.size()) != 0) {
                continue;
            }
            bool same = true;
            for (std::size_t i = 0; same && i < c.libIds.size(); ++i) {
                same = libraryName(c.libIds[i]) == c.libNames[i];
            }
            if (same) {
                return c.meta.get();
            }
        }
        return nullptr;
    }
    // Keeps meta (just read from bytes) for later streams when there is room;
    // returns where it now lives.
    template <class Libraries>
    ClassMeta* RememberMeta(Record record, std::span<const std::uint8_t> bytes, ClassMeta* meta,
                            Libraries&& libraryName)
    {
        if (metaCache.size() >= kCachedMetas || metaCacheBytes + bytes.size() > kCachedMetaBytes) {
            return meta;
        }
        CachedMeta c;
        c.record = record;
        c.bytes.assign(bytes.begin(), bytes.end());
        for (const auto& t : meta->types) {
            if (t.bt == BinaryType::Class) {
                c.libIds.push_back(t.libId);
            }
        }
        if (record == Record::ClassWithMembersAndTypes) {
            c.libIds.push_back(meta->libId);
        }
        for (const auto id : c.libIds) {
            c.libNames.emplace_back(libraryName(id));
        }
        c.meta = std::make_unique<ClassMeta>(std::move(*meta));
        metaCacheBytes += bytes.size();
        return metaCache.emplace_back(std::move(c)).meta.get();
    }
};

// Lends the calling thread's workspace for one decode (a fresh one if it is in use).
class WorkspaceLease {
public:
    WorkspaceLease()
    {
        thread_local Workspace shared;
        if (!shared.busy) {
            ws_ = &shared;
        } else {
            own_ = std::make_unique<Workspace>();
            ws_ = own_.get();
        }
        ws_->busy = true;
    }
    ~WorkspaceLease()
    {
        ws_->Finish();
        ws_->busy = false;
    }
    WorkspaceLease(const WorkspaceLease&) = delete;
    WorkspaceLease& operator=(const WorkspaceLease&) = delete;
    Workspace& operator*() { return *ws_; }

private:
    Workspace* ws_ = nullptr;
    std::unique_ptr<Workspace> own_;
};

class Decoder {
public:
    Decoder(std::span<const std::uint8_t> bytes, const NrbfReader::Limits& limits, Workspace& ws)
        : begin_(bytes.data()), p_(bytes.data()), end_(bytes.data() + bytes.size()), limits_(limits),
          budget_(bytes.size() * limits.valuesPerByte + limits.valuesSlack), objects_(ws.objects), index_(ws.index),
          ws_(ws), records_(ws.records), links_(ws.links)
    {
        ws.Prepare(bytes.size());
    }

    Result<SaveValue> Run()
    {
        if (!Parse()) {
            return *error_;
        }
        auto root = index_.Find(rootId_);
        if (!root) {
            return Error{fmt::format("root object {} is missing", rootId_)};
        }
        RawObj& r = objects_[*root];
        if (r.kind == RawObj::Kind::String) {
            return Error{"root is a string, not an object"};
        }
        CountRefs();
        ++r.refs;
        SaveValue v = MaterializeObject(*root, 0);
        if (error_) {
            return *error_;
        }
        return v;
    }

private:
    // ---------------- bounded reading ----------------
    // Failing is rare: kept out of line so that the reading fast paths stay small.
    [[gnu::noinline, gnu::cold]] bool Fail(std::string_view message)
    {
        if (!error_) {
            error_ = Error{std::string(message)};
        }
        return false;
    }
    // Formats the message only when failing, out of the callers' fast paths.
    template <class... A>
    [[gnu::noinline, gnu::cold]] bool Failf(fmt::format_string<A...> format, A&&... args)
    {
        return Fail(fmt::format(format, std::forward<A>(args)...));
    }
    [[gnu::noinline, gnu::cold]] bool EndsEarly() { return Fail("stream ends early"); }
    std::size_t Remaining() const { return static_cast<std::size_t>(end_ - p_); }
    [[gnu::always_inline]] bool Need(std::size_t n)
    {
        if (Remaining() < n) [[unlikely]] {
            return EndsEarly();
        }
        return true;
    }
    [[gnu::always_inline]] bool U8(std::uint8_t* v)
    {
        if (!Need(1)) {
            return false;
        }
        *v = *p_++;
        return true;
    }
    template <class T>
    [[gnu::always_inline]] bool Fixed(T* v)
    {
        if (!Need(sizeof(T))) {
            return false;
        }
        std::make_unsigned_t<T> u = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&u, p_, sizeof(T));
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                u = static_cast<std::make_unsigned_t<T>>(u | (static_cast<std::make_unsigned_t<T>>(p_[i]) << (8 * i)));
            }
        }
        p_ += sizeof(T);
        *v = static_cast<T>(u);
        return true;
    }
    [[gnu::always_inline]] bool I32(std::int32_t* v) { return Fixed(v); }
    bool Count(std::int32_t* v, const char* what)
    {
        if (!I32(v)) {
            return false;
        }
        if (*v < 0) {
            return Failf("negative {}", what);
        }
        return true;
    }
    bool Str(std::string* out)
    {
        std::uint32_t len = 0;
        if (!StrLength(&len) || !Need(len)) {
            return false;
        }
        out->assign(reinterpret_cast<const char*>(p_), len);
        p_ += len;
        return true;
    }
    bool StrLength(std::uint32_t* out)
    {
        // Almost every string is shorter than 128 bytes: one length byte.
        if (p_ != end_ && *p_ < 0x80) [[likely]] {
            *out = *p_++;
            return true;
        }
        std::uint32_t len = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = 0;
            if (!U8(&b)) {
                return false;
            }
            if (i == 4 && b > 0x07) {
                return Fail("bad string length");
            }
            len |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) {
                break;
            }
            if (i == 4) {
                return Fail("bad string length");
            }
        }
        *out = len;
        return true;
    }
    // A string's bytes left where they are in the input.
    bool StrInPlace(std::size_t* at, std::uint32_t* len)
    {
        if (!StrLength(len) || !Need(*len)) {
            return false;
        }
        *at = static_cast<std::size_t>(p_ - begin_);
        p_ += *len;
        return true;
    }
    bool Spend(std::size_t n)
    {
        if (n > budget_) {
            return Fail("stream describes more data than its size allows");
        }
        budget_ -= n;
        return true;
    }

    bool ReadChar(Char* c)
    {
        std::uint8_t b0 = 0;
        if (!U8(&b0)) {
            return false;
        }
        std::uint32_t cp = 0;
        int extra = 0;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            extra = 1;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            extra = 2;
        } else {
            return Fail("bad character");
        }
        for (int i = 0; i < extra; ++i) {
            std::uint8_t b = 0;
            if (!U8(&b)) {
                return false;
            }
            if ((b & 0xC0) != 0x80) {
                return Fail("bad character");
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        // A lone surrogate decodes to the replacement character, as on the platform.
        c->unit = (cp >= 0xD800 && cp <= 0xDFFF) ? u'\uFFFD' : static_cast<char16_t>(cp);
        return true;
    }

    // Reads a primitive of the given type into v's bits (texts stay in the input).
    bool ReadPrimitive(PrimitiveType type, RawVal* v)
    {
        v->tag = RawVal::Tag::Prim;
        v->prim = type;
        switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return Bits<std::uint8_t>(v);
        case PrimitiveType::Char: {
            Char c;
            if (!ReadChar(&c)) return false;
            v->bits = c.unit;
            return true;
        }
        case PrimitiveType::Decimal:
        case PrimitiveType::String: {
            std::size_t at = 0;
            std::uint32_t len = 0;
            if (!StrInPlace(&at, &len)) return false;
            v->bits = at;
            v->ref = static_cast<std::int32_t>(len);
            return true;
        }
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return Bits<std::uint16_t>(v);
        case PrimitiveType::Single:
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32: return Bits<std::uint32_t>(v);
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan: return Bits<std::uint64_t>(v);
        case PrimitiveType::DateTime: {
            if (!Bits<std::uint64_t>(v)) return false;
            if (static_cast<std::int64_t>(v->bits & 0x3FFFFFFFFFFFFFFFULL) > DateTime::kMaxTicks) {
                return Fail("DateTime ticks out of range");
            }
            return true;
        }
        default: return Failf("bad primitive type {}", static_cast<int>(type));
        }
    }
    template <class U>
    bool Bits(RawVal* v)
    {
        U u = 0;
        if (!Fixed(&u)) {
            return false;
        }
        v->bits = u;
        return true;
    }

    // A primitive member read straight into its record.
    [[gnu::always_inline]] bool AppendPrimitive(PrimitiveType type, SaveRecord& r)
    {
        switch (type) {
        case PrimitiveType::Int32: return AppendFixed<std::int32_t>(r);
        case PrimitiveType::Boolean: {
            std::uint8_t b = 0;
            if (!U8(&b)) return false;
            r.AppendValue(b != 0);
            return true;
        }
        case PrimitiveType::Byte: return AppendFixed<std::uint8_t>(r);
        case PrimitiveType::SByte: return AppendFixed<std::int8_t>(r);
        case PrimitiveType::Int16: return AppendFixed<std::int16_t>(r);
        case PrimitiveType::UInt16: return AppendFixed<std::uint16_t>(r);
        case PrimitiveType::UInt32: return AppendFixed<std::uint32_t>(r);
        case PrimitiveType::Int64: return AppendFixed<std::int64_t>(r);
        case PrimitiveType::UInt64: return AppendFixed<std::uint64_t>(r);
        case PrimitiveType::Single: {
            std::uint32_t u = 0;
            if (!Fixed(&u)) return false;
            r.AppendValue(std::bit_cast<float>(u));
            return true;
        }
        case PrimitiveType::Double: {
            std::uint64_t u = 0;
            if (!Fixed(&u)) return false;
            r.AppendValue(std::bit_cast<double>(u));
            return true;
        }
        default: return ReadScalar(type, &r.AppendValue());
        }
    }
    template <class T>
    [[gnu::always_inline]] bool AppendFixed(SaveRecord& r)
    {
        T v{};
        if (!Fixed(&v)) {
            return false;
        }
        r.AppendValue(v);
        return true;
    }

    // A fixed-size primitive (FixedSize) at q, whose bytes are known to be there,
    // appended to r; returns where the next value starts.
    static const std::uint8_t* AppendFixedAt(PrimitiveType type, const std::uint8_t* q, SaveRecord& r)
    {
        switch (type) {
        case PrimitiveType::Boolean: r.AppendValue(*q != 0); return q + 1;
        case PrimitiveType::Byte: return AppendAt<std::uint8_t>(q, r);
        case PrimitiveType::SByte: return AppendAt<std::int8_t>(q, r);
        case PrimitiveType::Int16: return AppendAt<std::int16_t>(q, r);
        case PrimitiveType::UInt16: return AppendAt<std::uint16_t>(q, r);
        case PrimitiveType::Int32: return AppendAt<std::int32_t>(q, r);
        case PrimitiveType::UInt32: return AppendAt<std::uint32_t>(q, r);
        case PrimitiveType::Int64: return AppendAt<std::int64_t>(q, r);
        case PrimitiveType::UInt64: return AppendAt<std::uint64_t>(q, r);
        case PrimitiveType::Single: r.AppendValue(std::bit_cast<float>(LoadAt<std::uint32_t>(q))); return q + 4;
        case PrimitiveType::Double: r.AppendValue(std::bit_cast<double>(LoadAt<std::uint64_t>(q))); return q + 8;
        default: return q; // not reached: FixedSize admits only the types above
        }
    }
    template <class T>
    static T LoadAt(const std::uint8_t* q)
    {
        std::make_unsigned_t<T> u = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&u, q, sizeof(T));
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                u = static_cast<std::make_unsigned_t<T>>(u | (static_cast<std::make_unsigned_t<T>>(q[i]) << (8 * i)));
            }
        }
        return static_cast<T>(u);
    }
    template <class T>
    static const std::uint8_t* AppendAt(const std::uint8_t* q, SaveRecord& r)
    {
        r.AppendValue(LoadAt<T>(q));
        return q + sizeof(T);
    }

    // A primitive read straight into an empty slot.
    bool ReadScalar(PrimitiveType type, SaveValue* out)
    {
        RawVal v;
        if (!ReadPrimitive(type, &v)) {
            return false;
        }
        PutPrimitive(v, out);
        return true;
    }

    // The save value of a primitive read by ReadPrimitive, into an empty slot.
    // Values that may throw while being built are built first and moved in:
    // emplacing them directly goes through a temporary variant.
    void PutPrimitive(const RawVal& v, SaveValue* out)
    {
        const std::uint64_t b = v.bits;
        switch (v.prim) {
        case PrimitiveType::Boolean: Put<bool>(out, b != 0); return;
        case PrimitiveType::Byte: Put<std::uint8_t>(out, static_cast<std::uint8_t>(b)); return;
        case PrimitiveType::SByte: Put<std::int8_t>(out, static_cast<std::int8_t>(b)); return;
        case PrimitiveType::Char: Put<Char>(out, Char{static_cast<char16_t>(b)}); return;
        case PrimitiveType::Int16: Put<std::int16_t>(out, static_cast<std::int16_t>(b)); return;
        case PrimitiveType::UInt16: Put<std::uint16_t>(out, static_cast<std::uint16_t>(b)); return;
        case PrimitiveType::Int32: Put<std::int32_t>(out, static_cast<std::int32_t>(b)); return;
        case PrimitiveType::UInt32: Put<std::uint32_t>(out, static_cast<std::uint32_t>(b)); return;
        case PrimitiveType::Int64: Put<std::int64_t>(out, static_cast<std::int64_t>(b)); return;
        case PrimitiveType::UInt64: Put<std::uint64_t>(out, b); return;
        case PrimitiveType::Single: Put<float>(out, std::bit_cast<float>(static_cast<std::uint32_t>(b))); return;
        case PrimitiveType::Double: Put<double>(out, std::bit_cast<double>(b)); return;
        case PrimitiveType::TimeSpan: Put<TimeSpan>(out, TimeSpan{static_cast<std::int64_t>(b)}); return;
        case PrimitiveType::DateTime: {
            const auto ticks = static_cast<std::int64_t>(b & 0x3FFFFFFFFFFFFFFFULL);
            const auto kindBits = static_cast<std::uint8_t>(b >> 62);
            // Kind 3 is the platform's "local, ambiguous hour" flag: still local.
            const auto kind = kindBits == 0 ? DateTimeKind::Unspecified
                              : kindBits == 1 ? DateTimeKind::Utc
                                              : DateTimeKind::Local;
            Put<DateTime>(out, DateTime{ticks, kind});
            return;
        }
        case PrimitiveType::Decimal:
        case PrimitiveType::String: {
            const std::string_view text(reinterpret_cast<const char*>(begin_) + v.bits,
                                        static_cast<std::uint32_t>(v.ref));
            if (v.prim == PrimitiveType::Decimal) {
                Put<Decimal>(out, Decimal{std::string(text)});
            } else {
                PutText(v.bits, static_cast<std::uint32_t>(v.ref), out);
            }
            return;
        }
        default: return;
        }
    }
    // A value of type T built in the empty slot out. Cheaper than emplacing: the
    // slot is known to hold nothing, and T is built where it stays.
    template <class T, class... A>
    static T& Put(SaveValue* out, A&&... args)
    {
        std::destroy_at(out);
        try {
            std::construct_at(out, std::in_place_type<T>, std::forward<A>(args)...);
        } catch (...) {
            std::construct_at(out);
            throw;
        }
        return *std::get_if<T>(&out->storage());
    }
    std::string_view Text(std::size_t at, std::uint32_t len) const
    {
        return std::string_view(reinterpret_cast<const char*>(begin_) + at, len);
    }
    // Input text into an empty slot, copied once: building a string and moving
    // it in copies a short one once more.
    void PutText(std::size_t at, std::uint32_t len, SaveValue* out) { Put<std::string>(out, Text(at, len)); }
    bool ReadPrimitiveCode(PrimitiveType* out)
    {
        std::uint8_t code = 0;
        if (!U8(&code)) {
            return false;
        }
        if (!IsValuePrimitive(code) && code != static_cast<std::uint8_t>(PrimitiveType::String)) {
            return Failf("bad primitive type {}", code);
        }
        *out = static_cast<PrimitiveType>(code);
        return true;
    }

    // ---------------- records ----------------
    bool Parse()
    {
        std::uint8_t rt = 0;
        if (!U8(&rt)) {
            return false;
        }
        if (rt != static_cast<std::uint8_t>(Record::SerializedStreamHeader)) {
            return Fail("missing stream header");
        }
        std::int32_t headerId = 0;
        std::int32_t major = 0;
        std::int32_t minor = 0;
        if (!I32(&rootId_) || !I32(&headerId) || !I32(&major) || !I32(&minor)) {
            return false;
        }
        if (major != 1 || minor != 0) {
            return Failf("unsupported stream version {}.{}", major, minor);
        }
        for (;;) {
            if (!U8(&rt)) {
                return false;
            }
            switch (static_cast<Record>(rt)) {
            case Record::MessageEnd: return true;
            case Record::BinaryLibrary:
                if (!ReadLibrary()) {
                    return false;
                }
                continue;
            case Record::MemberPrimitiveTyped:
            case Record::MemberReference:
            case Record::ObjectNull:
            case Record::ObjectNullMultiple256:
            case Record::ObjectNullMultiple: return Fail("value record outside an object");
            default: break;
            }
            RawVal v;
            // Records of a class already seen are most of a stream.
            if (rt == static_cast<std::uint8_t>(Record::ClassWithId) && limits_.maxDepth >= 0) {
                if (!ReadClass(Record::ClassWithId, 0, &v)) {
                    return false;
                }
                continue;
            }
            if (!ReadValue(rt, 0, &v)) {
                return false;
            }
        }
    }

    // Adds an object to the table, its fields set by fill where it is kept (a
    // copy of one built beforehand reads back its fields' fresh stores, which
    // stalls); false (and the error set) when its id is 0 or taken.
    template <class Fill>
    [[gnu::always_inline]] bool Register(RawObj::Kind kind, std::int32_t id, Fill&& fill)
    {
        if (id == 0 || !index_.Insert(id, objects_.size())) [[unlikely]] {
            return RegisterFailed(id);
        }
        RawObj& o = objects_.emplace_back();
        o.kind = kind;
        o.id = id;
        fill(o);
        return true;
    }
    bool RegisterString(std::int32_t id, std::size_t at, std::uint32_t len)
    {
        return Register(RawObj::Kind::String, id, [&](RawObj& o) {
            o.strAt = at;
            o.strLen = len;
        });
    }
    [[gnu::noinline, gnu::cold]] bool RegisterFailed(std::int32_t id)
    {
        return id == 0 ? Fail("object id 0") : Failf("object id {} used twice", id);
    }

    bool ReadLibrary()
    {
        std::int32_t id = 0;
        if (!I32(&id)) {
            return false;
        }
        auto& libs = ws_.libraries;
        if (ws_.librariesUsed == libs.size()) {
            libs.emplace_back();
        }
        LibrarySlot& slot = libs[ws_.librariesUsed];
        slot.id = id;
        if (!Str(&slot.name)) {
            return false;
        }
        if (!ws_.libraryIndex.Insert(id, ws_.librariesUsed)) {
            return Failf("library id {} used twice", id);
        }
        ++ws_.librariesUsed;
        return true;
    }

    std::string_view LibraryName(std::int32_t libId)
    {
        if (libId == 0) {
            return kCorlibName;
        }
        const auto at = ws_.libraryIndex.Find(libId);
        return at ? std::string_view(ws_.libraries[*at].name) : std::string_view{};
    }

    ClassMeta* MetaOf(std::int32_t id)
    {
        const auto at = ws_.metaIndex.Find(id);
        return at ? ws_.metas[*at].meta : nullptr;
    }

    // Reads one record that stands for a value; sets *out to its reference,
    // primitive, null or null run. A BinaryLibrary before it is consumed.
    bool ReadValue(std::uint8_t rt, int depth, RawVal* out)
    {
        while (rt == static_cast<std::uint8_t>(Record::BinaryLibrary)) {
            if (!ReadLibrary() || !U8(&rt)) {
                return false;
            }
        }
        if (depth > limits_.maxDepth) {
            return Fail("objects nested too deeply");
        }
        switch (static_cast<Record>(rt)) {
        case Record::ClassWithId:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes: return ReadClass(static_cast<Record>(rt), depth, out);
        case Record::BinaryObjectString: {
            std::int32_t id = 0;
            std::size_t at = 0;
            std::uint32_t len = 0;
            if (!I32(&id) || !StrInPlace(&at, &len) || !Spend(1)) {
                return false;
            }
            out->tag = RawVal::Tag::Ref;
            out->ref = id;
            return RegisterString(id, at, len);
        }
        case Record::BinaryArray:
        case Record::ArraySinglePrimitive:
        case Record::ArraySingleObject:
        case Record::ArraySingleString: return ReadArray(static_cast<Record>(rt), depth, out);
        case Record::MemberPrimitiveTyped: {
            PrimitiveType type{};
            if (!ReadPrimitiveCode(&type) || !ReadPrimitive(type, out)) {
                return false;
            }
            return Spend(1);
        }
        case Record::MemberReference:
            out->tag = RawVal::Tag::Ref;
            return I32(&out->ref);
        case Record::ObjectNull: out->tag = RawVal::Tag::Null; return true;
        case Record::ObjectNullMultiple256: {
            std::uint8_t n = 0;
            if (!U8(&n)) {
                return false;
            }
            out->tag = RawVal::Tag::NullRun;
            out->ref = n;
            return true;
        }
        case Record::ObjectNullMultiple:
            out->tag = RawVal::Tag::NullRun;
            return Count(&out->ref, "null count");
        case Record::SerializedStreamHeader: return Fail("second stream header");
        case Record::MessageEnd: return Fail("message end inside an object");
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers: return Fail("untyped class records are not supported");
        case Record::MethodCall:
        case Record::MethodReturn: return Fail("remoting records are not supported");
        default: return Failf("unknown record type {}", rt);
        }
    }

    bool ReadMemberTypes(ClassMeta* meta, std::int32_t count)
    {
        meta->types.resize(static_cast<std::size_t>(count));
        for (auto& t : meta->types) {
            std::uint8_t bt = 0;
            if (!U8(&bt)) {
                return false;
            }
            if (bt > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                return Failf("bad member type {}", bt);
            }
            t.bt = static_cast<BinaryType>(bt);
        }
        for (auto& t : meta->types) {
            if (!ReadTypeInfo(&t)) {
                return false;
            }
        }
        return true;
    }

    bool ReadTypeInfo(MemberType* t)
    {
        switch (t->bt) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            if (!ReadPrimitiveCode(&t->prim)) {
                return false;
            }
            if (t->prim == PrimitiveType::String) {
                return Fail("string as a primitive member type");
            }
            return true;
        case BinaryType::SystemClass: return Str(&t->className);
        case BinaryType::Class:
            if (!Str(&t->className) || !I32(&t->libId)) {
                return false;
            }
            if (LibraryName(t->libId).empty()) {
                return Failf("unknown library {}", t->libId);
            }
            return true;
        default: return true;
        }
    }

    // The metadata of a class record, read after its object id.
    ClassMeta* ReadMeta(Record rt)
    {
        ClassMeta* meta = ws_.NewMeta();
        std::int32_t count = 0;
        if (!Str(&meta->name) || !Count(&count, "member count")) {
            return nullptr;
        }
        if (static_cast<std::size_t>(count) > Remaining()) {
            EndsEarly();
            return nullptr;
        }
        meta->names.resize(static_cast<std::size_t>(count));
        for (auto& n : meta->names) {
            if (!Str(&n)) {
                return nullptr;
            }
        }
        if (!ReadMemberTypes(meta, count)) {
            return nullptr;
        }
        if (rt == Record::ClassWithMembersAndTypes) {
            if (!I32(&meta->libId)) {
                return nullptr;
            }
            if (meta->libId == 0 || LibraryName(meta->libId).empty()) {
                Failf("unknown library {}", meta->libId);
                return nullptr;
            }
        }
        for (const auto& t : meta->types) {
            const std::uint32_t size = t.bt == BinaryType::Primitive ? FixedSize(t.prim) : 0;
            if (size == 0) {
                break;
            }
            ++meta->fixedMembers;
            meta->fixedBytes += size;
        }
        meta->linkOf.resize(meta->types.size());
        for (std::size_t i = 0; i < meta->types.size(); ++i) {
            if (meta->types[i].bt == BinaryType::Primitive) {
                meta->linkOf[i] = -1;
            } else {
                meta->linkOf[i] = static_cast<std::int32_t>(meta->links++);
                meta->linkMember.push_back(static_cast<std::uint32_t>(i));
            }
        }
        MakePlan(*meta);
        return meta;
    }

    // Where the metadata of a class record starting here ends, without reading
    // it; nullptr if it does not hold together (ReadMeta then says why).
    const std::uint8_t* SkimMeta(Record rt) const
    {
        const std::uint8_t* q = p_;
        const auto skipString = [&]() {
            std::uint32_t len = 0;
            for (int i = 0;; ++i) {
                if (q == end_) {
                    return false;
                }
                const std::uint8_t b = *q++;
                if (i == 4 && b > 0x07) {
                    return false;
                }
                len |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
                if ((b & 0x80) == 0) {
                    break;
                }
            }
            if (static_cast<std::size_t>(end_ - q) < len) {
                return false;
            }
            q += len;
            return true;
        };
        const auto skip = [&](std::size_t n) {
            if (static_cast<std::size_t>(end_ - q) < n) {
                return false;
            }
            q += n;
            return true;
        };
        if (!skipString() || !skip(4)) {
            return nullptr;
        }
        const std::int64_t count = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(q[-4]) | static_cast<std::uint32_t>(q[-3]) << 8 |
            static_cast<std::uint32_t>(q[-2]) << 16 | static_cast<std::uint32_t>(q[-1]) << 24);
        if (count < 0 || count > end_ - q) {
            return nullptr;
        }
        for (std::int64_t i = 0; i < count; ++i) {
            if (!skipString()) {
                return nullptr;
            }
        }
        const std::uint8_t* types = q;
        if (!skip(static_cast<std::size_t>(count))) {
            return nullptr;
        }
        for (std::int64_t i = 0; i < count; ++i) {
            bool ok = true;
            switch (types[i]) {
            case static_cast<std::uint8_t>(BinaryType::Primitive):
            case static_cast<std::uint8_t>(BinaryType::PrimitiveArray): ok = skip(1); break;
            case static_cast<std::uint8_t>(BinaryType::SystemClass): ok = skipString(); break;
            case static_cast<std::uint8_t>(BinaryType::Class): ok = skipString() && skip(4); break;
            case static_cast<std::uint8_t>(BinaryType::String):
            case static_cast<std::uint8_t>(BinaryType::Object):
            case static_cast<std::uint8_t>(BinaryType::ObjectArray):
            case static_cast<std::uint8_t>(BinaryType::StringArray): break;
            default: ok = false;
            }
            if (!ok) {
                return nullptr;
            }
        }
        if (rt == Record::ClassWithMembersAndTypes && !skip(4)) {
            return nullptr;
        }
        return q;
    }

    bool ReadClass(Record rt, int depth, RawVal* out)
    {
        struct {
            std::int32_t id = 0;
            ClassMeta* meta = nullptr;
            std::uint32_t firstLink = 0;
        } obj;
        if (!I32(&obj.id)) {
            return false;
        }
        if (rt == Record::ClassWithId) {
            std::int32_t metaId = 0;
            if (!I32(&metaId)) {
                return false;
            }
            // Runs of records of one class are the common case.
            if (lastMeta_ && lastMetaId_ == metaId) {
                obj.meta = lastMeta_;
            } else {
                ClassMeta* meta = MetaOf(metaId);
                if (!meta) {
                    return Failf("class of object {} refers to unknown metadata {}", obj.id, metaId);
                }
                obj.meta = meta;
                lastMeta_ = meta;
                lastMetaId_ = metaId;
            }
        } else {
            const std::uint8_t* start = p_;
            const std::uint8_t* stop = SkimMeta(rt);
            const auto libraryName = [this](std::int32_t id) { return LibraryName(id); };
            ClassMeta* meta = nullptr;
            if (stop) {
                meta = ws_.FindMeta(rt, std::span<const std::uint8_t>(start, stop), libraryName);
            }
            if (meta) {
                p_ = stop;
            } else {
                meta = ReadMeta(rt);
                if (!meta) {
                    return false;
                }
                meta = ws_.RememberMeta(rt, std::span<const std::uint8_t>(start, p_), meta, libraryName);
            }
            obj.meta = meta;
            // A second record with this id fails when it is registered; until
            // then the first one's metadata stands.
            if (ws_.metaIndex.Insert(obj.id, ws_.metas.size())) {
                ws_.metas.push_back(MetaSlot{obj.id, meta});
            }
            lastMeta_ = nullptr;
        }
        const ClassMeta& meta = *obj.meta;
        const std::size_t n = meta.types.size();
        if (!Spend(1 + n)) {
            return false;
        }
        // The record is built here in its class's layout; nested objects read
        // meanwhile add their links after this one's.
        // Its class name and layout are given only if it goes into the graph as
        // a record: a dictionary's own records and pairs never do.
        Box<SaveRecord> box;
        SaveRecord& r = *box;
        r.isStruct = obj.id < 0;
        r.Reserve(n);
        const std::size_t firstLink = links_.size();
        obj.firstLink = static_cast<std::uint32_t>(firstLink);
        for (std::uint32_t k = 0; k < meta.links; ++k) {
            links_.emplace_back(); // mostly one or two: cheaper than resizing
        }
        std::size_t link = firstLink;
        std::size_t i = 0;
        if (meta.fixedMembers != 0 && Remaining() >= meta.fixedBytes) [[likely]] {
            const std::uint8_t* q = p_;
            const MemberType* types = meta.types.data();
            for (; i < meta.fixedMembers; ++i) {
                // Game records are mostly numbers and flags.
                const PrimitiveType t = types[i].prim;
                if (t == PrimitiveType::Int32) {
                    q = AppendAt<std::int32_t>(q, r);
                } else if (t == PrimitiveType::Boolean) {
                    r.AppendValue(*q++ != 0);
                } else {
                    q = AppendFixedAt(t, q, r);
                }
            }
            p_ = q;
        }
        for (; i < n; ++i) {
            const MemberType& t = meta.types[i];
            if (t.bt == BinaryType::Primitive) {
                if (!AppendPrimitive(t.prim, r)) {
                    return false;
                }
                continue;
            }
            if (!ReadMember(depth, r, link++)) {
                return false;
            }
        }
        const auto record = static_cast<std::uint32_t>(records_.size());
        records_.push_back(std::move(box));
        out->tag = RawVal::Tag::Ref;
        out->ref = obj.id;
        return Register(RawObj::Kind::Class, obj.id, [&](RawObj& o) {
            o.meta = obj.meta;
            o.firstLink = obj.firstLink;
            o.record = record;
        });
    }

    // A member that is not a primitive, appended to r: what can be is its value
    // now, a reference is left for building the graph. Its link is named by
    // position: objects nested in it add links of their own.
    bool ReadMember(int depth, SaveRecord& r, std::size_t link)
    {
        std::uint8_t rt = 0;
        if (!U8(&rt)) {
            return false;
        }
        if (depth + 1 > limits_.maxDepth) {
            return Fail("objects nested too deeply");
        }
        switch (static_cast<Record>(rt)) {
        case Record::ObjectNull:
            r.AppendValue();
            links_[link].tag = Link::Tag::Value;
            return true;
        case Record::MemberReference: {
            std::int32_t id = 0;
            if (!I32(&id)) {
                return false;
            }
            r.AppendValue();
            links_[link] = Link{Link::Tag::Ref, id};
            return true;
        }
        case Record::MemberPrimitiveTyped: {
            PrimitiveType type{};
            if (!ReadPrimitiveCode(&type) || !AppendPrimitive(type, r)) {
                return false;
            }
            links_[link].tag = Link::Tag::Value;
            return Spend(1);
        }
        case Record::BinaryObjectString: {
            std::int32_t id = 0;
            std::size_t at = 0;
            std::uint32_t len = 0;
            if (!I32(&id) || !StrInPlace(&at, &len) || !Spend(1)) {
                return false;
            }
            r.AppendValue(std::in_place_type<std::string>, Text(at, len));
            links_[link] = Link{Link::Tag::String, id};
            return RegisterString(id, at, len);
        }
        default: break;
        }
        RawVal v;
        if (!ReadValue(rt, depth + 1, &v)) {
            return false;
        }
        switch (v.tag) {
        case RawVal::Tag::NullRun: return Fail("null run outside an array");
        case RawVal::Tag::Null:
            r.AppendValue();
            links_[link].tag = Link::Tag::Value;
            return true;
        case RawVal::Tag::Prim:
            PutPrimitive(v, &r.AppendValue());
            links_[link].tag = Link::Tag::Value;
            return true;
        case RawVal::Tag::Ref: break;
        }
        r.AppendValue();
        links_[link] = Link{Link::Tag::Ref, v.ref};
        return true;
    }

    bool ReadArray(Record rt, int depth, RawVal* out)
    {
        RawObj arr;
        arr.kind = RawObj::Kind::Array;
        arr.array = ws_.NewArray();
        // Nested arrays read below add slots, which leaves this one where it is.
        RawArray& data = *ws_.arrays[arr.array];
        if (!I32(&arr.id)) {
            return false;
        }
        std::int32_t len = 0;
        BinaryType bt = BinaryType::Object;
        MemberType& info = ws_.arrayType;
        info.bt = BinaryType::Object;
        info.prim = PrimitiveType::Int32;
        info.libId = 0;
        if (rt == Record::BinaryArray) {
            std::uint8_t shape = 0;
            std::int32_t rank = 0;
            if (!U8(&shape) || !I32(&rank)) {
                return false;
            }
            if (shape > static_cast<std::uint8_t>(Wire::ArrayShape::RectangularOffset)) {
                return Failf("bad array shape {}", shape);
            }
            if (rank < 1 || rank > kMaxRank) {
                return Failf("bad array rank {}", rank);
            }
            const auto s = static_cast<Wire::ArrayShape>(shape);
            const bool offsets = s == Wire::ArrayShape::SingleOffset || s == Wire::ArrayShape::JaggedOffset ||
                                 s == Wire::ArrayShape::RectangularOffset;
            const bool rect = s == Wire::ArrayShape::Rectangular || s == Wire::ArrayShape::RectangularOffset;
            if (!rect && rank != 1) {
                return Fail("single or jagged array with rank above 1");
            }
            std::int64_t total = 1;
            for (std::int32_t i = 0; i < rank; ++i) {
                std::int32_t l = 0;
                if (!Count(&l, "array length")) {
                    return false;
                }
                total *= l;
                if (total > 0x7FFFFFFF) {
                    return Fail("array too large");
                }
                data.lengths.push_back(l);
            }
            if (offsets) {
                for (std::int32_t i = 0; i < rank; ++i) {
                    std::int32_t lb = 0;
                    if (!I32(&lb)) {
                        return false;
                    }
                    data.lowerBounds.push_back(lb);
                }
            }
            std::uint8_t btc = 0;
            if (!U8(&btc)) {
                return false;
            }
            if (btc > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                return Failf("bad array element type {}", btc);
            }
            info.bt = static_cast<BinaryType>(btc);
            if (!ReadTypeInfo(&info)) {
                return false;
            }
            bt = info.bt;
            len = static_cast<std::int32_t>(total);
            if (rank == 1 && !offsets && s == Wire::ArrayShape::Single) {
                data.lengths.clear();
            }
        } else if (rt == Record::ArraySinglePrimitive) {
            if (!Count(&len, "array length") || !ReadPrimitiveCode(&info.prim)) {
                return false;
            }
            if (info.prim == PrimitiveType::String) {
                return Fail("string as a primitive array type");
            }
            bt = BinaryType::Primitive;
        } else {
            if (!Count(&len, "array length")) {
                return false;
            }
            bt = rt == Record::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
        arr.count = len;
        // Set in place: the slot's strings keep their room from one stream to the next.
        TypeRef& et = data.elemType;
        et.kind = TypeRef::Kind::Class;
        et.primitive = PrimitiveType::Int32;
        et.valueType = false;
        et.name.clear();
        et.library.clear();
        switch (bt) {
        case BinaryType::Primitive:
            et.kind = TypeRef::Kind::Primitive;
            et.primitive = info.prim;
            break;
        case BinaryType::String: et.kind = TypeRef::Kind::String; break;
        case BinaryType::Object: et.kind = TypeRef::Kind::Object; break;
        case BinaryType::SystemClass:
            et.name.assign(info.className);
            et.library.assign(kCorlibName);
            break;
        case BinaryType::Class:
            et.name.assign(info.className);
            et.library.assign(LibraryName(info.libId));
            break;
        case BinaryType::ObjectArray: SetArrayOf(&et, "System.Object"); break;
        case BinaryType::StringArray: SetArrayOf(&et, "System.String"); break;
        case BinaryType::PrimitiveArray: SetArrayOf(&et, PrimitiveTypeName(info.prim)); break;
        }
        if (bt == BinaryType::Primitive) {
            const int size = PrimitiveSize(info.prim);
            // Every element takes at least one byte.
            const std::size_t minBytes = static_cast<std::size_t>(len) * static_cast<std::size_t>(size > 0 ? size : 1);
            if (minBytes > Remaining()) {
                return Fail("stream ends early");
            }
            if (!Spend(static_cast<std::size_t>(len))) {
                return false;
            }
            data.values.resize(static_cast<std::size_t>(len));
            for (auto& v : data.values) {
                if (!ReadPrimitive(info.prim, &v)) {
                    return false;
                }
            }
        } else {
            // Null runs let few bytes stand for many elements; they stay runs here.
            std::int64_t filled = 0;
            // Elements that refer to objects are the common case (records follow their array).
            const bool refsInline = depth + 1 <= limits_.maxDepth;
            while (filled < len) {
                RawVal v;
                std::uint8_t r = 0;
                if (!U8(&r)) {
                    return false;
                }
                if (r == static_cast<std::uint8_t>(Record::MemberReference) && refsInline) {
                    v.tag = RawVal::Tag::Ref;
                    if (!I32(&v.ref)) {
                        return false;
                    }
                    ++filled;
                    data.values.push_back(v);
                    continue;
                }
                if (!ReadValue(r, depth + 1, &v)) {
                    return false;
                }
                if (v.tag == RawVal::Tag::NullRun) {
                    if (v.ref == 0 || v.ref > len - filled) {
                        return Fail("null run overflows its array");
                    }
                    filled += v.ref;
                } else {
                    if (v.tag == RawVal::Tag::Prim && bt != BinaryType::Object) {
                        return Fail("boxed primitive in a typed array");
                    }
                    ++filled;
                }
                data.values.push_back(std::move(v));
            }
        }
        if (!Spend(1)) {
            return false;
        }
        out->tag = RawVal::Tag::Ref;
        out->ref = arr.id;
        return Register(RawObj::Kind::Array, arr.id, [&](RawObj& o) {
            o.array = arr.array;
            o.count = arr.count;
        });
    }

    // ---------------- building the graph ----------------
    RawArray& Data(const RawObj& array) { return *ws_.arrays[array.array]; }

    RawObj* Lookup(std::int32_t id)
    {
        auto at = index_.Find(id);
        if (!at) {
            Failf("reference to missing object {}", id);
            return nullptr;
        }
        return &objects_[*at];
    }

    void CountRefs()
    {
        // Each reference is looked up once, here; building the graph follows what is kept.
        for (auto& l : links_) {
            if (l.tag == Link::Tag::Ref) {
                const auto at = index_.Find(l.id);
                l.at = at ? static_cast<std::uint32_t>(*at + 1) : 0;
                if (at) {
                    ++objects_[*at].refs;
                }
            }
        }
        // Every array of the stream has a slot of its own, registered or not
        // (one that failed to register has already failed the stream).
        for (std::size_t a = 0; a < ws_.arraysUsed; ++a) {
            for (auto& v : ws_.arrays[a]->values) {
                if (v.tag == RawVal::Tag::Ref) {
                    const auto at = index_.Find(v.ref);
                    v.bits = at ? *at + 1 : 0;
                    if (at) {
                        ++objects_[*at].refs;
                    }
                }
            }
        }
    }

    // An array element into an empty slot. canMove: the element's container is
    // built only once, so what it alone refers to may be moved into the graph.
    void MaterializeTo(const RawVal& v, bool canMove, int depth, SaveValue* out, bool prepaid = false)
    {
        if (error_ || (!prepaid && !Spend(1))) {
            return;
        }
        switch (v.tag) {
        case RawVal::Tag::Null:
        case RawVal::Tag::NullRun: return;
        case RawVal::Tag::Prim: PutPrimitive(v, out); return;
        case RawVal::Tag::Ref: break;
        }
        if (v.bits == 0) {
            Failf("reference to missing object {}", v.ref);
            return;
        }
        MaterializeObjectInto(static_cast<std::size_t>(v.bits - 1), depth + 1, out, canMove);
    }

    // The record a class object was read into.
    SaveRecord* RecordOf(RawObj& o)
    {
        if (o.taken) {
            // Only an object built once is moved; reaching it again means the count was wrong.
            Failf("object {} is used twice", o.id);
            return nullptr;
        }
        return records_[o.record].get();
    }

    // Member i of class object o into the empty slot out, as a member of a
    // container at depth: a reference is built, a value read in place is moved or copied.
    void MaterializeMember(RawObj& o, std::size_t i, bool canMove, int depth, SaveValue* out)
    {
        if (error_ || !Spend(1)) {
            return;
        }
        const std::int32_t li = o.meta->linkOf[i];
        const Link* link = li < 0 ? nullptr : &links_[o.firstLink + static_cast<std::size_t>(li)];
        if (link && link->tag == Link::Tag::Ref) {
            if (link->at == 0) {
                Failf("reference to missing object {}", link->id);
                return;
            }
            MaterializeObjectInto(link->at - 1, depth + 1, out, canMove);
            return;
        }
        if (link && link->tag == Link::Tag::String && depth + 1 > limits_.maxDepth) {
            Fail("objects nested too deeply");
            return;
        }
        SaveRecord* r = RecordOf(o);
        if (!r) {
            return;
        }
        SaveValue& v = r->ValueAt(i);
        if (canMove) {
            std::destroy_at(out); // empty: nothing to undo if the move throws (it does not)
            std::construct_at(out, std::move(v));
        } else {
            *out = v;
        }
    }

    SaveValue MaterializeObject(std::size_t index, int depth)
    {
        SaveValue v;
        MaterializeObjectInto(index, depth, &v, true);
        return v;
    }

    // Builds object index into the empty slot out (left unspecified on error).
    // canMove: the container asking for it is itself built only once.
    void MaterializeObjectInto(std::size_t index, int depth, SaveValue* out, bool canMove)
    {
        if (error_) {
            return;
        }
        if (depth > limits_.maxDepth) {
            Fail("objects nested too deeply");
            return;
        }
        RawObj& o = objects_[index];
        if (o.visiting) {
            Failf("object {} contains itself", o.id);
            return;
        }
        if (o.kind == RawObj::Kind::String) {
            PutText(o.strAt, o.strLen, out);
            return;
        }
        // Built only once when its container is and nothing else refers to it.
        canMove = canMove && o.refs <= 1;
        o.visiting = true;
        if (o.kind == RawObj::Kind::Array) {
            BuildArray(o, canMove, depth, out);
        } else {
            BuildClassInto(o, canMove, depth, out);
        }
        objects_[index].visiting = false;
    }

    // Elements of an array object, null runs expanded.
    bool Elements(RawObj& a, bool canMove, int depth, PoolVector<SaveValue>* out, std::int64_t limit = -1)
    {
        const std::int64_t want = limit < 0 ? a.count : limit;
        if (!Spend(static_cast<std::size_t>(want))) {
            return false;
        }
        out->reserve(static_cast<std::size_t>(want));
        for (const auto& v : Data(a).values) {
            if (static_cast<std::int64_t>(out->size()) >= want) {
                break;
            }
            if (v.tag == RawVal::Tag::NullRun) {
                const std::int64_t n = std::min<std::int64_t>(v.ref, want - static_cast<std::int64_t>(out->size()));
                out->resize(out->size() + static_cast<std::size_t>(n));
                continue;
            }
            MaterializeTo(v, canMove, depth, &out->emplace_back(), true);
            if (error_) {
                return false;
            }
        }
        return true;
    }

    static bool IsValueTypeItem(const SaveValue& v)
    {
        if (v.kind() == SaveValue::Kind::Enum) {
            return true;
        }
        const auto* r = v.As<SaveRecord>();
        return r && r->isStruct;
    }

    // Whether v can sit in a slot of type t without the writer refusing it.
    static bool Conforms(const SaveValue& v, const TypeRef& t)
    {
        switch (t.kind) {
        case TypeRef::Kind::Primitive: {
            if (!v.IsPrimitive()) {
                return false;
            }
            const auto k = v.kind();
            using K = SaveValue::Kind;
            switch (t.primitive) {
            case PrimitiveType::Boolean: return k == K::Boolean;
            case PrimitiveType::Byte: return k == K::Byte;
            case PrimitiveType::SByte: return k == K::SByte;
            case PrimitiveType::Char: return k == K::Char;
            case PrimitiveType::Decimal: return k == K::Decimal;
            case PrimitiveType::Double: return k == K::Double;
            case PrimitiveType::Single: return k == K::Single;
            case PrimitiveType::Int16: return k == K::Int16;
            case PrimitiveType::UInt16: return k == K::UInt16;
            case PrimitiveType::Int32: return k == K::Int32;
            case PrimitiveType::UInt32: return k == K::UInt32;
            case PrimitiveType::Int64: return k == K::Int64;
            case PrimitiveType::UInt64: return k == K::UInt64;
            case PrimitiveType::TimeSpan: return k == K::TimeSpan;
            case PrimitiveType::DateTime: return k == K::DateTime;
            default: return false;
            }
        }
        case TypeRef::Kind::String: return v.IsNull() || v.kind() == SaveValue::Kind::String;
        case TypeRef::Kind::Class: return !v.IsPrimitive(); // a raw primitive has no class slot
        default: return true;
        }
    }

    void BuildArray(RawObj& a, bool canMove, int depth, SaveValue* slot)
    {
        const RawArray& data = Data(a);
        SaveArray& out = *Put<Box<SaveArray>>(slot);
        out.elementType = data.elemType;
        out.lengths = data.lengths;
        out.lowerBounds = data.lowerBounds;
        if (!Elements(a, canMove, depth, &out.items)) {
            return;
        }
        for (const auto& item : out.items) {
            if (!Conforms(item, out.elementType)) {
                Fail("array element does not match the array type");
                return;
            }
        }
        if (!out.items.empty() && IsValueTypeItem(out.items.front())) {
            out.elementType.valueType = true;
        }
    }

    // Index of the member called name, or -1.
    static std::int32_t MemberIndex(const RawObj& o, std::string_view name)
    {
        const auto& names = o.meta->names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
    // The link of member i; nullptr for a primitive member.
    const Link* LinkOf(const RawObj& o, std::size_t i) const
    {
        const std::int32_t li = o.meta->linkOf[i];
        return li < 0 ? nullptr : &links_[o.firstLink + static_cast<std::size_t>(li)];
    }
    // The value read in place for member i (null for a reference).
    const SaveValue* ReadValueOf(RawObj& o, std::size_t i)
    {
        SaveRecord* r = RecordOf(o);
        return r ? &r->ValueAt(i) : nullptr;
    }
    bool IntMember(RawObj& o, std::string_view name, std::int32_t* out)
    {
        const std::int32_t i = MemberIndex(o, name);
        const Link* link = i < 0 ? nullptr : LinkOf(o, static_cast<std::size_t>(i));
        const SaveValue* v = i < 0 || (link && link->tag != Link::Tag::Value)
                                 ? nullptr
                                 : ReadValueOf(o, static_cast<std::size_t>(i));
        const std::int32_t* n = v ? v->As<std::int32_t>() : nullptr;
        if (!n) {
            return Failf("{} has no Int32 \"{}\"", o.meta->name, name);
        }
        *out = *n;
        return true;
    }
    // The array object a member refers to; nullptr (and no error) for null.
    RawObj* ArrayMember(RawObj& o, std::string_view name, bool* ok)
    {
        *ok = false;
        const std::int32_t i = MemberIndex(o, name);
        if (i < 0) {
            Failf("{} has no \"{}\"", o.meta->name, name);
            return nullptr;
        }
        const Link* link = LinkOf(o, static_cast<std::size_t>(i));
        if (!link || link->tag == Link::Tag::Value) {
            const SaveValue* v = ReadValueOf(o, static_cast<std::size_t>(i));
            if (v && v->IsNull()) {
                *ok = true;
                return nullptr;
            }
            if (v) {
                Failf("\"{}\" of {} is not an array", name, o.meta->name);
            }
            return nullptr;
        }
        RawObj* a = Lookup(link->id);
        if (!a) {
            return nullptr;
        }
        if (a->kind != RawObj::Kind::Array) {
            Failf("\"{}\" of {} is not an array", name, o.meta->name);
            return nullptr;
        }
        if (a->visiting) {
            Failf("object {} contains itself", a->id);
            return nullptr;
        }
        *ok = true;
        return a;
    }

    void MakePlan(ClassMeta& meta)
    {
        auto plan = std::make_unique<ClassPlan>();
        const std::string& name = meta.name;
        std::string_view args[2];
        if (name.starts_with(kDictionaryPrefix) && SplitGenericArguments(name, kDictionaryPrefix, args, 2)) {
            plan->shape = ClassPlan::Shape::Dictionary;
            plan->keyType = TypeRef::FromAssemblyQualifiedName(args[0]);
            plan->valueType = TypeRef::FromAssemblyQualifiedName(args[1]);
        } else if (name.starts_with(kListPrefix) && SplitGenericArguments(name, kListPrefix, args, 1)) {
            plan->shape = ClassPlan::Shape::List;
            plan->keyType = TypeRef::FromAssemblyQualifiedName(args[0]);
        } else if (name.starts_with(kHashSetPrefix) && SplitGenericArguments(name, kHashSetPrefix, args, 1) &&
                   TypeRef::FromAssemblyQualifiedName(args[0]).kind == TypeRef::Kind::String) {
            plan->shape = ClassPlan::Shape::Set;
        } else {
            plan->library = Nrbf::LibraryName(LibraryName(meta.libId));
            if (meta.names.size() == 1 && meta.names[0] == "value__" && meta.types[0].bt == BinaryType::Primitive &&
                meta.types[0].prim == PrimitiveType::Int32) {
                plan->shape = ClassPlan::Shape::Enum;
            } else {
                plan->shape = ClassPlan::Shape::Record;
            }
        }
        auto layout = std::make_shared<SaveRecord::Layout>();
        layout->slots.reserve(meta.types.size());
        for (std::size_t i = 0; i < meta.types.size(); ++i) {
            layout->slots.push_back(SaveRecord::Slot{meta.names[i], DeclaredType(meta.types[i])});
            if (meta.types[i].bt == BinaryType::String) {
                plan->stringMembers.push_back(static_cast<std::uint32_t>(i));
            }
        }
        plan->layout = std::move(layout);
        meta.plan = std::move(plan);
    }

    std::optional<TypeRef> DeclaredType(const MemberType& t)
    {
        switch (t.bt) {
        case BinaryType::Primitive: return std::nullopt;
        case BinaryType::String: return TypeRef::String();
        case BinaryType::Object: return TypeRef::Object();
        case BinaryType::SystemClass: return TypeRef::Class(t.className, std::string(kCorlibName), false);
        case BinaryType::Class: return TypeRef::Class(t.className, std::string(LibraryName(t.libId)), false);
        case BinaryType::ObjectArray: return ArrayOf("System.Object");
        case BinaryType::StringArray: return ArrayOf("System.String");
        case BinaryType::PrimitiveArray: return ArrayOf(PrimitiveTypeName(t.prim));
        }
        return std::nullopt;
    }

    void BuildClassInto(RawObj& o, bool canMove, int depth, SaveValue* out)
    {
        ClassMeta& meta = *o.meta;
        const ClassPlan& plan = *meta.plan;
        switch (plan.shape) {
        case ClassPlan::Shape::Dictionary: BuildDictionary(o, canMove, depth, plan.keyType, plan.valueType, out); return;
        case ClassPlan::Shape::List: BuildList(o, canMove, depth, plan.keyType, out); return;
        case ClassPlan::Shape::Set: BuildSet(o, canMove, depth, out); return;
        case ClassPlan::Shape::Enum: {
            const SaveValue* v = ReadValueOf(o, 0);
            if (!v) {
                return;
            }
            const std::int32_t* value = v->As<std::int32_t>();
            Put<Box<SaveEnum>>(out, SaveEnum{meta.name, plan.library.str(), value ? *value : 0});
            return;
        }
        case ClassPlan::Shape::Record: break;
        }
        const std::size_t n = meta.names.size();
        if (!Spend(n)) {
            return;
        }
        // The record read for the object goes into the graph as it is when
        // nothing else needs it, else a copy does; references are built into it.
        SaveRecord* read = RecordOf(o);
        if (!read) {
            return;
        }
        auto& box = records_[o.record];
        SaveRecord* built = nullptr;
        if (canMove) {
            built = Put<Box<SaveRecord>>(out, std::move(box)).get();
            o.taken = true;
        } else {
            built = Put<Box<SaveRecord>>(out, box).get();
        }
        SaveRecord& r = *built;
        r.className = meta.name;
        r.library = plan.library;
        r.UseLayout(plan.layout);
        const Link* links = links_.data() + o.firstLink;
        for (std::uint32_t k = 0; k < meta.links; ++k) {
            const Link& link = links[k];
            if (link.tag == Link::Tag::Value) {
                continue;
            }
            if (link.tag == Link::Tag::String) {
                // A string read in place still counts as one level down.
                if (depth + 1 > limits_.maxDepth) {
                    Fail("objects nested too deeply");
                    return;
                }
                continue;
            }
            if (link.at == 0) {
                Failf("reference to missing object {}", link.id);
                return;
            }
            MaterializeObjectInto(link.at - 1, depth + 1, &r.ValueAt(MemberOfLink(meta, k)), canMove);
            if (error_) {
                return;
            }
        }
        // Only once every value is in: the record's own layout is a copy of the shared one.
        for (const std::uint32_t i : plan.stringMembers) {
            const SaveValue& v = r.ValueAt(i);
            if (!v.IsNull() && v.kind() != SaveValue::Kind::String) {
                r.SetDeclared(i, std::nullopt);
            }
        }
    }

    // The member a link belongs to.
    static std::size_t MemberOfLink(const ClassMeta& meta, std::uint32_t link)
    {
        return meta.linkMember[link];
    }

    void BuildDictionary(RawObj& o, bool canMove, int depth, const TypeRef& keyType, const TypeRef& valueType,
                         SaveValue* out)
    {
        std::int32_t version = 0;
        std::int32_t hashSize = 0;
        if (!IntMember(o, "Version", &version) || !IntMember(o, "HashSize", &hashSize)) {
            return;
        }
        if (hashSize < 0) {
            Fail("negative dictionary size");
            return;
        }
        const bool stringKeys = keyType.kind == TypeRef::Kind::String && valueType.kind == TypeRef::Kind::Object;
        PoolVector<std::pair<SaveValue, SaveValue>> pairs;
        SaveDict* dict = nullptr;
        if (stringKeys) {
            dict = Put<Box<SaveDict>>(out).get();
            dict->version = version;
            dict->hashSize = hashSize;
        }
        if (hashSize > 0) {
            bool ok = false;
            RawObj* a = ArrayMember(o, "KeyValuePairs", &ok);
            if (!ok) {
                return;
            }
            if (!a) {
                Fail("dictionary without its pairs");
                return;
            }
            if (!Spend(static_cast<std::size_t>(a->count))) {
                return;
            }
            a->visiting = true;
            if (dict) {
                dict->Reserve(static_cast<std::size_t>(a->count));
            } else {
                pairs.reserve(static_cast<std::size_t>(a->count));
            }
            const bool arrayMoves = canMove && a->refs <= 1;
            for (const auto& v : Data(*a).values) {
                if (v.tag != RawVal::Tag::Ref) {
                    Fail("dictionary pair is null");
                    return;
                }
                RawObj* kvp = Lookup(v.ref);
                if (!kvp) {
                    return;
                }
                if (kvp->kind != RawObj::Kind::Class || kvp->visiting) {
                    Fail("dictionary pair is not a key/value record");
                    return;
                }
                ClassMeta& pairMeta = *kvp->meta;
                if (pairMeta.keyAt == kNotLooked) {
                    pairMeta.keyAt = MemberIndex(*kvp, "key");
                    pairMeta.valueAt = MemberIndex(*kvp, "value");
                }
                const std::int32_t key = pairMeta.keyAt;
                const std::int32_t value = pairMeta.valueAt;
                if (key < 0 || value < 0) {
                    Fail("dictionary pair is not a key/value record");
                    return;
                }
                const bool move = arrayMoves && kvp->refs <= 1;
                kvp->visiting = true;
                SaveValue k;
                MaterializeMember(*kvp, static_cast<std::size_t>(key), move, depth + 1, &k);
                if (error_) {
                    return;
                }
                if (k.IsNull()) {
                    Fail("dictionary key is null");
                    return;
                }
                if (dict) {
                    auto* s = k.As<std::string>();
                    if (!s) {
                        Fail("dictionary key is not a string");
                        return;
                    }
                    dict->Append(std::move(*s), SaveValue());
                    MaterializeMember(*kvp, static_cast<std::size_t>(value), move, depth + 1,
                                      &(dict->end() - 1)->second);
                } else {
                    auto& pair = pairs.emplace_back(std::move(k), SaveValue());
                    MaterializeMember(*kvp, static_cast<std::size_t>(value), move, depth + 1, &pair.second);
                }
                kvp->visiting = false;
                if (error_) {
                    return;
                }
            }
            a->visiting = false;
        }
        if (dict) {
            // Save dictionaries are mostly a handful of keys: a scan beats building a set.
            constexpr std::size_t kScanLimit = 16;
            const auto& entries = dict->entries();
            std::unordered_set<std::string_view> seen;
            if (entries.size() > kScanLimit) {
                seen.reserve(entries.size());
            }
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const std::string& key = entries[i].first;
                bool twice = false;
                if (entries.size() <= kScanLimit) {
                    for (std::size_t j = 0; j < i && !twice; ++j) {
                        twice = entries[j].first == key;
                    }
                } else {
                    twice = !seen.insert(key).second;
                }
                if (twice) {
                    Failf("dictionary key \"{}\" appears twice", key);
                    return;
                }
            }
            return;
        }
        SaveMap& m = *Put<Box<SaveMap>>(out);
        m.keyType = keyType;
        m.valueType = valueType;
        m.version = version;
        m.hashSize = hashSize;
        if (const std::int32_t c = MemberIndex(o, "Comparer"); c >= 0) {
            const Link* link = LinkOf(o, static_cast<std::size_t>(c));
            if (link && link->tag == Link::Tag::Ref) {
                if (auto at = index_.Find(link->id); at && objects_[*at].kind == RawObj::Kind::Class) {
                    m.comparer = objects_[*at].meta->name;
                }
            }
        }
        for (auto& [k, v] : pairs) {
            if (!Conforms(k, m.keyType) || !Conforms(v, m.valueType)) {
                Fail("dictionary entry does not match its types");
                return;
            }
        }
        if (!pairs.empty() && IsValueTypeItem(pairs.front().first)) {
            m.keyType.valueType = true;
        }
        if (!pairs.empty() && IsValueTypeItem(pairs.front().second)) {
            m.valueType.valueType = true;
        }
        m.pairs = std::move(pairs);
    }

    void BuildList(RawObj& o, bool canMove, int depth, const TypeRef& elementType, SaveValue* out)
    {
        std::int32_t size = 0;
        std::int32_t version = 0;
        if (!IntMember(o, "_size", &size) || !IntMember(o, "_version", &version)) {
            return;
        }
        bool ok = false;
        RawObj* items = ArrayMember(o, "_items", &ok);
        if (!ok) {
            return;
        }
        if (!items) {
            Fail("list without its items");
            return;
        }
        if (size < 0 || size > items->count) {
            Fail("list size outside its items");
            return;
        }
        SaveList& l = *Put<Box<SaveList>>(out);
        l.elementType = elementType;
        l.capacity = static_cast<std::int32_t>(items->count);
        l.version = version;
        items->visiting = true;
        const bool ok2 = Elements(*items, canMove && items->refs <= 1, depth, &l.items, size);
        items->visiting = false;
        if (!ok2) {
            return;
        }
        for (const auto& item : l.items) {
            if (!Conforms(item, l.elementType)) {
                Fail("list item does not match the list type");
                return;
            }
        }
        if (!l.items.empty() && IsValueTypeItem(l.items.front())) {
            l.elementType.valueType = true;
        }
    }

    void BuildSet(RawObj& o, bool canMove, int depth, SaveValue* out)
    {
        std::int32_t version = 0;
        std::int32_t capacity = 0;
        if (!IntMember(o, "Version", &version) || !IntMember(o, "Capacity", &capacity)) {
            return;
        }
        if (capacity < 0) {
            Fail("negative set capacity");
            return;
        }
        SaveSet& s = *Put<Box<SaveSet>>(out);
        s.version = version;
        s.capacity = capacity;
        if (capacity == 0) {
            return;
        }
        bool ok = false;
        RawObj* a = ArrayMember(o, "Elements", &ok);
        if (!ok) {
            return;
        }
        if (!a) {
            Fail("set without its elements");
            return;
        }
        PoolVector<SaveValue> items;
        a->visiting = true;
        const bool ok2 = Elements(*a, canMove && a->refs <= 1, depth, &items);
        a->visiting = false;
        if (!ok2) {
            return;
        }
        std::unordered_set<std::string> seen;
        for (auto& v : items) {
            auto* str = v.As<std::string>();
            if (!str) {
                Fail("set element is not a string");
                return;
            }
            if (seen.insert(*str).second) {
                s.items.push_back(std::move(*str));
            }
        }
    }

    const std::uint8_t* begin_;
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    NrbfReader::Limits limits_;
    std::size_t budget_;
    std::optional<Error> error_;
    std::int32_t rootId_ = 0;
    std::vector<RawObj>& objects_;
    IdIndex& index_;
    Workspace& ws_;
    ClassMeta* lastMeta_ = nullptr;
    std::int32_t lastMetaId_ = 0;
    std::vector<Box<SaveRecord>>& records_;
    std::vector<Link>& links_;
};

} // namespace

Result<SaveValue> NrbfReader::Decode(std::span<const std::uint8_t> bytes)
{
    return Decode(bytes, Limits{});
}

Result<SaveValue> NrbfReader::Decode(std::span<const std::uint8_t> bytes, const Limits& limits)
{
    WorkspaceLease ws;
    Decoder d(bytes, limits, *ws);
    return d.Run();
}

Result<SaveDict> NrbfReader::DecodeDict(std::span<const std::uint8_t> bytes)
{
    auto v = Decode(bytes);
    if (!v) {
        return v.error();
    }
    auto* d = v->As<SaveDict>();
    if (!d) {
        return Error{fmt::format("root is a {}, not a string-to-object dictionary", KindName(v->kind()))};
    }
    return std::move(*d);
}

} // namespace Korvi::Save::Nrbf
