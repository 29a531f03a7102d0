/*
 * Strips the namespaces from a type's name; with no colon, npos + 1 is 0 and the name stays whole.
 */
#include "toolkit/core/AManager.h"

#include "platform/TypeName.h"

namespace Orlix {

std::string SimpleClassName(const std::type_info& a_class) {
    const std::string name = TypeName(a_class);
    return name.substr(name.find_last_of(':') + 1);
}

}  // namespace Orlix
