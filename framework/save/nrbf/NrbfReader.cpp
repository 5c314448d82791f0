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

// How objects of one class become save values. Worked out once per class on
// first use, since a board holds many records of the same class.
struct ClassPlan {
    enum class Shape : std::uint8_t { Record, Enum, Dictionary, List, Set };
    Shape shape = Shape::Record;
    TypeRef keyType;   // Dictionary: key; List: element
    TypeRef valueType; // Dictionary: value
    LibraryName library;
    // Record: member names and declared types, shared by every record of the
    // class (a String member whose value does not conform loses it).
    std::shared_ptr<const SaveRecord::Layout> layout;
};

struct ClassMeta {
    std::string name;
    std::int32_t libId = 0;
    std::vector<std::string> names;
    std::vector<MemberType> types;
    std::unique_ptr<ClassPlan> plan;
};

// A member or element as read, before the graph is built: small and plain, so
// the members of every record of a stream sit in one flat pool.
struct RawVal {
    enum class Tag : std::uint8_t { Null, Prim, Ref, NullRun };
    Tag tag = Tag::Null;
    PrimitiveType prim = PrimitiveType::Int32; // Prim: its type
    std::int32_t ref = 0;   // Ref: object id; NullRun: count; Prim (Decimal, String): index of its text
    std::uint64_t bits = 0; // Prim: the value's bits, already checked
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
    std::int32_t id = 0;
    ClassMeta* meta = nullptr; // owned by the decoder
    std::size_t strAt = 0; // String: its bytes in the input
    std::uint32_t strLen = 0;
    std::uint32_t array = 0;  // Array: its slot in the workspace's arrays
    std::int64_t count = 0;   // array: number of elements
    std::uint32_t first = 0;  // class: position of its members in the decoder's shared pool
    std::uint32_t refs = 0;
};

TypeRef ArrayOf(std::string_view elemName)
{
    return TypeRef::Class(std::string(elemName) + "[]", std::string(kCorlibName), false);
}

// Object id -> position in the object table. Ids of real streams are small
// and dense, so they index plain vectors (sized by the input, not by the id);
// others fall back to a hash map.
class IdIndex {
public:
    // Makes room for the ids of an input of this size; slots are all empty.
    void Prepare(std::size_t inputSize)
    {
        const std::size_t want = 2 * inputSize / 8 + 64;
        if (dense_.size() < want) {
            dense_.resize(want);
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
        sparse_ = {};
    }

    // False when the id is already taken.
    bool Insert(std::int32_t id, std::size_t pos)
    {
        if (std::uint32_t* slot = Dense(id)) {
            if (*slot != 0) {
                return false;
            }
            *slot = static_cast<std::uint32_t>(pos + 1);
            return true;
        }
        return sparse_.emplace(id, pos).second;
    }
    std::optional<std::size_t> Find(std::int32_t id) const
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
    std::uint32_t* Dense(std::int32_t id)
    {
        // Positive ids at even slots, negative ids at odd ones.
        const std::uint64_t mag = id < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(id)) : static_cast<std::uint64_t>(id);
        const std::uint64_t at = mag * 2 + (id < 0 ? 1 : 0);
        return at < dense_.size() ? &dense_[at] : nullptr;
    }

    std::vector<std::uint32_t> dense_;
    std::unordered_map<std::int32_t, std::size_t> sparse_;
};

// The decoder's tables, kept by each thread from one stream to the next: a save
// is read often, and setting them up again cost about as much as reading it.
// What a large stream made them grow to is let go once it is read.
struct Workspace {
    std::vector<RawObj> objects;
    IdIndex index;
    std::vector<std::unique_ptr<ClassMeta>> metaStore;
    std::size_t metasUsed = 0;
    std::unordered_map<std::int32_t, ClassMeta*> metas;
    std::vector<RawVal> pool; // members of every class object, in reading order
    std::unordered_map<std::int32_t, std::string> libraries;
    std::vector<std::string> texts; // decimals and boxed strings, in reading order
    std::vector<std::unique_ptr<RawArray>> arrays;
    std::size_t arraysUsed = 0;
    bool busy = false;

    static constexpr std::size_t kKeptInput = std::size_t{64} << 10;

