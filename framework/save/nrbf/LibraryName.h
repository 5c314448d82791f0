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
class LibraryName {
public:
    LibraryName() : p_(Shared(kGameAssemblyName)) {}
    LibraryName(std::string_view name) : p_(Shared(name)) {}
    LibraryName(const std::string& name) : p_(Shared(name)) {}
    LibraryName(const char* name) : p_(Shared(name)) {}

    const std::string& str() const { return *p_; }
    operator const std::string&() const { return *p_; }
    operator std::string_view() const { return *p_; }
    bool empty() const { return p_->empty(); }

    bool operator==(const LibraryName& o) const { return p_ == o.p_ || *p_ == *o.p_; }
    bool operator==(std::string_view o) const { return *p_ == o; }

    friend std::ostream& operator<<(std::ostream& os, const LibraryName& n) { return os << n.str(); }

private:
    static std::shared_ptr<const std::string> Shared(std::string_view name)
    {
        static const auto game = std::make_shared<const std::string>(kGameAssemblyName);
        static const auto corlib = std::make_shared<const std::string>(kCorlibName);
        static const auto core = std::make_shared<const std::string>(kSystemCoreName);
        if (name == kGameAssemblyName) {
            return game;
        }
        if (name == kCorlibName) {
            return corlib;
        }
        if (name == kSystemCoreName) {
            return core;
        }
        return std::make_shared<const std::string>(name);
    }

    std::shared_ptr<const std::string> p_;
};

} // namespace Korvi::Save::Nrbf
