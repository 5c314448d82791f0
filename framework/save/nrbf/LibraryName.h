#pragma once

#include "framework/save/nrbf/TypeNames.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace Korvi::Save::Nrbf {

// The library a record's class lives in. Almost every record names one of a few
// libraries, so those are shared rather than copied into each record: building or
// reading a board of cell records would otherwise allocate a long name per cell.
// The well-known ones are immortal, so copying a name that refers to one is a
// plain pointer copy; any other name is owned by its copies together.
class LibraryName {
public:
    LibraryName() : p_(&Names().game) {}
    LibraryName(std::string_view name) { Set(name); }
    LibraryName(const std::string& name) { Set(name); }
    LibraryName(const char* name) { Set(name); }

    const std::string& str() const { return *p_; }
    operator const std::string&() const { return *p_; }
    operator std::string_view() const { return *p_; }
    bool empty() const { return p_->empty(); }

    bool operator==(const LibraryName& o) const { return p_ == o.p_ || *p_ == *o.p_; }
    bool operator==(std::string_view o) const { return *p_ == o; }

    friend std::ostream& operator<<(std::ostream& os, const LibraryName& n) { return os << n.str(); }

private:
    struct KnownNames {
        std::string game{kGameAssemblyName};
        std::string corlib{kCorlibName};
        std::string core{kSystemCoreName};
    };
    static const KnownNames& Names()
    {
        static const KnownNames names;
        return names;
    }
    static const std::string* Known(std::string_view name)
    {
        const KnownNames& n = Names();
        if (name == n.game) {
            return &n.game;
        }
        if (name == n.corlib) {
            return &n.corlib;
        }
        if (name == n.core) {
            return &n.core;
        }
        return nullptr;
    }
    void Set(std::string_view name)
    {
        p_ = Known(name);
        if (p_ == nullptr) {
            owned_ = std::make_shared<const std::string>(name);
            p_ = owned_.get();
        }
    }

    const std::string* p_ = nullptr;
    std::shared_ptr<const std::string> owned_; // only for names not known above
};

} // namespace Korvi::Save::Nrbf
