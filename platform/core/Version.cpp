/*
 * Returns a view of TAMBERQUILL_VERSION, so callers receive no copy.
 */
#include "platform/Version.h"

std::string_view ApplicationVersion() {
    return TAMBERQUILL_VERSION;
}
