/*
 * Turns a save graph into a binary-formatter byte stream. Each container or record becomes an Obj
 * that borrows pointers into the graph, so the graph must stay put and unchanged while it is
 * written. Encoder::Run writes the header, then works through a queue: writing one object emits
 * references to the reference objects it holds and appends those objects to the queue, while
 * unboxed value types are written inline. One counter numbers objects, strings and libraries, so
 * the order of the calls that take numbers decides the bytes. Failures are recorded once and
 * returned at the end, and EncoderLease resets the encoder between graphs.
 */
#include "framework/save/nrbf/NrbfWriter.h"

#include "framework/save/nrbf/WireFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Korvi::Save::Nrbf {

namespace {

using Wire::BinaryType;
using Wire::Record;

// Class name of the comparer written for string dictionaries and string sets. Comparers are shared
// by name, so all of them in one stream refer to a single comparer object.
constexpr std::string_view kStringComparer =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// The wire primitive of each value kind; Null for kinds that are not primitives.
constexpr auto kPrimitiveOfKind = [] {
    using K = SaveValue::Kind;
    // Indexed directly by kind. The table ends at K::Record, so a kind numbered above Record would
    // index past it.
    std::array<PrimitiveType, static_cast<std::size_t>(K::Record) + 1> t{};
    // Filled explicitly because value-initialised slots would hold whichever primitive has the
    // number 0, and a container kind would then pass for that primitive.
    t.fill(PrimitiveType::Null);
    t[static_cast<std::size_t>(K::Boolean)] = PrimitiveType::Boolean;
    t[static_cast<std::size_t>(K::Byte)] = PrimitiveType::Byte;
    t[static_cast<std::size_t>(K::Char)] = PrimitiveType::Char;
    t[static_cast<std::size_t>(K::Decimal)] = PrimitiveType::Decimal;
    t[static_cast<std::size_t>(K::Double)] = PrimitiveType::Double;
    t[static_cast<std::size_t>(K::Int16)] = PrimitiveType::Int16;
    t[static_cast<std::size_t>(K::Int32)] = PrimitiveType::Int32;
    t[static_cast<std::size_t>(K::Int64)] = PrimitiveType::Int64;
    t[static_cast<std::size_t>(K::SByte)] = PrimitiveType::SByte;
    t[static_cast<std::size_t>(K::Single)] = PrimitiveType::Single;
    t[static_cast<std::size_t>(K::TimeSpan)] = PrimitiveType::TimeSpan;
    t[static_cast<std::size_t>(K::DateTime)] = PrimitiveType::DateTime;
    t[static_cast<std::size_t>(K::UInt16)] = PrimitiveType::UInt16;
    t[static_cast<std::size_t>(K::UInt32)] = PrimitiveType::UInt32;
    t[static_cast<std::size_t>(K::UInt64)] = PrimitiveType::UInt64;
    return t;
}();

// Gives nullopt for null, strings, enums, records and containers, which all travel as records of
// their own rather than as raw bytes.
inline std::optional<PrimitiveType> PrimitiveOf(SaveValue::Kind k)
{
    const PrimitiveType p = kPrimitiveOfKind[static_cast<std::size_t>(k)];
    return p == PrimitiveType::Null ? std::nullopt : std::optional<PrimitiveType>(p);
}

// Types whose arrays the formatter declares as PrimitiveArray (not DateTime,
// TimeSpan or Decimal), and writes as one block of bytes.
bool IsBlockPrimitive(PrimitiveType p)
{
    // The excluded types are listed, so a primitive type added later counts as a block type unless
    // it is named here.
    switch (p) {
    case PrimitiveType::Decimal:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
    case PrimitiveType::Null:
    case PrimitiveType::String: return false;
    default: return true;
    }
}

// TypeRef::FullName without building a string.
std::string_view FullNameOf(const TypeRef& t)
{
    // For a class the view points into t.name, so it lives only as long as t does.
    switch (t.kind) {
    case TypeRef::Kind::Primitive: return PrimitiveTypeName(t.primitive);
    case TypeRef::Kind::String: return "System.String";
    case TypeRef::Kind::Object: return "System.Object";
    case TypeRef::Kind::Class: return t.name;
    }
    return t.name;
}

// The prefix must already contain the outer opening bracket: with prefix P and arguments A and B
// the result is P[A],[B]], where the last bracket closes the one in the prefix.
std::string GenericName(std::string_view prefix, std::initializer_list<const TypeRef*> args)
{
    std::string out(prefix);
    bool first = true;
    for (const TypeRef* t : args) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += '[';
        out += t->AssemblyQualifiedName();
        out += ']';
    }
    out += ']';
    return out;
}

// What the writer handles as one .NET object.
struct Obj {
    // ListItems, KvpArray, Kvp and SetElements have no save value of their own. They are objects
    // the .NET containers hold internally, described through the container they belong to.
    enum class K : std::uint8_t {
        Dict, Map, List, Set, Array, Record, Enum, Comparer, ListItems, EmptyArray, KvpArray, Kvp, SetElements,
    };
    K k = K::Dict;
    // What it points to depends on k, and it also serves as the object's identity for ids and
    // cached names. The parts of a container carry the container's own address, so k must be
    // checked before casting.
    const void* p = nullptr;
    std::size_t index = 0; // Kvp: pair index
    const std::string* name = nullptr; // Comparer: class name; EmptyArray: element AQN key
    const TypeRef* elem = nullptr;     // EmptyArray: element type
};

// A member's declared type as the formatter sees it.
struct Decl {
    // Typed covers every slot whose type info has to carry a class name, including arrays of types
    // that are not block primitives.
    enum class K : std::uint8_t { Primitive, String, Object, StringArray, ObjectArray, PrimitiveArray, Typed };
    K k = K::Object;
    // Meaningful for Primitive and PrimitiveArray only; DeclKey ignores it for the other kinds.
    PrimitiveType prim = PrimitiveType::Int32;
    const TypeRef* fallback = nullptr; // Typed: used when the value is null
};

// A slot's content. Value points at a primitive or string inside the graph, while RawInt is an
// Int32 the writer worked out itself, such as a version or size. Value with a null pointer is a
// special case: the key of a string dictionary, with raw holding the entry index.
struct MemberVal {
    enum class K : std::uint8_t { Null, Value, RawInt, Obj };
    K k = K::Null;
    const SaveValue* value = nullptr;
    std::int32_t raw = 0;
    Obj obj;
};

// Cheap to copy because it only borrows: the name, the fallback type and the value all live in the
// graph or in constants.
struct Member {
    std::string_view name;
    Decl decl;
    MemberVal val;
};

// Maps a declared type to its slot kind. Array types arrive as classes named with a trailing "[]",
// so they are recognised by name, and only when they belong to corlib; a class of another library
// that has the same name stays Typed.
Decl DeclFromType(const TypeRef& t)
{
    Decl d;
    switch (t.kind) {
    case TypeRef::Kind::Primitive: d.k = Decl::K::Primitive; d.prim = t.primitive; return d;
    case TypeRef::Kind::String: d.k = Decl::K::String; return d;
    case TypeRef::Kind::Object: d.k = Decl::K::Object; return d;
    case TypeRef::Kind::Class: break;
    }
    if (t.InCorlib()) {
        if (t.name == "System.String[]") {
            d.k = Decl::K::StringArray;
            return d;
        }
        if (t.name == "System.Object[]") {
            d.k = Decl::K::ObjectArray;
            return d;
        }
        if (t.name.size() > 2 && t.name.ends_with("[]")) {
            // Drops the two bracket characters before the lookup: "System.Int32[]" has 14
            // characters, so the first 12 are tried. An array of DateTime fails the block test and
            // falls through to Typed.
            auto p = PrimitiveTypeFromName(std::string_view(t.name).substr(0, t.name.size() - 2));
            if (p && IsBlockPrimitive(*p)) {
                d.k = Decl::K::PrimitiveArray;
                d.prim = *p;
                return d;
            }
        }
    }
    d.k = Decl::K::Typed;
    // Keeps the address of t, so callers must pass a type that outlives the member, never a
    // temporary.
    d.fallback = &t;
    return d;
}

// The slot kind for an array with the given element type. No fallback is set, because the callers
// use it where an array object is present and its own class name will be used.
Decl ArrayDecl(const TypeRef& elem)
{
    Decl d;
    switch (elem.kind) {
    case TypeRef::Kind::String: d.k = Decl::K::StringArray; return d;
    case TypeRef::Kind::Object: d.k = Decl::K::ObjectArray; return d;
    case TypeRef::Kind::Primitive:
        if (IsBlockPrimitive(elem.primitive)) {
            d.k = Decl::K::PrimitiveArray;
            d.prim = elem.primitive;
            return d;
        }
        break;
    case TypeRef::Kind::Class: break;
    }
    d.k = Decl::K::Typed;
    return d;
}

// Used for record members that have no declared type, so the slot is typed by what it holds. A
// null offers nothing to infer from and becomes an Object slot, which means two records of one
// class can end up with different layouts if one of them holds null.
Decl DeclFromValue(const SaveValue& v)
{
    Decl d;
    if (auto p = PrimitiveOf(v.kind())) {
        d.k = Decl::K::Primitive;
        d.prim = *p;
        return d;
    }
    switch (v.kind()) {
    case SaveValue::Kind::Null: d.k = Decl::K::Object; return d;
    case SaveValue::Kind::String: d.k = Decl::K::String; return d;
    case SaveValue::Kind::Array: return ArrayDecl(v.As<SaveArray>()->elementType);
    default: d.k = Decl::K::Typed; return d;
    }
}

// The result borrows from v. Null, primitives and strings give nullopt, which is how callers tell
// values written in place from those that need an object record.
std::optional<Obj> ObjOf(const SaveValue& v)
{
    using K = SaveValue::Kind;
    switch (v.kind()) {
    case K::Dict: return Obj{Obj::K::Dict, v.As<SaveDict>()};
    case K::Map: return Obj{Obj::K::Map, v.As<SaveMap>()};
    case K::List: return Obj{Obj::K::List, v.As<SaveList>()};
    case K::Set: return Obj{Obj::K::Set, v.As<SaveSet>()};
    case K::Array: return Obj{Obj::K::Array, v.As<SaveArray>()};
    case K::Record: return Obj{Obj::K::Record, v.As<SaveRecord>()};
    case K::Enum: return Obj{Obj::K::Enum, v.As<SaveEnum>()};
    default: return std::nullopt;
    }
}

