// Bakes the descriptions in content/art into the PNGs and the index that the game loads.

#include <fmt/format.h>

#include "tools/art_baker/Bake.h"
#include "tools/art_baker/Catalog.h"
#include "tools/art_baker/Characters.h"
#include "tools/art_baker/ContinentCard.h"

namespace {

void AddContinentCards(Art::Catalog& a_catalog, const std::filesystem::path& a_mapFolder) {
    for (const auto& file : Art::JsonFilesIn(a_mapFolder)) {
        const std::string mode = file.stem();
        if (!mode.starts_with("EVENT"))
            a_catalog.AddSprite("Assets/_QMV/Art/UIKit/Continents/" + mode + ".psd",
                                Art::ContinentCard(Art::ReadJson(file).as_object()));
    }
}

}  // namespace

int main(int a_count, char** a_arguments) {
    if (a_count != 4) {
        fmt::print(stderr, "usage: path/to/art_baker <content folder> <flag folder> <output folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path content = a_arguments[1];
        Art::Catalog catalog(content / "art", a_arguments[2]);
        Art::Characters characters(catalog);
        characters.AddFaces();
        characters.AddLooks(Art::ReadJson(content / "countries.json").as_object());
        AddContinentCards(catalog, content / "maps");
        Art::Bake(catalog, a_arguments[3], Art::ReadFile(a_arguments[0]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "art_baker: {}\n", error.what());
        return 1;
    }
}
