/*
 * Gives readable class names by demangling, falling back to the raw name when that fails.
 */
#include "foundation/util/Singleton.h"

#include <cstdlib>
#include <cxxabi.h>

namespace mahjong {

std::string PlainTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    // Without a colon `rfind` gives `npos`, which wraps to 0 and keeps everything.
    return name.substr(name.rfind(':') + 1);
}

} // namespace mahjong
