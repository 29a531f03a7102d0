#pragma once

#include <cstdlib>
#include <string>

/// The number in that environment variable, by which a run is made wider than an everyday check can afford.
inline int Breadth(const char* a_variable, int a_usual) {
    const char* value = std::getenv(a_variable);
    return value ? std::stoi(value) : a_usual;
}
