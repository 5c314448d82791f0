#pragma once

#include "framework/save/nrbf/LibraryName.h"
#include "framework/save/nrbf/NodePool.h"
#include "framework/save/nrbf/SaveValue.h"
#include "framework/save/nrbf/TypeNames.h"
#include "framework/save/nrbf/TypeRef.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvi::Save::Nrbf {

// An instance of a serializable class or struct, members in declaration order.
//
// A member's name and declared type are kept in a layout that records of one
// class read from a stream share; each record holds only its values. A record
// changed through Add or SetDeclared gets a layout of its own first.
class SaveRecord {
public:
    struct Slot {
        std::string name;
        // Declared member type; unset means "the value's own type". Set it to
        // TypeRef::Object() for a field declared as object (values are boxed).
        std::optional<TypeRef> declared;
    };
    struct Layout {
        std::vector<Slot> slots;
    };

    // One member as seen through its record.
    template <class V>
    struct MemberOf {
        const std::string& name;
        V& value;
        const std::optional<TypeRef>& declared;
    };
    using Member = MemberOf<const SaveValue>;
    using MutableMember = MemberOf<SaveValue>;

    template <class Rec, class M>
    class MembersView {
    public:
        class iterator {
        public:
            iterator(Rec* r, std::size_t i) : r_(r), i_(i) {}
            M operator*() const { return r_->MemberAt(i_); }
            iterator& operator++()
            {
                ++i_;
                return *this;
            }
            bool operator==(const iterator& o) const { return i_ == o.i_; }

        private:
            Rec* r_;
            std::size_t i_;
        };
        explicit MembersView(Rec* r) : r_(r) {}
        std::size_t size() const { return r_->values_.size(); }
        bool empty() const { return size() == 0; }
        M operator[](std::size_t i) const { return r_->MemberAt(i); }
        iterator begin() const { return iterator(r_, 0); }
        iterator end() const { return iterator(r_, size()); }

    private:
        Rec* r_;
    };

    SaveRecord() = default;
    SaveRecord(std::string className, bool isStruct = false, LibraryName library = {})
        : className(std::move(className)), library(std::move(library)), isStruct(isStruct)
    {
    }

    std::string className;
    LibraryName library;
    bool isStruct = false;
    // Writes its own members (ISerializable); only changes a quirk of how the
    // formatter types an object slot that holds it.
    bool serializable = false;

    MembersView<const SaveRecord, Member> members() const { return MembersView<const SaveRecord, Member>(this); }
    MembersView<SaveRecord, MutableMember> members() { return MembersView<SaveRecord, MutableMember>(this); }

    SaveRecord& Add(std::string name, SaveValue value, std::optional<TypeRef> declared = std::nullopt);
    void SetDeclared(std::size_t index, std::optional<TypeRef> declared);
    const SaveValue* Find(std::string_view name) const;
    SaveValue* Find(std::string_view name);
    template <class T>
    const T* Get(std::string_view name) const
    {
        const SaveValue* v = Find(name);
        return v ? v->As<T>() : nullptr;
    }
    template <class T>
    std::optional<T> GetValue(std::string_view name) const
    {
        const T* p = Get<T>(name);
        return p ? std::optional<T>(*p) : std::nullopt;
    }

    TypeRef Type() const { return TypeRef::Class(className, library.str(), isStruct); }

    // For readers: room for n values, appended in order with AppendValue and
    // read back with ValueAt; the shared layout naming them, one slot per
    // value, is given with UseLayout before the record is handed out.
    void Reserve(std::size_t n) { values_.reserve(n); }
    template <class... A>
    SaveValue& AppendValue(A&&... value)
    {
        return values_.emplace_back(std::forward<A>(value)...);
    }
    SaveValue& ValueAt(std::size_t i) { return values_[i]; }
    void UseLayout(std::shared_ptr<const Layout> layout) { layout_ = std::move(layout); }

    bool operator==(const SaveRecord& o) const;

private:
    Member MemberAt(std::size_t i) const
    {
        const Slot& s = layout_->slots[i];
        return Member{s.name, values_[i], s.declared};
    }
    MutableMember MemberAt(std::size_t i)
    {
        const Slot& s = layout_->slots[i];
        return MutableMember{s.name, values_[i], s.declared};
    }
    // The layout, made this record's own first if it is shared, for changing.
    Layout& OwnLayout();

    std::shared_ptr<const Layout> layout_;
    PoolVector<SaveValue> values_;
};

} // namespace Korvi::Save::Nrbf
