/*
 * Draws a random name from a table that is loaded on first use and then kept; an empty table
 * counts as not yet loaded.
 */
#include "game/events/RandomNames.h"

#include "platform/Content.h"
#include "platform/PerApp.h"
#include "toolkit/core/ExtensionMethods.h"

namespace Nerin::RandomNames {
namespace {

struct NameTable {
    std::vector<std::string> names;

    JSON_RECORD(NameTable, names)
};

const PerApp<NameTable> kTable;

}  // namespace

const std::vector<std::string>& Names() {
    if (kTable->names.empty())
        *kTable = Service<Content>().Load<NameTable>("opponents.json");
    return kTable->names;
}

std::string GetName() {
    return Orlix::Random(Names());
}

}  // namespace Nerin::RandomNames
