#include "platform/Ref.h"

#include <stdexcept>

void detail::ThrowEmptyRef() {
    throw std::logic_error("Followed a reference that is empty or whose target was destroyed");
}
