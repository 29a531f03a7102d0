/*
 * Turns a mangled type name into a readable one, using Boost.
 */
#include "platform/TypeName.h"

#include <boost/core/demangle.hpp>

std::string TypeName(const std::type_info& a_type) {
    return boost::core::demangle(a_type.name());
}
