#include "framework/save/nrbf/SaveRecord.h"

namespace Korvi::Save::Nrbf {

const SaveValue* SaveRecord::Find(std::string_view name) const
{
    for (const auto& m : members) {
        if (m.name == name) {
            return &m.value;
        }
    }
    return nullptr;
}

SaveValue* SaveRecord::Find(std::string_view name)
{
    for (auto& m : members) {
        if (m.name == name) {
            return &m.value;
        }
    }
    return nullptr;
}

} // namespace Korvi::Save::Nrbf