// These casts are unchecked; the caller must have looked at o.k first. AsDict, AsList and AsSet
// also serve the container's parts, since those carry the container's pointer.
const SaveDict& AsDict(const Obj& o) { return *static_cast<const SaveDict*>(o.p); }
const SaveMap& AsMap(const Obj& o) { return *static_cast<const SaveMap*>(o.p); }
const SaveList& AsList(const Obj& o) { return *static_cast<const SaveList*>(o.p); }
const SaveSet& AsSet(const Obj& o) { return *static_cast<const SaveSet*>(o.p); }
const SaveArray& AsArray(const Obj& o) { return *static_cast<const SaveArray*>(o.p); }
const SaveRecord& AsRecord(const Obj& o) { return *static_cast<const SaveRecord*>(o.p); }
const SaveEnum& AsEnum(const Obj& o) { return *static_cast<const SaveEnum*>(o.p); }

// These constants depend on one another and are initialised from top to bottom, so the two element
// types must stay above the names built from them. Their addresses are also used as fallback types
// and as keys of the name cache.
const TypeRef kStringType = TypeRef::String();
const TypeRef kObjectType = TypeRef::Object();
const std::string kStringObjectDict = GenericName(kDictionaryPrefix, {&kStringType, &kObjectType});
const std::string kStringSet = GenericName(kHashSetPrefix, {&kStringType});
// Marked as a value type, since the pairs of a dictionary are written inline in the array that
// holds them.
const TypeRef kStringObjectKvp =
    TypeRef::Class(GenericName(kKeyValuePairPrefix, {&kStringType, &kObjectType}), std::string(kCorlibName), true);
const std::string kStringObjectKvpArray = kStringObjectKvp.name + "[]";

// Member and class names are short: compared a word at a time without a call,
// the last word overlapping the one before it rather than going byte by byte.
inline bool SameText(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    const char* x = a.data();
    const char* y = b.data();
    if (x == y) {
        return true; // the same view: a class name asked again
    }
    // Loads through memcpy because the names may start at any address; the second argument only
    // selects the width.
    auto word = [](const char* p, auto zero) {
        decltype(zero) w;
        std::memcpy(&w, p, sizeof(w));
        return w;
    };
    // Differences are collected without an early exit. With n = 11 the loop reads bytes 0 to 7 and
    // the last load reads bytes 3 to 10; with n = 8 the loop does not run and the last load covers
    // everything.
    if (n >= 8) {
        std::uint64_t diff = 0;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            diff |= word(x + i, std::uint64_t{}) ^ word(y + i, std::uint64_t{});
        }
        return (diff | (word(x + n - 8, std::uint64_t{}) ^ word(y + n - 8, std::uint64_t{}))) == 0;
    }
    // Two loads cover 4 to 7 bytes: for n = 6 they start at 0 and 2. Shorter texts cannot fill a
    // word and are compared byte by byte below.
    if (n >= 4) {
        return ((word(x, std::uint32_t{}) ^ word(y, std::uint32_t{})) |
                (word(x + n - 4, std::uint32_t{}) ^ word(y + n - 4, std::uint32_t{}))) == 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] != y[i]) {
            return false;
        }
    }
    return true;
}

// The length of the list's _items array, which may exceed the item count. A stored capacity is
// kept when it holds all the items. Otherwise it is 4 doubled until it fits: 5 items without a
// stored capacity give 8, and 3 items with a stored capacity of 2 give 4.
std::int32_t ListCapacity(const SaveList& l)
{
    const auto size = static_cast<std::int64_t>(l.items.size());
    // Spare slots of a value-type list are shaped like its items, so an empty one has none.
    const bool shapedTail = l.elementType.kind == TypeRef::Kind::Class && l.elementType.valueType;
    // An empty list of strings with a stored capacity of 16 does not stop here and is written with
    // 16 nulls. An empty list of value-type classes gives 0 whatever was stored.
    if (size == 0 && (shapedTail || !l.capacity)) {
        return 0;
    }
    if (l.capacity && *l.capacity >= size) {
        return *l.capacity;
    }
    // Held in 64 bits so that doubling does not overflow on the way past the item count.
    std::int64_t cap = 4;
    while (cap < size) {
        cap *= 2;
    }
    return static_cast<std::int32_t>(cap);
}

// Writes one graph per Run. Everything here assumes the state Reset leaves behind: ids start at 1,
// no nulls are pending and no cache refers to another graph.
class Encoder {
public:
    // Back to the state of a new encoder; the tables keep their room for the
    // next graph. Everything keyed by address or view belongs to one graph only.
    void Reset()
    {
        // Run moves the buffer out, so the vector is put back into a known empty state here. The
        // two pointers into it are cleared along with it.
        out_ = {};
        cur_ = nullptr;
        limit_ = nullptr;
        error_.reset();
        currentId_ = 1;
        previousObj_ = nullptr;
        previousId_ = 0;
        pendingNulls_ = 0;
        depth_ = 0;
        queue_.clear();
        sharedIds_.clear();
        libraries_.clear();
        recentLibraries_ = {};
        nextRecent_ = 0;
        lastLibrary_ = {};
        lastLibraryId_ = 0;
        comparers_.clear();
        emptyArrays_.clear();
        // Class metadata stays for the next run, which writes and numbers it afresh.
        ++run_;
        // Entries are kept between runs only to reuse their string storage. Beyond 256 classes
        // they are dropped, so a thread that writes many different graphs does not pile up class
        // names.
        if (metas_.size() > kKeptClasses) {
            metas_.clear();
        }
        // FindMeta's two quick paths do not check the run number, and the entries may just have
        // been destroyed. Leaving these pointers set would let the next stream refer to a class id
        // that belongs to the previous one.
        lastMeta_ = nullptr;
        lastMetaName_ = {};
        recentMetas_ = {};
        nextRecentMeta_ = 0;
        memberStack_.clear();
        names_.clear();
        kvpTypes_.clear();
        mapKvp_.m.clear();
        tails_.clear();
        // What a very large graph made the tables grow to is let go.
        if (memberStack_.capacity() > kKeptMembers || sharedIds_.bucket_count() > kKeptMembers ||
            kvpTypes_.bucket_count() > kKeptMembers || mapKvp_.m.bucket_count() > kKeptMembers) {
            memberStack_ = {};
            sharedIds_ = {};
            kvpTypes_ = {};
            mapKvp_.m = {};
        }
    }

    Result<std::vector<std::uint8_t>> Run(const Obj& root)
    {
        // The vector's size is the available room and cur_ marks how much of it is used, so it
        // gets its size before the first byte is written.
        out_.resize(8192);
        cur_ = out_.data();
        limit_ = out_.data() + out_.size();
        // Must be the first number taken: on a reset encoder the root gets id 1, and the header
        // names that id.
        const std::int32_t rootId = NewId(root.p);
        U8(static_cast<std::uint8_t>(Record::SerializedStreamHeader));
        // After the root id come the header id and the major and minor format version.
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
        // A class record refers to its library by id, so the library record has to come before the
        // root object.
        EnsureLibrary(LibraryOf(root));
        queue_.push_back({root, rootId});
        // Goes by position because WriteTop appends to queue_, and an append may move the storage.
        // For the same reason the entry is copied out before it is used.
        for (std::size_t next = 0; next < queue_.size() && !error_; ++next) {
            const auto [obj, id] = queue_[next];
            WriteTop(obj, id);
        }
        // The partly written buffer is not returned on failure; Reset clears it later.
        if (error_) {
            return *error_;
        }
        U8(static_cast<std::uint8_t>(Record::MessageEnd));
        // Cuts off the spare room behind cur_ before the buffer is handed over. After this the
        // encoder cannot run again until Reset.
        out_.resize(Written());
        return std::move(out_);
    }

private:
    // What must match for a class's metadata to be reused: the declared kind,
    // the primitive of a primitive slot, the runtime class of a typed one.
    struct DeclKey {
        Decl::K k = Decl::K::Object;
        PrimitiveType prim = PrimitiveType::Int32;
        std::string runtime;

        // What must match later records of the class, in this key's own storage.
        void Assign(const Decl& d, std::string_view runtimeName)
        {
            // prim is normalised for slots where it has no meaning, and runtime is assigned in
            // place so that an entry kept from an earlier run reuses its string.
            k = d.k;
            prim = (d.k == Decl::K::Primitive || d.k == Decl::K::PrimitiveArray) ? d.prim : PrimitiveType::Int32;
            if (d.k == Decl::K::Typed) {
                runtime.assign(runtimeName);
            } else {
                runtime.clear();
            }
        }
        // A slot fits when a reader using the earlier metadata would decode it the same way.
        // Runtime class names count for typed slots only: a typed slot first written holding class
        // A does not match one holding class B, and that record then carries its full metadata
        // again.
        bool Matches(const Decl& d, std::string_view runtimeName) const
        {
            if (d.k != k) {
                return false;
            }
            if (k == Decl::K::Primitive || k == Decl::K::PrimitiveArray) {
                return d.prim == prim;
            }
            return k != Decl::K::Typed || runtime == runtimeName;
        }
    };
    // What the first record of a class in this run declared. Later records of the same shape refer
    // to its id instead of repeating the names and types.
    struct Meta {
        std::uint64_t run = 0; // the run that wrote it; others' is only kept for its storage
        std::int32_t id = 0;
        std::vector<std::string> names;
        std::vector<DeclKey> keys;
    };

