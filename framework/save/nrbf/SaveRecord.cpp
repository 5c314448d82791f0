/*
 * Edits, searches and compares records whose member names live in a layout that several records
 * may share. Slot i of the layout names value i, so both sides must stay aligned. Changes to names
 * or declared types first go through OwnLayout, which copies a shared layout so that other records
 * keep theirs.
 */
#include "framework/save/nrbf/SaveRecord.h"

namespace Korvi::Save::Nrbf {

SaveRecord::Layout& SaveRecord::OwnLayout()
{
    if (!layout_ || layout_.use_count() > 1) {
        auto own = std::make_shared<Layout>();
        if (layout_) {
            own->slots = layout_->slots;
        }
        layout_ = std::move(own);
    }
    // Only this record refers to it now.
    return const_cast<Layout&>(*layout_);
}

SaveRecord& SaveRecord::Add(std::string name, SaveValue value, std::optional<TypeRef> declared)
{
    Layout& own = OwnLayout();
    // A record whose values stopped short of its layout takes the new member next.
    own.slots.resize(values_.size());
    // With 5 slots but 3 values, the slots are cut to 3 and this one lands at index 3, beside its
    // value.
    own.slots.push_back(Slot{std::move(name), std::move(declared)});
    values_.push_back(std::move(value));
    return *this;
}

void SaveRecord::SetDeclared(std::size_t index, std::optional<TypeRef> declared)
{
    OwnLayout().slots.at(index).declared = std::move(declared);
}

const SaveValue* SaveRecord::Find(std::string_view name) const
{
    // Bounded by the values, so an empty record never touches its possibly null layout.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (layout_->slots[i].name == name) {
            return &values_[i];
        }
    }
    return nullptr;
}

SaveValue* SaveRecord::Find(std::string_view name)
{
    return const_cast<SaveValue*>(static_cast<const SaveRecord&>(*this).Find(name));
}

bool SaveRecord::operator==(const SaveRecord& o) const
{
    if (className != o.className || library != o.library || values_.size() != o.values_.size()) {
        return false;
    }
    // Records sharing a layout skip the name comparison. Declared types, isStruct and serializable
    // do not affect equality.
    const bool sameLayout = layout_ == o.layout_;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (!sameLayout && layout_->slots[i].name != o.layout_->slots[i].name) {
            return false;
        }
        if (!(values_[i] == o.values_[i])) {
            return false;
        }
    }
    return true;
}

} // namespace Korvi::Save::Nrbf
