// Bakes the descriptions in content/art into the PNGs and the index that the game loads.

#include <fmt/format.h>

#include "tools/art_baker/Bake.h"
#include "tools/art_baker/Catalog.h"
#include "tools/art_baker/Characters.h"
#include "tools/art_baker/ContinentCard.h"

namespace {

// Each key in continents.json names both a map file in the map folder and the sprite made from it.
// Its value lists the codes of the countries that show their characters on the card.
void AddContinentCards(Art::Catalog& a_catalog, const std::filesystem::path& a_mapFolder) {
    const Art::json::value hosts = Art::ReadJson(a_catalog.ArtFolder() / "pictures/continents.json");
    for (const auto& continent : hosts.as_object()) {
        const std::string mode = continent.key();
        a_catalog.AddSprite("Assets/_QMV/Art/UIKit/Continents/" + mode + ".psd",
                            Art::ContinentCard(Art::ReadJson(a_mapFolder / (mode + ".json")).as_object(),
                                               Art::json::value_to<std::vector<std::string>>(continent.value())));
    }
}

}  // namespace

int main(int a_count, char** a_arguments) {
    // The program's own name counts as the first of the four.
    if (a_count != 4) {
        fmt::print(stderr, "usage: path/to/art_baker <content folder> <flag folder> <output folder>\n");
        return 2;
    }
    // An exception from any step ends here with exit code 1, while wrong usage gives 2.
    try {
        const std::filesystem::path content = a_arguments[1];
        Art::Catalog catalog(content / "art", a_arguments[2]);
        Art::Characters characters(catalog);
        characters.AddFaces();
        characters.AddLooks(Art::ReadJson(content / "countries.json").as_object());
        AddContinentCards(catalog, content / "maps");
        // Baking comes last, once the catalog has received its faces, looks and cards. The
        // program's own file is read too, so it must be started by a path that can be opened.
        Art::Bake(catalog, a_arguments[3], Art::ReadFile(a_arguments[0]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "art_baker: {}\n", error.what());
        return 1;
    }
}