    // ---- bytes ----
    // out_ is kept larger than what is written (up to cur_), so appends are plain stores.
    std::uint8_t* Room(std::size_t n)
    {
        // Hands out n bytes and moves cur_ past them. The pointer is good only until the next Room
        // call, because growing may move the buffer.
        if (static_cast<std::size_t>(limit_ - cur_) < n) [[unlikely]] {
            Grow(n);
        }
        std::uint8_t* p = cur_;
        cur_ += n;
        return p;
    }
    // At least doubles the buffer, or takes exactly what is needed if that is more: with 8192
    // bytes, 8000 of them used, a request for 20000 gives 28000. Both pointers must be set again
    // from the new storage.
    void Grow(std::size_t n)
    {
        const std::size_t used = Written();
        out_.resize(std::max(out_.size() * 2, used + n));
        cur_ = out_.data() + used;
        limit_ = out_.data() + out_.size();
    }
    std::size_t Written() const { return static_cast<std::size_t>(cur_ - out_.data()); }
    void U8(std::uint8_t v) { *Room(1) = v; }
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void U16(std::uint16_t v)
    {
        std::uint8_t* p = Room(2);
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // U must be an unsigned type, since the branch for big-endian hosts takes it apart with
    // shifts. Both branches give the same bytes.
    template <class U>
    void Little(U v)
    {
        std::uint8_t* p = Room(sizeof(U));
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, &v, sizeof(U));
        } else {
            for (std::size_t i = 0; i < sizeof(U); ++i) {
                p[i] = static_cast<std::uint8_t>(v >> (8 * i));
            }
        }
    }
    void U32(std::uint32_t v) { Little(v); }
    void U64(std::uint64_t v) { Little(v); }
    void Bytes(const void* data, std::size_t n)
    {
        // With n at 0 the pointer may be null, which memcpy does not accept even for a zero
        // length.
        if (n != 0) {
            std::memcpy(Room(n), data, n);
        }
    }
    // Writes the length in bytes, seven bits at a time with the low bits first, and the high bit
    // meaning that more follow. A length of 300 becomes 0xAC 0x02, so two prefix bytes are used
    // and cur_ steps back over the other three that were reserved.
    void Str(std::string_view s)
    {
        auto n = static_cast<std::uint32_t>(s.size());
        std::uint8_t* p = Room(5 + s.size());
        std::size_t at = 0;
        while (n >= 0x80) {
            p[at++] = static_cast<std::uint8_t>(n | 0x80);
            n >>= 7;
        }
        p[at++] = static_cast<std::uint8_t>(n);
        if (!s.empty()) {
            std::memcpy(p + at, s.data(), s.size());
        }
        cur_ -= 5 - at; // the length prefix took fewer than its five bytes at most
    }
    // Encodes a single UTF-16 unit, hence three bytes at most: 0x20AC becomes E2 82 AC.
    void CharUtf8(char16_t c)
    {
        std::uint32_t cp = c;
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD; // a lone surrogate encodes as the replacement character
        }
        if (cp < 0x80) {
            U8(static_cast<std::uint8_t>(cp));
        } else if (cp < 0x800) {
            U8(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        } else {
            U8(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
            U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        }
    }

    // Keeps the first message, since later ones are usually consequences of it. Nothing is thrown:
    // callers return after calling this, and the loops over the queue, members and elements stop
    // once error_ is set.
    void Fail(std::string message)
    {
        if (!error_) {
            error_ = Error{std::move(message)};
        }
    }

    // Raw primitive bytes of v, which must be of type p.
    void Primitive(const SaveValue& v, PrimitiveType p)
    {
        // This check also guarantees that the std::get calls below find the alternative they ask
        // for.
        auto have = PrimitiveOf(v.kind());
        if (!have || *have != p) {
            Fail(fmt::format("value of kind {} where {} is declared", KindName(v.kind()), PrimitiveTypeName(p)));
            return;
        }
        const auto& s = v.storage();
        switch (p) {
        case PrimitiveType::Boolean: U8(std::get<bool>(s) ? 1 : 0); break;
        case PrimitiveType::Byte: U8(std::get<std::uint8_t>(s)); break;
        case PrimitiveType::SByte: U8(static_cast<std::uint8_t>(std::get<std::int8_t>(s))); break;
        case PrimitiveType::Char: CharUtf8(std::get<Char>(s).unit); break;
        // A decimal travels as its text with a length prefix, unlike the binary form of the other
        // numbers.
        case PrimitiveType::Decimal: Str(std::get<Decimal>(s).text); break;
        case PrimitiveType::Double: U64(std::bit_cast<std::uint64_t>(std::get<double>(s))); break;
        case PrimitiveType::Single: U32(std::bit_cast<std::uint32_t>(std::get<float>(s))); break;
        case PrimitiveType::Int16: I16(std::get<std::int16_t>(s)); break;
        case PrimitiveType::UInt16: U16(std::get<std::uint16_t>(s)); break;
        case PrimitiveType::Int32: I32(std::get<std::int32_t>(s)); break;
        case PrimitiveType::UInt32: U32(std::get<std::uint32_t>(s)); break;
        case PrimitiveType::Int64: U64(static_cast<std::uint64_t>(std::get<std::int64_t>(s))); break;
        case PrimitiveType::UInt64: U64(std::get<std::uint64_t>(s)); break;
        case PrimitiveType::TimeSpan: U64(static_cast<std::uint64_t>(std::get<TimeSpan>(s).ticks)); break;
        case PrimitiveType::DateTime: {
            const auto& d = std::get<DateTime>(s);
            // The kind is placed in the top two bits of the same 64-bit word, so a negative or
            // oversized tick count would spill into it.
            if (d.ticks < 0 || d.ticks > DateTime::kMaxTicks) {
                Fail("DateTime ticks out of range");
                return;
            }
            U64(static_cast<std::uint64_t>(d.ticks) | (static_cast<std::uint64_t>(d.kind) << 62));
            break;
        }
        default: Fail("unsupported primitive type"); break;
        }
    }

    // ---- ids ----
    // A node of the tree: reached once, always new.
    std::int32_t NewId(const void* identity)
    {
        // Remembers the object as the last one seen, which SharedId relies on. Strings and
        // libraries also pass through here and so break a streak of the same shared object.
        const std::int32_t id = currentId_++;
        previousObj_ = identity;
        previousId_ = id;
        return id;
    }
    // A shared object (comparers, the empty array of List<T>): looking it up
    // again still uses up a number unless it was the very last object seen.
    std::int32_t SharedId(const void* identity, bool* isNew)
    {
        // Example: a comparer first seen takes id 5 and a string then takes 6. Asking for the
        // comparer again uses up 7 but returns 5, so the next new object gets 8. Asking twice in a
        // row takes this early return and uses up nothing.
        if (identity == previousObj_) {
            *isNew = false;
            return previousId_;
        }
        const std::int32_t candidate = currentId_++;
        auto [it, inserted] = sharedIds_.emplace(identity, candidate);
        *isNew = inserted;
        previousObj_ = identity;
        previousId_ = it->second;
        return it->second;
    }
    // Inline value types draw from the same counter but carry the negated number, and they leave
    // the last object seen untouched.
    std::int32_t ValueTypeId() { return -(currentId_++); }

    // Nulls in a one-dimensional array are only counted at first. The count has to be written
    // before any other record goes out, or the nulls would land after it and shift the elements.
    void FlushNulls()
    {
        if (pendingNulls_ == 0) {
            return;
        }
        // A run of 1 takes one byte, runs of 2 to 255 take a record with a one-byte count, and
        // longer runs need a four-byte count.
        if (pendingNulls_ == 1) {
            U8(static_cast<std::uint8_t>(Record::ObjectNull));
        } else if (pendingNulls_ < 256) {
            U8(static_cast<std::uint8_t>(Record::ObjectNullMultiple256));
            U8(static_cast<std::uint8_t>(pendingNulls_));
        } else {
            U8(static_cast<std::uint8_t>(Record::ObjectNullMultiple));
            I32(pendingNulls_);
        }
        pendingNulls_ = 0;
    }

    // Id of a library already written (0 for corlib); false when it is new. A
    // save names one or two libraries thousands of times, through views of the
    // same few strings, which stay put for the whole run: the last ones are kept.
    bool KnownLibrary(std::string_view library, std::int32_t* id)
    {
        // Compares addresses and not text. Unused entries are empty views with id 0, so an empty
        // library name that matches one still gets the right answer, corlib.
        for (const auto& [view, known] : recentLibraries_) {
            if (library.data() == view.data() && library.size() == view.size()) {
                *id = known;
                return true;
            }
        }
        // Starts at -1 because 0 is a real answer, meaning corlib.
        std::int32_t found = -1;
        if (library.empty() || library == kCorlibName) {
            found = 0;
        } else {
            for (const auto& l : libraries_) {
                if (l.name == library) {
                    found = l.id;
                    break;
                }
            }
        }
        if (found < 0) {
            return false;
        }
        // The four entries are replaced in turn. Only known libraries are remembered, as a new one
        // has no id yet.
        recentLibraries_[nextRecent_] = {library, found};
        nextRecent_ = (nextRecent_ + 1) % recentLibraries_.size();
        *id = found;
        return true;
    }
    // Makes sure the library's record is in the stream and returns its id, or 0 for corlib. It may
    // write records, so it must not be called halfway through another record.
    std::int32_t EnsureLibrary(std::string_view library)
    {
        // Most calls name the library of the call before.
        if (library.data() == lastLibrary_.data() && library.size() == lastLibrary_.size() && !library.empty()) {
            // The slow path flushes for a library that is already known as well, so the shortcut
            // must do the same for the output not to depend on cache hits.
            if (lastLibraryId_ > 0) {
                FlushNulls();
            }
            return lastLibraryId_;
        }
        const std::int32_t id = EnsureLibrarySlow(library);
        lastLibrary_ = library;
        lastLibraryId_ = id;
        return id;
    }
    std::int32_t EnsureLibrarySlow(std::string_view library)
    {
        std::int32_t id = 0;
        if (KnownLibrary(library, &id)) {
            if (id > 0) {
                FlushNulls();
            }
            return id;
        }
        // Pending nulls belong before the library record, which may appear between two elements of
        // an array.
        FlushNulls();
        // Stored before it has an id because the address of the stored name is the identity given
        // to NewId. A deque does not move its elements when it grows at the end.
        Library& node = libraries_.emplace_back(Library{std::string(library), 0});
        id = NewId(&node.name);
        node.id = id;
        U8(static_cast<std::uint8_t>(Record::BinaryLibrary));
        I32(id);
        Str(library);
        return id;
    }
    // A pure lookup that writes nothing. It also gives 0 for a library that was never announced,
    // so EnsureLibrary must come first wherever the id ends up in the stream.
    std::int32_t LibraryId(std::string_view library)
    {
        std::int32_t id = 0;
        return KnownLibrary(library, &id) ? id : 0;
    }

    // ---- object descriptions ----
    const TypeRef& ElemType(const Obj& o)
    {
        // The address of the result is a key of the name cache, so it must stay the same for the
        // whole run. The results live in the graph, in constants or in map nodes, which do not
        // move.
        switch (o.k) {
        case Obj::K::Array: return AsArray(o).elementType;
        case Obj::K::ListItems: return AsList(o).elementType;
        case Obj::K::EmptyArray: return *o.elem;
        case Obj::K::SetElements: return kStringType;
        case Obj::K::KvpArray: return KvpType(o);
        default: return kObjectType;
        }
    }
    const TypeRef& KvpType(const Obj& dictOrMap)
    {
        if (!IsMapKvp(dictOrMap)) {
            return kStringObjectKvp;
        }
        // One pair type is built per map and reused for each of its pairs. The map's address is
        // the key, and the returned reference stays valid while more types are added.
        auto it = kvpTypes_.find(dictOrMap.p);
        if (it != kvpTypes_.end()) {
            return it->second;
        }
        std::string name = IsMapKvp(dictOrMap)
                               ? GenericName(kKeyValuePairPrefix, {&MapOf(dictOrMap).keyType, &MapOf(dictOrMap).valueType})
                               : GenericName(kKeyValuePairPrefix, {&kStringType, &kObjectType});
        return kvpTypes_.emplace(dictOrMap.p, TypeRef::Class(std::move(name), std::string(kCorlibName), true))
            .first->second;
    }
    // A pair or pair array carries just the container's address, which does not tell a SaveMap
    // from a SaveDict. BuildMembers records each SaveMap before its parts are described, and this
    // answer depends on that order.
    bool IsMapKvp(const Obj& o) const { return mapKvp_.contains(o.p); }
    const SaveMap& MapOf(const Obj& o) const { return *static_cast<const SaveMap*>(o.p); }

    // Names live in the records or in names_, so views stay valid for the whole run.
    std::string_view ClassName(const Obj& o)
    {
        switch (o.k) {
        case Obj::K::Dict: return kStringObjectDict;
        case Obj::K::Set: return kStringSet;
        case Obj::K::Record: return AsRecord(o).className;
        case Obj::K::Enum: return AsEnum(o).typeName;
        case Obj::K::Comparer: return *o.name;
        case Obj::K::Kvp: return KvpType(o).name;
        case Obj::K::KvpArray:
            if (!IsMapKvp(o)) {
                return kStringObjectKvpArray;
            }
            // The tag keeps apart the different names derived from one address: 0 is the
            // container's own class, 1 its pair array, 2 an array of an element type and 3 a
            // declared type's full name.
            return Cached(o.p, 1, [&] { return KvpType(o).name + "[]"; });
        case Obj::K::Map:
            return Cached(o.p, 0, [&] { return GenericName(kDictionaryPrefix, {&AsMap(o).keyType, &AsMap(o).valueType}); });
        case Obj::K::List:
            return Cached(o.p, 0, [&] { return GenericName(kListPrefix, {&AsList(o).elementType}); });
        case Obj::K::Array:
        case Obj::K::ListItems:
        case Obj::K::EmptyArray:
        case Obj::K::SetElements: {
            const TypeRef& e = ElemType(o);
            return Cached(&e, 2, [&] { return e.FullName() + "[]"; });
        }
        }
        return {};
    }
    template <class F>
    std::string_view Cached(const void* p, int tag, F make)
    {
        // The name is built on the first request only. Map nodes stay where they are, so the view
        // returned here survives later insertions.
        auto key = std::make_pair(p, tag);
        auto it = names_.find(key);
        if (it == names_.end()) {
            it = names_.emplace(key, make()).first;
        }
        return it->second;
    }

    // An array belongs to the library of its elements. The parts of dictionaries and sets fall
    // under the default, since their element types come from corlib.
    std::string_view LibraryOf(const Obj& o)
    {
        switch (o.k) {
        case Obj::K::Set: return kSystemCoreName;
        case Obj::K::Record: return AsRecord(o).library;
        case Obj::K::Enum: return AsEnum(o).library;
        case Obj::K::Array:
        case Obj::K::ListItems:
        case Obj::K::EmptyArray: return ElemType(o).Library();
        default: return kCorlibName;
        }
    }
    static bool IsArray(const Obj& o)
    {
        switch (o.k) {
        case Obj::K::Array:
        case Obj::K::ListItems:
        case Obj::K::EmptyArray:
        case Obj::K::KvpArray:
        case Obj::K::SetElements: return true;
        default: return false;
        }
    }
    // Decides between inline writing and the queue. A record counts only when it is marked as a
    // struct; pairs and enums always count.
    static bool IsValueType(const Obj& o)
    {
        return o.k == Obj::K::Enum || o.k == Obj::K::Kvp || (o.k == Obj::K::Record && AsRecord(o).isStruct);
    }
    static bool IsSerializable(const Obj& o)
    {
        return o.k == Obj::K::Dict || o.k == Obj::K::Map || o.k == Obj::K::Set ||
               (o.k == Obj::K::Record && AsRecord(o).serializable);
    }

    Obj Comparer(const std::string& name)
    {
        // The address of the key stored in the map is the comparer's identity. Equal names find
        // the same node and therefore the same id, even when the argument is a temporary string.
        auto it = comparers_.emplace(name, 0).first;
        Obj o;
        o.k = Obj::K::Comparer;
        o.p = &it->first;
        o.name = &it->first;
        return o;
    }
    std::string MapComparer(const SaveMap& m)
    {
        if (!m.comparer.empty()) {
            return m.comparer;
        }
        // Without a stored comparer the key type decides: primitive and string keys get the
        // generic comparer, while object and class keys get the object comparer. An Int32 key
        // therefore names GenericEqualityComparer around that type.
        const bool generic = m.keyType.kind != TypeRef::Kind::Class && m.keyType.kind != TypeRef::Kind::Object;
        std::string name = generic ? "System.Collections.Generic.GenericEqualityComparer`1[["
                                   : "System.Collections.Generic.ObjectEqualityComparer`1[[";
        name += m.keyType.AssemblyQualifiedName();
        name += "]]";
        return name;
    }

    static MemberVal Raw(std::int32_t v)
    {
        MemberVal m;
        m.k = MemberVal::K::RawInt;
        m.raw = v;
        return m;
    }
    static MemberVal OfObj(Obj o)
    {
        MemberVal m;
        m.k = MemberVal::K::Obj;
        m.obj = o;
        return m;
    }
    // Keeps the address of v, so v must live in the graph or in tails_. Null leaves the default,
    // K::Null.
    static MemberVal OfValue(const SaveValue& v)
    {
        MemberVal m;
        if (v.IsNull()) {
            return m;
        }
        if (auto o = ObjOf(v)) {
            return OfObj(*o);
        }
        m.k = MemberVal::K::Value;
        m.value = &v;
        return m;
    }
    static Decl PrimDecl(PrimitiveType p)
    {
        Decl d;
        d.k = Decl::K::Primitive;
        d.prim = p;
        return d;
    }
    // Has no fallback type, so it is only for slots that certainly hold an object.
    static Decl TypedDecl()
    {
        Decl d;
        d.k = Decl::K::Typed;
        return d;
    }

    // The order of the members is the order in the stream. Without hash slots the pair array is
    // left out, so such a dictionary has three members instead of four and cannot share class
    // metadata with a filled one.
    void DictMembers(std::int32_t version, std::int32_t hashSize, const std::string& comparer, const Obj& kvps,
                     std::vector<Member>& out)
    {
        out.push_back({"Version", PrimDecl(PrimitiveType::Int32), Raw(version)});
        out.push_back({"Comparer", TypedDecl(), OfObj(Comparer(comparer))});
        out.push_back({"HashSize", PrimDecl(PrimitiveType::Int32), Raw(hashSize)});
        if (hashSize > 0) {
            out.push_back({"KeyValuePairs", TypedDecl(), OfObj(kvps)});
        }
    }

    static std::int32_t DictHashSize(std::optional<std::int32_t> stored, std::size_t count)
    {
        // A stored size is kept unless it is negative, or 0 with entries present. With 3 entries
        // and a stored 0 the size is computed again; keeping 0 would drop the pair array and lose
        // the entries.
        if (stored && *stored >= 0 && (count == 0 || *stored > 0)) {
            return *stored;
        }
        return HashSizeForCount(count);
    }

    // Appends to out without clearing it, because out is the stack shared by nested calls. A
    // comparer gets no members and is written as a class with a count of 0.
    void BuildMembers(const Obj& o, std::vector<Member>& out)
    {
        switch (o.k) {
        case Obj::K::Dict: {
            const auto& d = AsDict(o);
            Obj kvps{Obj::K::KvpArray, o.p};
            // A version that was not stored defaults to the number of entries. The same holds for
            // maps, sets and lists below.
            DictMembers(d.version.value_or(static_cast<std::int32_t>(d.size())), DictHashSize(d.hashSize, d.size()),
                        std::string(kStringComparer), kvps, out);
            break;
        }
        case Obj::K::Map: {
            const auto& m = AsMap(o);
            // Has to happen before anything asks for the type of the pair array, or the map would
            // be taken for a string dictionary.
            mapKvp_.emplace(o.p);
            Obj kvps{Obj::K::KvpArray, o.p};
            DictMembers(m.version.value_or(static_cast<std::int32_t>(m.pairs.size())),
                        DictHashSize(m.hashSize, m.pairs.size()), MapComparer(m), kvps, out);
            break;
        }
        case Obj::K::Set: {
            const auto& s = AsSet(o);
            const std::int32_t cap = DictHashSize(s.capacity, s.items.size());
            out.push_back({"Version", PrimDecl(PrimitiveType::Int32),
                           Raw(s.version.value_or(static_cast<std::int32_t>(s.items.size())))});
            out.push_back({"Comparer", TypedDecl(), OfObj(Comparer(std::string(kStringComparer)))});
            out.push_back({"Capacity", PrimDecl(PrimitiveType::Int32), Raw(cap)});
            if (cap > 0) {
                Decl d;
                d.k = Decl::K::StringArray;
                out.push_back({"Elements", d, OfObj(Obj{Obj::K::SetElements, o.p})});
            }
            break;
        }
        case Obj::K::List: {
            const auto& l = AsList(o);
            Obj items{Obj::K::ListItems, o.p};
            // Lists without slots all point at one empty array per element type, found by its
            // qualified name. The identity is the key in emptyArrays_ and not the list, so
            // SharedId returns the same id for each of them.
            if (ListCapacity(l) == 0) {
                auto it = emptyArrays_.emplace(l.elementType.AssemblyQualifiedName(), l.elementType).first;
                items.k = Obj::K::EmptyArray;
                items.p = &it->first;
                items.name = &it->first;
                items.elem = &it->second;
            }
            Decl d = ArrayDecl(l.elementType);
            out.push_back({"_items", d, OfObj(items)});
            // _size is the number of real items, whereas the array above is as long as the
            // capacity. A reader needs both to tell items from spare slots.
            out.push_back({"_size", PrimDecl(PrimitiveType::Int32), Raw(static_cast<std::int32_t>(l.items.size()))});
            out.push_back({"_version", PrimDecl(PrimitiveType::Int32),
                           Raw(l.version.value_or(static_cast<std::int32_t>(l.items.size())))});
            break;
        }
        case Obj::K::Record: {
            for (const auto& m : AsRecord(o).members()) {
                // A declared type wins over what the value looks like, so a null in a declared
                // slot still gets proper type info.
                Decl d = m.declared ? DeclFromType(*m.declared) : DeclFromValue(m.value);
                out.push_back({m.name, d, OfValue(m.value)});
            }
            break;
        }
        case Obj::K::Enum:
            out.push_back({"value__", PrimDecl(PrimitiveType::Int32), Raw(AsEnum(o).value)});
            break;
        case Obj::K::Kvp: {
            const SaveValue* key = nullptr;
            const SaveValue* value = nullptr;
            const TypeRef* kt = &kStringType;
            const TypeRef* vt = &kObjectType;
            MemberVal keyVal;
            if (IsMapKvp(o)) {
                const auto& m = MapOf(o);
                key = &m.pairs[o.index].first;
                value = &m.pairs[o.index].second;
                kt = &m.keyType;
                vt = &m.valueType;
                keyVal = OfValue(*key);
            } else {
                const auto& e = AsDict(o).entries()[o.index];
                // The key string is written straight from the entry (see WriteMember).
                keyVal.k = MemberVal::K::Value;
                // The key is a plain std::string with no SaveValue around it. The null pointer
                // marks that case, and raw tells WriteMember which entry to read.
                keyVal.value = nullptr;
                keyVal.raw = static_cast<std::int32_t>(o.index);
                value = &e.second;
            }
            // The types are passed by reference into the map or the file's constants, because the
            // declaration may keep their address.
            out.push_back({"key", DeclFromType(*kt), keyVal});
            out.push_back({"value", DeclFromType(*vt), OfValue(*value)});
            break;
        }
        default: break;
        }
    }

    // Class name and library of what a member slot holds, for its type info.
    bool SlotType(const Member& m, std::string_view* name, std::string_view* library)
    {
        // The class of the object present takes precedence over the declared type; the declared
        // type only fills in when there is no object. Returns false when neither names a type, as
        // for a null or boxed primitive in an object slot.
        if (m.val.k == MemberVal::K::Obj) {
            *name = ClassName(m.val.obj);
            *library = LibraryOf(m.val.obj);
            return true;
        }
        if (m.decl.fallback) {
            *name = m.decl.fallback->kind == TypeRef::Kind::Class ? std::string_view(m.decl.fallback->name)
                                                                  : Cached(m.decl.fallback, 3, [&] { return m.decl.fallback->FullName(); });
            *library = m.decl.fallback->Library();
            return true;
        }
        return false;
    }

    void WriteTop(const Obj& o, std::int32_t id)
    {
        if (IsArray(o)) {
            WriteArray(o, id);
        } else {
            WriteClass(o, id);
        }
    }

    // The id is already taken by the caller: positive for queued objects, negative for inline
    // value types.
    void WriteClass(const Obj& o, std::int32_t id)
    {
        if (o.k == Obj::K::Record && WriteSimpleRecord(AsRecord(o), id)) {
            return;
        }
        // Members go on a stack shared by all calls: a value type written inline
        // pushes its own above these, so they are only read by index below.
        const std::size_t base = memberStack_.size();
        BuildMembers(o, memberStack_);
        WriteClassMembers(o, id, base);
        // Drops this object's members and leaves those of the enclosing object in place. If the
        // outer one has 3 members starting at 0, an inline value type builds its own from index 3
        // and shrinks the stack back to 3.
        memberStack_.resize(base);
    }

    void WriteClassMembers(const Obj& o, std::int32_t id, std::size_t base)
    {
        if (error_) {
            return;
        }
        // Valid only until the first member value is written, since a nested value type may grow
        // the stack and move it. All the metadata work is therefore done before the loop at the
        // end.
        const std::span<const Member> members(memberStack_.data() + base, memberStack_.size() - base);
        // Libraries of the member values go out before the object refers to them.
        for (const auto& m : members) {
            if (m.decl.k == Decl::K::Primitive || m.decl.k == Decl::K::String) {
                continue;
            }
            std::string_view name;
            std::string_view lib;
            if (SlotType(m, &name, &lib)) {
                EnsureLibrary(lib);
            }
        }
        const std::string_view className = ClassName(o);
        const std::string_view library = LibraryOf(o);
        // Already written for any graph the platform could produce; a decoded
        // damaged stream may hold a value type whose library nobody announced.
        const std::int32_t libId = EnsureLibrary(library);
        // Still needed after EnsureLibrary, which flushes nothing for corlib classes.
        FlushNulls();

        // Up to 16 members use arrays on the stack; larger classes fall back to vectors so the
        // indexing below works the same for both.
        std::string_view runtimeNames[kMaxInlineMembers];
        std::vector<std::string_view> moreNames;
        if (members.size() > kMaxInlineMembers) {
            moreNames.resize(members.size());
        }
        std::string_view* runtime = members.size() > kMaxInlineMembers ? moreNames.data() : runtimeNames;
        for (std::size_t i = 0; i < members.size(); ++i) {
            std::string_view lib;
            if (!SlotType(members[i], &runtime[i], &lib)) {
                runtime[i] = {};
            }
        }
        const Meta* cached = FindMeta(className);
        bool compatible = cached != nullptr && cached->names.size() == members.size();
        // Names, declared kinds and runtime classes must match in order. Reusing metadata for a
        // differing layout would make a reader decode the member values wrongly.
        for (std::size_t i = 0; compatible && i < members.size(); ++i) {
            compatible = cached->names[i] == members[i].name && cached->keys[i].Matches(members[i].decl, runtime[i]);
        }
        if (compatible) {
            U8(static_cast<std::uint8_t>(Record::ClassWithId));
            I32(id);
            I32(cached->id);
        } else {
            // The system variant has no room for a library id, so it is chosen exactly when libId
            // is 0 and the id after the type info is left out.
            U8(static_cast<std::uint8_t>(libId > 0 ? Record::ClassWithMembersAndTypes
                                                   : Record::SystemClassWithMembersAndTypes));
            I32(id);
            Str(className);
            I32(static_cast<std::int32_t>(members.size()));
            for (const auto& m : members) {
                Str(m.name);
            }
            // On the stack for the usual handful of members.
            std::array<std::uint8_t, kMaxInlineMembers> fewTypes;
            std::array<std::pair<std::string_view, std::int32_t>, kMaxInlineMembers> fewInfos;
            std::vector<std::uint8_t> moreTypes;
            std::vector<std::pair<std::string_view, std::int32_t>> moreInfos;
            const bool few = members.size() <= kMaxInlineMembers;
            if (!few) {
                moreTypes.resize(members.size());
                moreInfos.resize(members.size());
            }
            std::uint8_t* types = few ? fewTypes.data() : moreTypes.data();
            auto* classInfos = few ? fewInfos.data() : moreInfos.data();
            for (std::size_t i = 0; i < members.size(); ++i) {
                const Member& m = members[i];
                BinaryType bt = BinaryType::Object;
                switch (m.decl.k) {
                case Decl::K::Primitive: bt = BinaryType::Primitive; break;
                case Decl::K::String: bt = BinaryType::String; break;
                case Decl::K::StringArray: bt = BinaryType::StringArray; break;
                case Decl::K::ObjectArray: bt = BinaryType::ObjectArray; break;
                case Decl::K::PrimitiveArray: bt = BinaryType::PrimitiveArray; break;
                case Decl::K::Object:
                    // An object slot holding an ISerializable object is typed with that object's class.
                    bt = (m.val.k == MemberVal::K::Obj && IsSerializable(m.val.obj)) ? BinaryType::Class
                                                                                      : BinaryType::Object;
                    break;
                case Decl::K::Typed: bt = BinaryType::Class; break;
                }
                if (bt == BinaryType::Class) {
                    std::string_view name;
                    std::string_view lib;
                    // A slot that nobody can name a class for is declared as a plain object.
                    if (!SlotType(m, &name, &lib)) {
                        bt = BinaryType::Object;
                    } else {
                        // The loop at the top has announced this library already, so 0 stands for
                        // corlib and the shorter SystemClass form can be used.
                        const std::int32_t lid = LibraryId(lib);
                        if (lid == 0) {
                            bt = BinaryType::SystemClass;
                        }
                        classInfos[i] = {name, lid};
                    }
                }
                types[i] = static_cast<std::uint8_t>(bt);
            }
            // The format wants the type bytes of all members first and their extra info
            // afterwards, which is why the work is split over two loops with the class names held
            // in between.
            Bytes(types, members.size());
            for (std::size_t i = 0; i < members.size(); ++i) {
                const auto bt = static_cast<BinaryType>(types[i]);
                // Strings, objects, string arrays and object arrays add nothing beyond their type
                // byte.
                if (bt == BinaryType::Primitive || bt == BinaryType::PrimitiveArray) {
                    U8(static_cast<std::uint8_t>(members[i].decl.prim));
                } else if (bt == BinaryType::SystemClass) {
                    Str(classInfos[i].first);
                } else if (bt == BinaryType::Class) {
                    Str(classInfos[i].first);
                    I32(classInfos[i].second);
                }
            }
            if (libId > 0) {
                I32(libId);
            }
            // Only the first layout of a class in a run is remembered. When cached exists but did
            // not fit, it stays, and each later record is still compared with that first layout.
            if (cached == nullptr) {
                auto it = metas_.find(className);
                if (it == metas_.end()) {
                    it = metas_.emplace(std::string(className), Meta{}).first;
                }
                Meta& meta = it->second;
                // Stamping the run makes the entry visible to FindMeta. An entry left from an
                // earlier graph is overwritten in place.
                meta.run = run_;
                meta.id = id;
                meta.names.resize(members.size());
                meta.keys.resize(members.size());
                for (std::size_t i = 0; i < members.size(); ++i) {
                    meta.names[i].assign(members[i].name);
                    meta.keys[i].Assign(members[i].decl, runtime[i]);
                }
            }
        }
        // The count is taken now because the span may dangle once members are written. Each member
        // is copied out of the stack for the same reason.
        const std::size_t count = members.size();
        for (std::size_t i = 0; i < count && !error_; ++i) {
            const Member m = memberStack_[base + i];
            WriteMember(o, m);
        }
    }

    // A record of a class already written, holding only primitives and strings
    // as most records of a save do, goes out straight from its members. Anything
    // else (or anything that would fail) takes the general path.
    bool WriteSimpleRecord(const SaveRecord& r, std::int32_t id)
    {
        // All checks come before any output. Returning false has written nothing and used up no
        // id, so the general path can start from the same state.
        const Meta* meta = FindMeta(r.className);
        const std::size_t n = r.members().size();
        if (meta == nullptr || meta->names.size() != n) {
            return false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const SaveRecord::Member& m = r.members()[i];
            const DeclKey& key = meta->keys[i];
            if (!SameText(meta->names[i], m.name)) {
                return false;
            }
            if (key.k == Decl::K::Primitive) {
                const auto have = PrimitiveOf(m.value.kind());
                // A declared type must agree as well, since the general path would otherwise judge
                // the slot by it and might write fresh metadata.
                if (!have || *have != key.prim ||
                    (m.declared && (m.declared->kind != TypeRef::Kind::Primitive || m.declared->primitive != key.prim))) {
                    return false;
                }
                if (const auto* d = m.value.As<DateTime>(); d && (d->ticks < 0 || d->ticks > DateTime::kMaxTicks)) {
                    return false; // the general path reports it
                }
            } else if (key.k == Decl::K::String) {
                const bool isString = m.value.kind() == SaveValue::Kind::String;
                // Null is accepted only for a member declared as string. Without a declaration the
                // general path sees a null as an object slot, which does not match this one.
                const bool fits = m.declared ? m.declared->kind == TypeRef::Kind::String && (isString || m.value.IsNull())
                                             : isString;
                if (!fits) {
                    return false;
                }
            } else {
                return false;
            }
        }
        // These two calls may write records, so they must come before the space for this record is
        // reserved.
        EnsureLibrary(r.library.str());
        FlushNulls();
        // One reservation for the whole record, then plain stores.
        std::size_t bound = 9;
        // The starting 9 bytes are the record type and two ids. A string adds a type byte, an id,
        // up to five length bytes and its text; anything else takes 8 at most. A record with a
        // single Int32 reserves 17 bytes and uses 13.
        for (const auto& m : r.members()) {
            if (const auto* str = m.value.As<std::string>()) {
                bound += 10 + str->size();
            } else if (const auto* d = m.value.As<Decimal>()) {
                bound += 5 + d->text.size();
            } else {
                bound += 8;
            }
        }
        std::uint8_t* p = Room(bound);
        *p++ = static_cast<std::uint8_t>(Record::ClassWithId);
        p = PutLittle(p, static_cast<std::uint32_t>(id));
        p = PutLittle(p, static_cast<std::uint32_t>(meta->id));
        for (const auto& m : r.members()) {
            const SaveValue& v = m.value;
            if (const auto* str = v.As<std::string>()) {
                // Ids are taken in member order, just as the general path does, so both paths
                // produce the same numbering.
                const std::int32_t sid = NewId(str);
                *p++ = static_cast<std::uint8_t>(Record::BinaryObjectString);
                p = PutLittle(p, static_cast<std::uint32_t>(sid));
                p = PutStr(p, *str);
            } else if (v.IsNull()) {
                *p++ = static_cast<std::uint8_t>(Record::ObjectNull);
            } else {
                p = PutPrimitive(p, v);
            }
        }
        cur_ = p; // hand back what the bound overestimated
        return true;
    }

    // The Put functions do not check for room. The caller must have reserved enough, and each
    // returns the position after what it wrote.
    template <class U>
    static std::uint8_t* PutLittle(std::uint8_t* p, U v)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, &v, sizeof(U));
        } else {
            for (std::size_t i = 0; i < sizeof(U); ++i) {
                p[i] = static_cast<std::uint8_t>(v >> (8 * i));
            }
        }
        return p + sizeof(U);
    }
    // Same length prefix as Str, but written straight to its place: at most five bytes and then
    // the text.
    static std::uint8_t* PutStr(std::uint8_t* p, std::string_view s)
    {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            *p++ = static_cast<std::uint8_t>(n | 0x80);
            n >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(n);
        if (!s.empty()) {
            std::memcpy(p, s.data(), s.size());
        }
        return p + s.size();
    }
    // The raw bytes of a primitive value already checked against its slot.
    static std::uint8_t* PutPrimitive(std::uint8_t* p, const SaveValue& v)
    {
        // The get_if results are used without a null test, because the kind has just selected the
        // alternative.
        const auto& st = v.storage();
        using K = SaveValue::Kind;
        switch (v.kind()) {
        case K::Boolean: *p = *std::get_if<bool>(&st) ? 1 : 0; return p + 1;
        case K::Byte: *p = *std::get_if<std::uint8_t>(&st); return p + 1;
        case K::SByte: *p = static_cast<std::uint8_t>(*std::get_if<std::int8_t>(&st)); return p + 1;
        case K::Int16: return PutLittle(p, static_cast<std::uint16_t>(*std::get_if<std::int16_t>(&st)));
        case K::UInt16: return PutLittle(p, *std::get_if<std::uint16_t>(&st));
        case K::Int32: return PutLittle(p, static_cast<std::uint32_t>(*std::get_if<std::int32_t>(&st)));
        case K::UInt32: return PutLittle(p, *std::get_if<std::uint32_t>(&st));
        case K::Int64: return PutLittle(p, static_cast<std::uint64_t>(*std::get_if<std::int64_t>(&st)));
        case K::UInt64: return PutLittle(p, *std::get_if<std::uint64_t>(&st));
        case K::Single: return PutLittle(p, std::bit_cast<std::uint32_t>(*std::get_if<float>(&st)));
        case K::Double: return PutLittle(p, std::bit_cast<std::uint64_t>(*std::get_if<double>(&st)));
        case K::TimeSpan: return PutLittle(p, static_cast<std::uint64_t>(std::get_if<TimeSpan>(&st)->ticks));
        case K::DateTime: {
            const auto& d = *std::get_if<DateTime>(&st);
            return PutLittle(p, static_cast<std::uint64_t>(d.ticks) | (static_cast<std::uint64_t>(d.kind) << 62));
        }
        case K::Decimal: return PutStr(p, std::get_if<Decimal>(&st)->text);
        case K::Char: {
            std::uint32_t cp = std::get_if<Char>(&st)->unit;
            if (cp >= 0xD800 && cp <= 0xDFFF) {
                cp = 0xFFFD; // a lone surrogate encodes as the replacement character
            }
            if (cp < 0x80) {
                *p++ = static_cast<std::uint8_t>(cp);
            } else if (cp < 0x800) {
                *p++ = static_cast<std::uint8_t>(0xC0 | (cp >> 6));
                *p++ = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
            } else {
                *p++ = static_cast<std::uint8_t>(0xE0 | (cp >> 12));
                *p++ = static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F));
                *p++ = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
            }
            return p;
        }
        default: return p;
        }
    }

    // The metadata written for a class name. Records of one class come in runs:
    // the last hit is tried first.
    const Meta* FindMeta(std::string_view className)
    {
        // Compared by text, so equal names held in different strings also hit. lastMeta_ is set
        // only from entries of the current run.
        if (lastMeta_ && SameText(className, lastMetaName_)) {
            return lastMeta_;
        }
        // Class names are views of the graph, of constants or of this run's own
        // tables, none of which changes while it runs: the same view is the same name.
        for (const auto& [view, meta] : recentMetas_) {
            // Here the address decides, so a miss proves nothing and the lookup by text below
            // still follows.
            if (meta && view.data() == className.data() && view.size() == className.size()) {
                lastMeta_ = meta;
                lastMetaName_ = view;
                return meta;
            }
        }
        auto it = metas_.find(className);
        // An entry from an earlier run counts as absent: its id means something else, or nothing,
        // in this stream.
        if (it == metas_.end() || it->second.run != run_) {
            return nullptr;
        }
        lastMeta_ = &it->second;
        // Views the key inside metas_, whose nodes do not move when other classes are added.
        lastMetaName_ = it->first;
        recentMetas_[nextRecentMeta_] = {className, lastMeta_};
        nextRecentMeta_ = (nextRecentMeta_ + 1) % recentMetas_.size();
        return lastMeta_;
    }

    // Each occurrence becomes a new string object with its own id, even when the text has been
    // written before.
    void WriteString(const void* identity, std::string_view s)
    {
        FlushNulls();
        const std::int32_t id = NewId(identity);
        U8(static_cast<std::uint8_t>(Record::BinaryObjectString));
        I32(id);
        Str(s);
    }

    void WriteRef(std::int32_t id)
    {
        FlushNulls();
        U8(static_cast<std::uint8_t>(Record::MemberReference));
        I32(id);
    }

    // Callers must have ruled out null, strings and objects, as the kind is taken to be a
    // primitive without a test. The type byte goes first, since an object slot does not say what
    // it holds.
    void WriteBoxed(const SaveValue& v)
    {
        FlushNulls();
        U8(static_cast<std::uint8_t>(Record::MemberPrimitiveTyped));
        const auto p = *PrimitiveOf(v.kind());
        U8(static_cast<std::uint8_t>(p));
        Primitive(v, p);
    }

    // Schedules a reference object (or writes a value type inline).
    void WriteObjectValue(const Obj& o, bool boxed)
    {
        // A value type in an object slot is boxed, so it skips this branch and is queued like any
        // reference object under a positive id.
        if (IsValueType(o) && !boxed) {
            const std::int32_t id = ValueTypeId();
            // Only inline value types nest the calls. Reference objects go through the queue, so a
            // long chain of them does not deepen the stack. After a failure depth_ stays raised
            // until Reset.
            if (++depth_ > kMaxDepth) {
                Fail("value types nested too deeply");
                return;
            }
            WriteClass(o, id);
            --depth_;
            return;
        }
        std::int32_t id = 0;
        bool isNew = true;
        // Comparers and empty arrays may be reached many times and are written once. Everything
        // else is treated as a new object each time it is reached.
        if (o.k == Obj::K::Comparer || o.k == Obj::K::EmptyArray) {
            id = SharedId(o.p, &isNew);
        } else {
            id = NewId(o.p);
        }
        // The object's id is taken before its library's: a new object given 7 pushes its new
        // library to 8. The library record then precedes the reference, and the object itself
        // follows when the queue reaches it.
        if (isNew) {
            EnsureLibrary(LibraryOf(o));
            queue_.push_back({o, id});
        }
        WriteRef(id);
    }

    void WriteMember(const Obj& owner, const Member& m)
    {
        const bool declObject = m.decl.k == Decl::K::Object;
        switch (m.val.k) {
        case MemberVal::K::Null:
            FlushNulls();
            U8(static_cast<std::uint8_t>(Record::ObjectNull));
            return;
        // No record type precedes the number, because the metadata already declares the slot as
        // Int32.
        case MemberVal::K::RawInt: I32(m.val.raw); return;
        case MemberVal::K::Obj:
            if (m.decl.k == Decl::K::Primitive || m.decl.k == Decl::K::String) {
                Fail(fmt::format("member \"{}\" declared primitive or string holds an object", m.name));
                return;
            }
            // An object slot asks for boxing; a typed slot takes a value type inline.
            WriteObjectValue(m.val.obj, declObject);
            return;
        case MemberVal::K::Value: break;
        }
        // The owner is the pair here, and its pointer still leads to the dictionary, so the entry
        // can be looked up by index.
        if (m.val.value == nullptr) {
            // A key of a string dictionary.
            const auto& e = AsDict(owner).entries()[static_cast<std::size_t>(m.val.raw)];
            WriteString(&e.first, e.first);
            return;
        }
        const SaveValue& v = *m.val.value;
        if (const auto* s = v.As<std::string>()) {
            if (m.decl.k == Decl::K::Primitive) {
                Fail(fmt::format("member \"{}\" declared {} holds a string", m.name, PrimitiveTypeName(m.decl.prim)));
                return;
            }
            WriteString(s, *s);
            return;
        }
        // Primitive rejects a value whose kind differs from the declaration, so nothing of the
        // wrong width is written.
        if (m.decl.k == Decl::K::Primitive) {
            Primitive(v, m.decl.prim);
            return;
        }
        if (m.decl.k == Decl::K::String) {
            Fail(fmt::format("member \"{}\" declared string holds {}", m.name, KindName(v.kind())));
            return;
        }
        WriteBoxed(v);
    }

    // Writes the array header and then the elements. The id comes from the queue, so arrays are
    // not nested inside other records.
    void WriteArray(const Obj& o, std::int32_t id)
    {
        const TypeRef& elem = ElemType(o);
        const SaveArray* arr = o.k == Obj::K::Array ? &AsArray(o) : nullptr;
        std::size_t count = 0;
        switch (o.k) {
        case Obj::K::Array: count = arr->items.size(); break;
        // Counts the spare slots too; WriteElement makes up their content.
        case Obj::K::ListItems: count = static_cast<std::size_t>(ListCapacity(AsList(o))); break;
        case Obj::K::KvpArray:
            count = IsMapKvp(o) ? MapOf(o).pairs.size() : AsDict(o).size();
            break;
        case Obj::K::SetElements: count = AsSet(o).items.size(); break;
        default: count = 0; break;
        }
        // The library must be in the stream before the header, which looks its id up with
        // LibraryId.
        if (elem.kind != TypeRef::Kind::Primitive) {
            EnsureLibrary(elem.Library());
        }
        FlushNulls();

        Decl elemDecl = DeclFromType(elem);
        bool offsets = false;
        std::size_t rank = 1;
        if (arr) {
            // No stored lengths means a plain one-dimensional array as long as its items.
            rank = arr->lengths.empty() ? 1 : arr->lengths.size();
            for (auto lb : arr->lowerBounds) {
                offsets = offsets || lb != 0;
            }
            std::int64_t total = 1;
            // The items are stored flat, so the lengths must multiply to their count: lengths 2
            // and 3 need 6 items. A mismatch would leave a reader with too many or too few
            // elements.
            for (auto len : arr->lengths) {
                total *= len;
            }
            if (!arr->lengths.empty() && (total < 0 || static_cast<std::size_t>(total) != count)) {
                Fail("array lengths do not match its items");
                return;
            }
            if (!arr->lowerBounds.empty() && arr->lowerBounds.size() != rank) {
                Fail("array lower bounds do not match its rank");
                return;
            }
        }
        // An array whose elements are arrays. The test on the name catches those that DeclFromType
        // leaves as Typed, such as arrays of class arrays.
        const bool jagged = elemDecl.k == Decl::K::StringArray || elemDecl.k == Decl::K::ObjectArray ||
                            elemDecl.k == Decl::K::PrimitiveArray || FullNameOf(elem).ends_with("[]");
        // Only one-dimensional arrays that start at 0 and hold no arrays may use the short
        // records; the rest need a header with shape, rank and lengths.
        const bool single = rank == 1 && !offsets && !jagged;
        BinaryType bt = BinaryType::Class;
        switch (elemDecl.k) {
        case Decl::K::Primitive: bt = BinaryType::Primitive; break;
        case Decl::K::String: bt = BinaryType::String; break;
        case Decl::K::Object: bt = BinaryType::Object; break;
        case Decl::K::StringArray: bt = BinaryType::StringArray; break;
        case Decl::K::ObjectArray: bt = BinaryType::ObjectArray; break;
        case Decl::K::PrimitiveArray: bt = BinaryType::PrimitiveArray; break;
        case Decl::K::Typed: bt = LibraryId(elem.Library()) > 0 ? BinaryType::Class : BinaryType::SystemClass; break;
        }
        const auto len = static_cast<std::int32_t>(count);
        // The element type is given once here, and the values then follow as raw bytes.
        if (single && bt == BinaryType::Primitive) {
            U8(static_cast<std::uint8_t>(Record::ArraySinglePrimitive));
            I32(id);
            I32(len);
            U8(static_cast<std::uint8_t>(elem.primitive));
        } else if (single && bt == BinaryType::String) {
            U8(static_cast<std::uint8_t>(Record::ArraySingleString));
            I32(id);
            I32(len);
        } else if (single && bt == BinaryType::Object) {
            U8(static_cast<std::uint8_t>(Record::ArraySingleObject));
            I32(id);
            I32(len);
        } else {
            Wire::ArrayShape shape = Wire::ArrayShape::Single;
            if (rank > 1) {
                shape = offsets ? Wire::ArrayShape::RectangularOffset : Wire::ArrayShape::Rectangular;
            } else if (jagged) {
                shape = offsets ? Wire::ArrayShape::JaggedOffset : Wire::ArrayShape::Jagged;
            } else if (offsets) {
                shape = Wire::ArrayShape::SingleOffset;
            }
            U8(static_cast<std::uint8_t>(Record::BinaryArray));
            I32(id);
            U8(static_cast<std::uint8_t>(shape));
            I32(static_cast<std::int32_t>(rank));
            if (arr && !arr->lengths.empty()) {
                for (auto l : arr->lengths) {
                    I32(l);
                }
            } else {
                I32(len);
            }
            // Lower bounds appear only with the offset shapes. offsets is set only by a stored
            // array, so arr is not null here.
            if (offsets) {
                for (auto lb : arr->lowerBounds) {
                    I32(lb);
                }
            }
            U8(static_cast<std::uint8_t>(bt));
            if (bt == BinaryType::Primitive || bt == BinaryType::PrimitiveArray) {
                U8(static_cast<std::uint8_t>(elemDecl.prim));
            } else if (bt == BinaryType::SystemClass) {
                Str(FullNameOf(elem));
            } else if (bt == BinaryType::Class) {
                Str(FullNameOf(elem));
                I32(LibraryId(elem.Library()));
            }
        }

        const bool nullRuns = rank == 1; // multi-dimensional arrays write each null on its own
        for (std::size_t i = 0; i < count && !error_; ++i) {
            WriteElement(o, i, elem, elemDecl, nullRuns);
        }
        // Nulls at the end of the array have no later element to flush them, and they must not
        // leak into the next object.
        FlushNulls();
    }

    // The result must carry exactly the kind that belongs to p, or the check in Primitive would
    // refuse it. A decimal needs the text "0", as its text is what gets written.
    static SaveValue ZeroOf(PrimitiveType p)
    {
        switch (p) {
        case PrimitiveType::Boolean: return false;
        case PrimitiveType::Byte: return std::uint8_t{0};
        case PrimitiveType::SByte: return std::int8_t{0};
        case PrimitiveType::Char: return Char{};
        case PrimitiveType::Decimal: return Decimal{"0"};
        case PrimitiveType::Double: return 0.0;
        case PrimitiveType::Single: return 0.0f;
        case PrimitiveType::Int16: return std::int16_t{0};
        case PrimitiveType::UInt16: return std::uint16_t{0};
        case PrimitiveType::Int32: return std::int32_t{0};
        case PrimitiveType::UInt32: return std::uint32_t{0};
        case PrimitiveType::Int64: return std::int64_t{0};
        case PrimitiveType::UInt64: return std::uint64_t{0};
        case PrimitiveType::TimeSpan: return TimeSpan{};
        case PrimitiveType::DateTime: return DateTime{};
        default: return {};
        }
    }

    // A default element of List<T>'s unused capacity: zeroes shaped like the first item.
    SaveValue DefaultLike(const SaveValue& v, int depth)
    {
        // Structs may hold structs, and this copy recurses before the depth check in
        // WriteObjectValue could see them.
        if (depth > kMaxDepth) {
            Fail("value types nested too deeply");
            return {};
        }
        using K = SaveValue::Kind;
        switch (v.kind()) {
        case K::Boolean: return false;
        case K::SByte: return std::int8_t{0};
        case K::Byte: return std::uint8_t{0};
        case K::Int16: return std::int16_t{0};
        case K::UInt16: return std::uint16_t{0};
        case K::Int32: return std::int32_t{0};
        case K::UInt32: return std::uint32_t{0};
        case K::Int64: return std::int64_t{0};
        case K::UInt64: return std::uint64_t{0};
        case K::Single: return 0.0f;
        case K::Double: return 0.0;
        case K::Char: return Char{};
        case K::TimeSpan: return TimeSpan{};
        case K::DateTime: return DateTime{};
        case K::Decimal: return Decimal{"0"};
        case K::Enum: {
            // Copied from the item so the type name and library stay; only the number is reset.
            SaveEnum e = *v.As<SaveEnum>();
            e.value = 0;
            return e;
        }
        case K::Record: {
            const auto& r = *v.As<SaveRecord>();
            // A class instance defaults to null, and so do strings and containers in the last
            // case.
            if (!r.isStruct) {
                return {};
            }
            SaveRecord d(r.className, true, r.library);
            d.serializable = r.serializable;
            for (const auto& m : r.members()) {
                // A member declared as object defaults to null even if the first item holds a
                // boxed number there. Other members keep their name and declaration, and their
                // zero takes the shape of the item's value.
                const bool boxed = m.declared && m.declared->kind == TypeRef::Kind::Object;
                d.Add(m.name, boxed ? SaveValue() : DefaultLike(m.value, depth + 1), m.declared);
            }
            return d;
        }
        default: return {};
        }
    }

    void WriteElement(const Obj& o, std::size_t i, const TypeRef& elem, const Decl& elemDecl, bool nullRuns)
    {
        // Stays null until the source of element i is known. Sets and pair arrays write their
        // element and return without using it.
        const SaveValue* v = nullptr;
        SaveValue scratch;
        switch (o.k) {
        case Obj::K::Array: v = &AsArray(o).items[i]; break;
        case Obj::K::ListItems: {
            const auto& l = AsList(o);
            if (i < l.items.size()) {
                v = &l.items[i];
            } else if (elem.kind == TypeRef::Kind::Primitive) {
                // The made-up values are kept for the whole run, because ids and queued objects
                // may refer to them by address. Growing the deque does not move earlier ones.
                tails_.push_back(ZeroOf(elem.primitive));
                v = &tails_.back();
            } else if (elem.kind == TypeRef::Kind::Class && elem.valueType) {
                if (l.items.empty()) {
                    Fail("list of value types needs an item to shape its spare capacity");
                    return;
                }
                // Needs a first item to copy the shape from. ListCapacity gives an empty list of
                // such elements no slots at all.
                tails_.push_back(DefaultLike(l.items.front(), 0));
                v = &tails_.back();
            } else {
                v = &scratch; // null
            }
            break;
        }
        case Obj::K::SetElements: {
            const auto& s = AsSet(o).items[i];
            WriteString(&s, s);
            return;
        }
        case Obj::K::KvpArray: {
            Obj kvp{Obj::K::Kvp, o.p, i};
            // The number is taken per pair, before the ids of its key and value. After the first
            // pair the others can usually refer to its class metadata.
            const std::int32_t id = ValueTypeId();
            WriteClass(kvp, id);
            return;
        }
        default: return;
        }
        if (v->IsNull()) {
            if (elemDecl.k == Decl::K::Primitive) {
                Fail("null in an array of primitives");
                return;
            }
            // For "a", null, null, "b" the count reaches 2, and writing "b" first flushes one
            // record that stands for both nulls.
            if (nullRuns) {
                ++pendingNulls_;
            } else {
                U8(static_cast<std::uint8_t>(Record::ObjectNull));
            }
            return;
        }
        if (elemDecl.k == Decl::K::Primitive) {
            Primitive(*v, elemDecl.prim);
            return;
        }
        if (const auto* s = v->As<std::string>()) {
            // Strings are objects: any array of references may hold one.
            WriteString(s, *s);
            return;
        }
        // Containers, records and enums. An enum or struct goes inline in a typed array but is
        // boxed in an array of objects.
        if (auto obj = ObjOf(*v)) {
            if (elemDecl.k == Decl::K::String) {
                Fail("object in an array of strings");
                return;
            }
            WriteObjectValue(*obj, elemDecl.k == Decl::K::Object);
            return;
        }
        // What is left is a primitive, and only an array of objects can box it.
        if (elemDecl.k != Decl::K::Object) {
            Fail(fmt::format("{} in an array of {}", KindName(v->kind()), elem.FullName()));
            return;
        }
        WriteBoxed(*v);
    }

    // Limits how deep value types may nest, both when they are written inline and when a spare
    // list slot is shaped.
    static constexpr int kMaxDepth = 256;
    static constexpr std::size_t kMaxInlineMembers = 16;
    static constexpr std::size_t kKeptMembers = 4096;
    static constexpr std::size_t kKeptClasses = 256;

    std::vector<std::uint8_t> out_;
    std::uint8_t* cur_ = nullptr;   // next byte to write in out_
    std::uint8_t* limit_ = nullptr; // end of out_
    std::optional<Error> error_;
    // The next number to hand out, shared by objects, strings, libraries and, negated, inline
    // value types.
    std::int32_t currentId_ = 1;
    const void* previousObj_ = nullptr;
    std::int32_t previousId_ = 0;
    std::int32_t pendingNulls_ = 0;
    int depth_ = 0;
    std::vector<std::pair<Obj, std::int32_t>> queue_; // objects to write, in order; read by position
    // Holds comparers and empty arrays only; other objects are not looked up again.
    std::unordered_map<const void*, std::int32_t> sharedIds_;
    struct Library {
        std::string name;
        std::int32_t id;
    };
    std::deque<Library> libraries_; // a deque: their addresses are object identities
    std::array<std::pair<std::string_view, std::int32_t>, 4> recentLibraries_{};
    std::size_t nextRecent_ = 0;
    std::string_view lastLibrary_; // what EnsureLibrary was last asked, and its answer
    std::int32_t lastLibraryId_ = 0;
    // Like emptyArrays_, a node-based map on purpose of its addresses: the stored key serves as
    // the object's identity and must not move when others are added.
    std::map<std::string, int, std::less<>> comparers_;
    std::map<std::string, TypeRef, std::less<>> emptyArrays_;
    std::map<std::string, Meta, std::less<>> metas_;
    std::uint64_t run_ = 1; // numbers the runs, so metadata of an earlier one is told apart
    // This and recentMetas_ point into entries of metas_, so they must be cleared whenever entries
    // are removed or the run changes.
    const Meta* lastMeta_ = nullptr;
    std::string_view lastMetaName_;
    std::array<std::pair<std::string_view, const Meta*>, 4> recentMetas_{};
    std::size_t nextRecentMeta_ = 0;
    std::vector<Member> memberStack_;
    std::map<std::pair<const void*, int>, std::string> names_;
    std::unordered_map<const void*, TypeRef> kvpTypes_;
    // The addresses of the SaveMaps met so far in this run, as IsMapKvp needs them.
    struct PtrSet {
        std::unordered_map<const void*, bool> m;
        void emplace(const void* p) { m.emplace(p, true); }
        bool contains(const void* p) const { return m.contains(p); }
    } mapKvp_;
    std::deque<SaveValue> tails_;
};