    void Prepare(std::size_t inputSize)
    {
        index.Prepare(inputSize);
        // Records take about two dozen bytes on average in real saves.
        objects.reserve(inputSize / 24 + 8);
        // Members take a few bytes each; the pool grows past this if needed.
        pool.reserve(inputSize / 6 + 16);
    }
    void Finish()
    {
        index.Forget(objects);
        objects.clear();
        pool.clear();
        texts.clear();
        metas.clear();
        libraries.clear();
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
            pool.capacity() > kKeptInput / 6 + 16 || metaStore.size() > 256) {
            index.Release();
            std::vector<RawObj>().swap(objects);
            std::vector<RawVal>().swap(pool);
            std::vector<std::string>().swap(texts);
            std::vector<std::unique_ptr<ClassMeta>>().swap(metaStore);
            metas = {};
            libraries = {};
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
            m.plan.reset();
        }
        return metaStore[metasUsed++].get();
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
          ws_(ws), metas_(ws.metas), pool_(ws.pool), libraries_(ws.libraries), texts_(ws.texts)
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
    bool Fail(std::string message)
    {
        if (!error_) {
            error_ = Error{std::move(message)};
        }
        return false;
    }
    std::size_t Remaining() const { return static_cast<std::size_t>(end_ - p_); }
    bool Need(std::size_t n)
    {
        if (Remaining() < n) {
            return Fail("stream ends early");
        }
        return true;
    }
    bool U8(std::uint8_t* v)
    {
        if (!Need(1)) {
            return false;
        }
        *v = *p_++;
        return true;
    }
    template <class T>
    bool Fixed(T* v)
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
    bool I32(std::int32_t* v) { return Fixed(v); }
    bool Count(std::int32_t* v, const char* what)
    {
        if (!I32(v)) {
            return false;
        }
        if (*v < 0) {
            return Fail(fmt::format("negative {}", what));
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

    // Reads a primitive of the given type into v's bits (texts go to texts_).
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
            std::string text;
            if (!Str(&text)) return false;
            v->ref = static_cast<std::int32_t>(texts_.size());
            texts_.push_back(std::move(text));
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
        default: return Fail(fmt::format("bad primitive type {}", static_cast<int>(type)));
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

    // The save value of a primitive read by ReadPrimitive, into an empty slot.
    void PutPrimitive(RawVal& v, bool canMove, SaveValue* out)
    {
        auto& st = out->storage();
        const std::uint64_t b = v.bits;
        switch (v.prim) {
        case PrimitiveType::Boolean: st.emplace<bool>(b != 0); return;
        case PrimitiveType::Byte: st.emplace<std::uint8_t>(static_cast<std::uint8_t>(b)); return;
        case PrimitiveType::SByte: st.emplace<std::int8_t>(static_cast<std::int8_t>(b)); return;
        case PrimitiveType::Char: st.emplace<Char>(Char{static_cast<char16_t>(b)}); return;
        case PrimitiveType::Int16: st.emplace<std::int16_t>(static_cast<std::int16_t>(b)); return;
        case PrimitiveType::UInt16: st.emplace<std::uint16_t>(static_cast<std::uint16_t>(b)); return;
        case PrimitiveType::Int32: st.emplace<std::int32_t>(static_cast<std::int32_t>(b)); return;
        case PrimitiveType::UInt32: st.emplace<std::uint32_t>(static_cast<std::uint32_t>(b)); return;
        case PrimitiveType::Int64: st.emplace<std::int64_t>(static_cast<std::int64_t>(b)); return;
        case PrimitiveType::UInt64: st.emplace<std::uint64_t>(b); return;
        case PrimitiveType::Single: st.emplace<float>(std::bit_cast<float>(static_cast<std::uint32_t>(b))); return;
        case PrimitiveType::Double: st.emplace<double>(std::bit_cast<double>(b)); return;
        case PrimitiveType::TimeSpan: st.emplace<TimeSpan>(TimeSpan{static_cast<std::int64_t>(b)}); return;
        case PrimitiveType::DateTime: {
            const auto ticks = static_cast<std::int64_t>(b & 0x3FFFFFFFFFFFFFFFULL);
            const auto kindBits = static_cast<std::uint8_t>(b >> 62);
            // Kind 3 is the platform's "local, ambiguous hour" flag: still local.
            const auto kind = kindBits == 0 ? DateTimeKind::Unspecified
                              : kindBits == 1 ? DateTimeKind::Utc
                                              : DateTimeKind::Local;
            st.emplace<DateTime>(DateTime{ticks, kind});
            return;
        }
        case PrimitiveType::Decimal:
        case PrimitiveType::String: {
            std::string& text = texts_[static_cast<std::size_t>(v.ref)];
            std::string value = canMove ? std::move(text) : text;
            if (v.prim == PrimitiveType::Decimal) {
                st.emplace<Decimal>(Decimal{std::move(value)});
            } else {
                st.emplace<std::string>(std::move(value));
            }
            return;
        }
        default: return;
        }
    }
    static bool Int32Of(const RawVal* v, std::int32_t* out)
    {
        if (!v || v->tag != RawVal::Tag::Prim || v->prim != PrimitiveType::Int32) {
            return false;
        }
        *out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v->bits));
        return true;
    }

