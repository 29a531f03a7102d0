#pragma once

#include <string>
#include <typeinfo>

/// The type's name as the source spells it, with its namespaces.
std::string TypeName(const std::type_info& a_type);