// Lends the calling thread's encoder for one graph (a fresh one if it is in
// use): setting up its tables again cost a sizeable part of writing a save.
class EncoderLease {
public:
    EncoderLease()
    {
        // One slot per thread, so no locking is needed. It is found busy when a lease is taken
        // while another one on the same thread is still alive, and that inner lease then pays for
        // its own tables.
        thread_local Slot shared;
        if (!shared.busy) {
            slot_ = &shared;
        } else {
            own_ = std::make_unique<Slot>();
            slot_ = own_.get();
        }
        slot_->busy = true;
    }
    ~EncoderLease()
    {
        // Resetting on release rather than on the next use drops the views and pointers into the
        // graph, which the caller may destroy right afterwards. It runs after failed runs too.
        slot_->encoder.Reset();
        slot_->busy = false;
    }
    // A copy would reset and release the same slot twice.
    EncoderLease(const EncoderLease&) = delete;
    EncoderLease& operator=(const EncoderLease&) = delete;
    Encoder& operator*() { return slot_->encoder; }

private:
    struct Slot {
        Encoder encoder;
        bool busy = false;
    };
    Slot* slot_ = nullptr;
    std::unique_ptr<Slot> own_;
};

} // namespace

// The root has to be a container, record or enum, since the header names an object id. Null,
// strings and bare primitives are refused before an encoder is taken.
Result<std::vector<std::uint8_t>> NrbfWriter::Encode(const SaveValue& root)
{
    auto obj = ObjOf(root);
    if (!obj) {
        return Error{fmt::format("cannot write a {} as the root of a stream", KindName(root.kind()))};
    }
    EncoderLease e;
    // The result holds the moved-out buffer before the lease is destroyed, so the reset cannot
    // touch the returned bytes.
    return (*e).Run(*obj);
}

Result<std::vector<std::uint8_t>> NrbfWriter::Encode(const SaveDict& root)
{
    EncoderLease e;
    // The Obj points at the caller's dictionary without copying it, and needs no check of its
    // kind.
    return (*e).Run(Obj{Obj::K::Dict, &root});
}

} // namespace Korvi::Save::Nrbf