    bool ReadPrimitiveCode(PrimitiveType* out)
    {
        std::uint8_t code = 0;
        if (!U8(&code)) {
            return false;
        }
        if (!IsValuePrimitive(code) && code != static_cast<std::uint8_t>(PrimitiveType::String)) {
            return Fail(fmt::format("bad primitive type {}", code));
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
            return Fail(fmt::format("unsupported stream version {}.{}", major, minor));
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
            if (!ReadValue(rt, 0, &v)) {
                return false;
            }
        }
    }

    std::size_t Register(RawObj&& obj)
    {
        if (obj.id == 0) {
            Fail("object id 0");
            return 0;
        }
        if (!index_.Insert(obj.id, objects_.size())) {
            Fail(fmt::format("object id {} used twice", obj.id));
            return 0;
        }
        objects_.push_back(std::move(obj));
        return objects_.size() - 1;
    }

    bool ReadLibrary()
    {
        std::int32_t id = 0;
        std::string name;
        if (!I32(&id) || !Str(&name)) {
            return false;
        }
        if (!libraries_.emplace(id, std::move(name)).second) {
            return Fail(fmt::format("library id {} used twice", id));
        }
        return true;
    }

    std::string_view LibraryName(std::int32_t libId)
    {
        if (libId == 0) {
            return kCorlibName;
        }
        auto it = libraries_.find(libId);
        return it == libraries_.end() ? std::string_view{} : std::string_view(it->second);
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
            RawObj s;
            s.kind = RawObj::Kind::String;
            if (!I32(&s.id) || !StrInPlace(&s.strAt, &s.strLen) || !Spend(1)) {
                return false;
            }
            out->tag = RawVal::Tag::Ref;
            out->ref = s.id;
            Register(std::move(s));
                return !error_;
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
        default: return Fail(fmt::format("unknown record type {}", rt));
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
                return Fail(fmt::format("bad member type {}", bt));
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
                return Fail(fmt::format("unknown library {}", t->libId));
            }
            return true;
        default: return true;
        }
    }

    bool ReadClass(Record rt, int depth, RawVal* out)
    {
        RawObj obj;
        obj.kind = RawObj::Kind::Class;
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
                auto it = metas_.find(metaId);
                if (it == metas_.end()) {
                    return Fail(fmt::format("class of object {} refers to unknown metadata {}", obj.id, metaId));
                }
                obj.meta = it->second;
                lastMeta_ = it->second;
                lastMetaId_ = metaId;
            }
        } else {
            ClassMeta* meta = ws_.NewMeta();
            std::int32_t count = 0;
            if (!Str(&meta->name) || !Count(&count, "member count")) {
                return false;
            }
            if (static_cast<std::size_t>(count) > Remaining()) {
                return Fail("stream ends early");
            }
            meta->names.resize(static_cast<std::size_t>(count));
            for (auto& n : meta->names) {
                if (!Str(&n)) {
                    return false;
                }
            }
            if (!ReadMemberTypes(meta, count)) {
                return false;
            }
            if (rt == Record::ClassWithMembersAndTypes) {
                if (!I32(&meta->libId)) {
                    return false;
                }
                if (meta->libId == 0 || LibraryName(meta->libId).empty()) {
                    return Fail(fmt::format("unknown library {}", meta->libId));
                }
            }
            obj.meta = meta;
            metas_[obj.id] = meta;
            lastMeta_ = nullptr;
        }
        const ClassMeta& meta = *obj.meta;
        const std::size_t n = meta.types.size();
        if (!Spend(1 + n)) {
            return false;
        }
        // Members go to the shared pool; nested objects read meanwhile append
        // after them, so only a primitive is read in place.
        const std::size_t first = pool_.size();
        obj.first = first;
        pool_.resize(first + n);
        for (std::size_t i = 0; i < n; ++i) {
            const MemberType& t = meta.types[i];
            if (t.bt == BinaryType::Primitive) {
                if (!ReadPrimitive(t.prim, &pool_[first + i])) {
                    return false;
                }
                continue;
            }
            RawVal v;
            if (!ReadMemberValue(t, depth, &v)) {
                return false;
            }
            pool_[first + i] = std::move(v);
        }
        out->tag = RawVal::Tag::Ref;
        out->ref = obj.id;
        Register(std::move(obj));
        return !error_;
    }

    bool ReadMemberValue(const MemberType& type, int depth, RawVal* out)
    {
        if (type.bt == BinaryType::Primitive) {
            return ReadPrimitive(type.prim, out);
        }
        std::uint8_t rt = 0;
        if (!U8(&rt) || !ReadValue(rt, depth + 1, out)) {
            return false;
        }
        if (out->tag == RawVal::Tag::NullRun) {
            return Fail("null run outside an array");
        }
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
        MemberType info;
        if (rt == Record::BinaryArray) {
            std::uint8_t shape = 0;
            std::int32_t rank = 0;
            if (!U8(&shape) || !I32(&rank)) {
                return false;
            }
            if (shape > static_cast<std::uint8_t>(Wire::ArrayShape::RectangularOffset)) {
                return Fail(fmt::format("bad array shape {}", shape));
            }
            if (rank < 1 || rank > kMaxRank) {
                return Fail(fmt::format("bad array rank {}", rank));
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
                return Fail(fmt::format("bad array element type {}", btc));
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
        switch (bt) {
        case BinaryType::Primitive: data.elemType = TypeRef::Of(info.prim); break;
        case BinaryType::String: data.elemType = TypeRef::String(); break;
        case BinaryType::Object: data.elemType = TypeRef::Object(); break;
        case BinaryType::SystemClass: data.elemType = TypeRef::Class(info.className, std::string(kCorlibName), false); break;
        case BinaryType::Class:
            data.elemType = TypeRef::Class(info.className, std::string(LibraryName(info.libId)), false);
            break;
        case BinaryType::ObjectArray: data.elemType = ArrayOf("System.Object"); break;
        case BinaryType::StringArray: data.elemType = ArrayOf("System.String"); break;
        case BinaryType::PrimitiveArray: data.elemType = ArrayOf(PrimitiveTypeName(info.prim)); break;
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
            while (filled < len) {
                RawVal v;
                std::uint8_t r = 0;
                if (!U8(&r) || !ReadValue(r, depth + 1, &v)) {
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
        Register(std::move(arr));
        return !error_;
    }

    // ---------------- building the graph ----------------
    RawArray& Data(const RawObj& array) { return *ws_.arrays[array.array]; }

    RawObj* Lookup(std::int32_t id)
    {
        auto at = index_.Find(id);
        if (!at) {
            Fail(fmt::format("reference to missing object {}", id));
            return nullptr;
        }
        return &objects_[*at];
    }

    void CountRefs()
    {
        auto count = [this](const std::vector<RawVal>& values) {
            for (const auto& v : values) {
                if (v.tag == RawVal::Tag::Ref) {
                    if (auto at = index_.Find(v.ref)) {
                        ++objects_[*at].refs;
                    }
                }
            }
        };
        count(pool_);
        for (auto& o : objects_) {
            if (o.kind == RawObj::Kind::Array) {
                count(Data(o).values);
            }
        }
    }

    // As Materialize, into an empty slot (saves a temporary per record member).
    void MaterializeTo(RawVal& v, bool canMove, int depth, SaveValue* out, bool prepaid = false)
    {
        if (error_ || (!prepaid && !Spend(1))) {
            return;
        }
        switch (v.tag) {
        case RawVal::Tag::Null:
        case RawVal::Tag::NullRun: return;
        case RawVal::Tag::Prim: PutPrimitive(v, canMove, out); return;
        case RawVal::Tag::Ref: break;
        }
        auto at = index_.Find(v.ref);
        if (!at) {
            Fail(fmt::format("reference to missing object {}", v.ref));
            return;
        }
        MaterializeObjectInto(*at, depth + 1, out);
    }

    // prepaid: the caller already counted this value against the budget.
    SaveValue Materialize(RawVal& v, bool canMove, int depth, bool prepaid = false)
    {
        if (error_ || (!prepaid && !Spend(1))) {
            return {};
        }
        switch (v.tag) {
        case RawVal::Tag::Null:
        case RawVal::Tag::NullRun: return {};
        case RawVal::Tag::Prim: {
            SaveValue out;
            PutPrimitive(v, canMove, &out);
            return out;
        }
        case RawVal::Tag::Ref: break;
        }
        auto at = index_.Find(v.ref);
        if (!at) {
            Fail(fmt::format("reference to missing object {}", v.ref));
            return {};
        }
        return MaterializeObject(*at, depth + 1);
    }

    SaveValue MaterializeObject(std::size_t index, int depth)
    {
        SaveValue v;
        MaterializeObjectInto(index, depth, &v);
        return v;
    }

    // Builds object index into the empty slot out (left unspecified on error).
    void MaterializeObjectInto(std::size_t index, int depth, SaveValue* out)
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
            Fail(fmt::format("object {} contains itself", o.id));
            return;
        }
        const bool canMove = o.refs <= 1;
        if (o.kind == RawObj::Kind::String) {
            out->storage().emplace<std::string>(reinterpret_cast<const char*>(begin_) + o.strAt, o.strLen);
            return;
        }
        o.visiting = true;
        if (o.kind == RawObj::Kind::Array) {
            *out = BuildArray(o, canMove, depth);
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
        for (auto& v : Data(a).values) {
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

    SaveValue BuildArray(RawObj& a, bool canMove, int depth)
    {
        const RawArray& data = Data(a);
        SaveArray out(data.elemType);
        out.lengths = data.lengths;
        out.lowerBounds = data.lowerBounds;
        if (!Elements(a, canMove, depth, &out.items)) {
            return {};
        }
        for (const auto& item : out.items) {
            if (!Conforms(item, out.elementType)) {
                Fail("array element does not match the array type");
                return {};
            }
        }
        if (!out.items.empty() && IsValueTypeItem(out.items.front())) {
            out.elementType.valueType = true;
        }
        return out;
    }

    const RawVal* Member(const RawObj& o, std::string_view name)
    {
        const auto& names = o.meta->names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                return &pool_[o.first + i];
            }
        }
        return nullptr;
    }
    RawVal* Member(RawObj& o, std::string_view name)
    {
        return const_cast<RawVal*>(Member(static_cast<const RawObj&>(o), name));
    }
    bool IntMember(const RawObj& o, std::string_view name, std::int32_t* out)
    {
        const RawVal* v = Member(o, name);
        if (!Int32Of(v, out)) {
            return Fail(fmt::format("{} has no Int32 \"{}\"", o.meta->name, name));
        }
        return true;
    }
    // The array object a member refers to; nullptr (and no error) for null.
    RawObj* ArrayMember(RawObj& o, std::string_view name, bool* ok)
    {
        *ok = false;
        RawVal* v = Member(o, name);
        if (!v) {
            Fail(fmt::format("{} has no \"{}\"", o.meta->name, name));
            return nullptr;
        }
        if (v->tag == RawVal::Tag::Null) {
            *ok = true;
            return nullptr;
        }
        if (v->tag != RawVal::Tag::Ref) {
            Fail(fmt::format("\"{}\" of {} is not an array", name, o.meta->name));
            return nullptr;
        }
        RawObj* a = Lookup(v->ref);
        if (!a) {
            return nullptr;
        }
        if (a->kind != RawObj::Kind::Array) {
            Fail(fmt::format("\"{}\" of {} is not an array", name, o.meta->name));
            return nullptr;
        }
        if (a->visiting) {
            Fail(fmt::format("object {} contains itself", a->id));
            return nullptr;
        }
        *ok = true;
        return a;
    }

    ClassPlan& Plan(ClassMeta& meta)
    {
        if (meta.plan) {
            return *meta.plan;
        }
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
            const std::string_view library = LibraryName(meta.libId);
            plan->library = Nrbf::LibraryName(library);
            if (meta.names.size() == 1 && meta.names[0] == "value__" && meta.types[0].bt == BinaryType::Primitive &&
                meta.types[0].prim == PrimitiveType::Int32) {
                plan->shape = ClassPlan::Shape::Enum;
            } else {
                plan->shape = ClassPlan::Shape::Record;
                auto layout = std::make_shared<SaveRecord::Layout>();
                layout->slots.reserve(meta.types.size());
                for (std::size_t i = 0; i < meta.types.size(); ++i) {
                    layout->slots.push_back(SaveRecord::Slot{meta.names[i], DeclaredType(meta.types[i])});
                }
                plan->layout = std::move(layout);
            }
        }
        meta.plan = std::move(plan);
        return *meta.plan;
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
        const ClassPlan& plan = Plan(meta);
        switch (plan.shape) {
        case ClassPlan::Shape::Dictionary:
            *out = BuildDictionary(o, canMove, depth, plan.keyType, plan.valueType);
            return;
        case ClassPlan::Shape::List: *out = BuildList(o, canMove, depth, plan.keyType); return;
        case ClassPlan::Shape::Set: *out = BuildSet(o, canMove, depth); return;
        case ClassPlan::Shape::Enum: {
            std::int32_t value = 0;
            Int32Of(&pool_[o.first], &value);
            *out = SaveEnum{meta.name, plan.library.str(), value};
            return;
        }
        case ClassPlan::Shape::Record: break;
        }
        // Built in its final place: a record moved through temporaries costs more than its members.
        SaveRecord& r = *out->storage().emplace<Box<SaveRecord>>();
        r.className = meta.name;
        r.library = plan.library;
        r.isStruct = o.id < 0;
        r.UseLayout(plan.layout);
        const std::size_t n = meta.names.size();
        const RawVal* values = pool_.data() + o.first;
        bool misfit = false;
        for (std::size_t i = 0; i < n; ++i) {
            SaveValue& value = r.AppendValue();
            const RawVal& v = values[i];
            if (v.tag == RawVal::Tag::Prim) {
                // A primitive member is built here: it needs no lookup and cannot fail.
                if (!Spend(1)) {
                    return;
                }
                PutPrimitive(pool_[o.first + i], canMove, &value);
            } else {
                MaterializeTo(pool_[o.first + i], canMove, depth, &value);
                if (error_) {
                    return;
                }
            }
            misfit = misfit || (meta.types[i].bt == BinaryType::String &&
                                !Conforms(value, *plan.layout->slots[i].declared));
        }
        // Only once every value is in: the record's own layout is a copy of the shared one.
        for (std::size_t i = 0; misfit && i < n; ++i) {
            if (meta.types[i].bt == BinaryType::String && !Conforms(r.members()[i].value, *plan.layout->slots[i].declared)) {
                r.SetDeclared(i, std::nullopt);
            }
        }
    }

    SaveValue BuildDictionary(RawObj& o, bool canMove, int depth, TypeRef keyType, TypeRef valueType)
    {
        std::int32_t version = 0;
        std::int32_t hashSize = 0;
        if (!IntMember(o, "Version", &version) || !IntMember(o, "HashSize", &hashSize)) {
            return {};
        }
        if (hashSize < 0) {
            Fail("negative dictionary size");
            return {};
        }
        PoolVector<std::pair<SaveValue, SaveValue>> pairs;
        if (hashSize > 0) {
            bool ok = false;
            RawObj* a = ArrayMember(o, "KeyValuePairs", &ok);
            if (!ok) {
                return {};
            }
            if (!a) {
                Fail("dictionary without its pairs");
                return {};
            }
            if (!Spend(static_cast<std::size_t>(a->count))) {
                return {};
            }
            a->visiting = true;
            pairs.reserve(static_cast<std::size_t>(a->count));
            for (auto& v : Data(*a).values) {
                if (v.tag != RawVal::Tag::Ref) {
                    Fail("dictionary pair is null");
                    return {};
                }
                RawObj* kvp = Lookup(v.ref);
                if (!kvp) {
                    return {};
                }
                if (kvp->kind != RawObj::Kind::Class || kvp->visiting) {
                    Fail("dictionary pair is not a key/value record");
                    return {};
                }
                RawVal* key = Member(*kvp, "key");
                RawVal* value = Member(*kvp, "value");
                if (!key || !value) {
                    Fail("dictionary pair is not a key/value record");
                    return {};
                }
                const bool move = canMove && a->refs <= 1 && kvp->refs <= 1;
                kvp->visiting = true;
                SaveValue k = Materialize(*key, move, depth + 1);
                SaveValue val = Materialize(*value, move, depth + 1);
                kvp->visiting = false;
                if (error_) {
                    return {};
                }
                if (k.IsNull()) {
                    Fail("dictionary key is null");
                    return {};
                }
                pairs.emplace_back(std::move(k), std::move(val));
            }
            a->visiting = false;
        }
        if (keyType.kind == TypeRef::Kind::String && valueType.kind == TypeRef::Kind::Object) {
            SaveDict d;
            d.version = version;
            d.hashSize = hashSize;
            d.Reserve(pairs.size());
            for (auto& [k, v] : pairs) {
                auto* s = k.As<std::string>();
                if (!s) {
                    Fail("dictionary key is not a string");
                    return {};
                }
                d.Append(std::move(*s), std::move(v));
            }
            // Save dictionaries are mostly a handful of keys: a scan beats building a set.
            constexpr std::size_t kScanLimit = 16;
            const auto& entries = d.entries();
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
                    Fail(fmt::format("dictionary key \"{}\" appears twice", key));
                    return {};
                }
            }
            return d;
        }
        SaveMap m(std::move(keyType), std::move(valueType));
        m.version = version;
        m.hashSize = hashSize;
        if (const RawVal* c = Member(o, "Comparer"); c && c->tag == RawVal::Tag::Ref) {
            if (auto at = index_.Find(c->ref); at && objects_[*at].kind == RawObj::Kind::Class) {
                m.comparer = objects_[*at].meta->name;
            }
        }
        for (auto& [k, v] : pairs) {
            if (!Conforms(k, m.keyType) || !Conforms(v, m.valueType)) {
                Fail("dictionary entry does not match its types");
                return {};
            }
        }
        if (!pairs.empty() && IsValueTypeItem(pairs.front().first)) {
            m.keyType.valueType = true;
        }
        if (!pairs.empty() && IsValueTypeItem(pairs.front().second)) {
            m.valueType.valueType = true;
        }
        m.pairs = std::move(pairs);
        return m;
    }

    SaveValue BuildList(RawObj& o, bool canMove, int depth, TypeRef elementType)
    {
        std::int32_t size = 0;
        std::int32_t version = 0;
        if (!IntMember(o, "_size", &size) || !IntMember(o, "_version", &version)) {
            return {};
        }
        bool ok = false;
        RawObj* items = ArrayMember(o, "_items", &ok);
        if (!ok) {
            return {};
        }
        if (!items) {
            Fail("list without its items");
            return {};
        }
        if (size < 0 || size > items->count) {
            Fail("list size outside its items");
            return {};
        }
        SaveList l(std::move(elementType));
        l.capacity = static_cast<std::int32_t>(items->count);
        l.version = version;
        items->visiting = true;
        const bool ok2 = Elements(*items, canMove && items->refs <= 1, depth, &l.items, size);
        items->visiting = false;
        if (!ok2) {
            return {};
        }
        for (const auto& item : l.items) {
            if (!Conforms(item, l.elementType)) {
                Fail("list item does not match the list type");
                return {};
            }
        }
        if (!l.items.empty() && IsValueTypeItem(l.items.front())) {
            l.elementType.valueType = true;
        }
        return l;
    }

    SaveValue BuildSet(RawObj& o, bool canMove, int depth)
    {
        std::int32_t version = 0;
        std::int32_t capacity = 0;
        if (!IntMember(o, "Version", &version) || !IntMember(o, "Capacity", &capacity)) {
            return {};
        }
        if (capacity < 0) {
            Fail("negative set capacity");
            return {};
        }
        SaveSet s;
        s.version = version;
        s.capacity = capacity;
        if (capacity == 0) {
            return s;
        }
        bool ok = false;
        RawObj* a = ArrayMember(o, "Elements", &ok);
        if (!ok) {
            return {};
        }
        if (!a) {
            Fail("set without its elements");
            return {};
        }
        PoolVector<SaveValue> items;
        a->visiting = true;
        const bool ok2 = Elements(*a, canMove && a->refs <= 1, depth, &items);
        a->visiting = false;
        if (!ok2) {
            return {};
        }
        std::unordered_set<std::string> seen;
        for (auto& v : items) {
            auto* str = v.As<std::string>();
            if (!str) {
                Fail("set element is not a string");
                return {};
            }
            if (seen.insert(*str).second) {
                s.items.push_back(std::move(*str));
            }
        }
        return s;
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
    std::unordered_map<std::int32_t, ClassMeta*>& metas_;
    ClassMeta* lastMeta_ = nullptr;
    std::int32_t lastMetaId_ = 0;
    std::vector<RawVal>& pool_;
    std::unordered_map<std::int32_t, std::string>& libraries_;
    std::vector<std::string>& texts_;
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
