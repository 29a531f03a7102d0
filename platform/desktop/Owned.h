#pragma once

#include <memory>

template <auto Free>
struct FreeWith {
    void operator()(auto* a_resource) const { Free(a_resource); }
};

/// Owns a resource of a C library.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;
