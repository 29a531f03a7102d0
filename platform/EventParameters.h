#pragma once

#include <string>

#include "platform/Json.h"
#include "platform/OrderedMap.h"

/// The parameters of an analytics event, in order: {{"country", "PT"}, {"level", 3}}.
/// A value is a text, an integer, a bool, a double or null.
using EventParameters = OrderedMap<std::string, Json>;
