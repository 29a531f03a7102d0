/*
 * Reads every description in a folder and writes map files for the chosen modes, or for all when
 * none is named. The list of countries is always built from all descriptions. The first exception
 * ends the run with 1, and files written before it stay.
 */
#include <fmt/core.h>

#include <fstream>
#include <set>
#include <stdexcept>

#include "tools/map_import/ContentText.h"
#include "tools/map_import/Import.h"

namespace {

namespace fs = std::filesystem;
using namespace MapImport;

void Write(const fs::path& a_file, const std::string& a_text) {
    std::ofstream stream(a_file);
    // Flushing before the test brings out errors that the buffer would hide until the stream
    // closes.
    if (!(stream << a_text).flush())
        throw std::runtime_error("cannot write " + a_file.string());
}

}  // namespace

int main(int a_count, char** a_arguments) {
    constexpr int kFirstMode = 4;
    if (a_count < kFirstMode) {
        fmt::print(stderr, "usage: map_import DESCRIPTIONS ATLASES CONTENT [MODE...]\n");
        return 2;
    }
    const fs::path descriptions = a_arguments[1];
    const fs::path atlases = a_arguments[2];
    const fs::path content = a_arguments[3];
    const std::set<std::string> modes(a_arguments + kFirstMode, a_arguments + a_count);

    // Declared outside the try so that the handler can name the file in hand.
    fs::path file = descriptions;
    try {
        // Checked before anything is written, so a mistyped mode changes no files.
        for (const std::string& mode : modes)
            if (!fs::exists(descriptions / (mode + ".json")))
                throw std::runtime_error("there is no description of " + mode);

        std::vector<Description> maps;
        // The set sorts the entries, as directory order is unspecified.
        for (const fs::path& entry : std::set<fs::path>(fs::directory_iterator(descriptions), {})) {
            file = entry;
            const Description& map = maps.emplace_back(Description::Read(file));
            if (modes.empty() || modes.contains(file.stem()))
                Write(content / "maps" / file.filename(), MapText(map, Import(map, atlases)));
        }
        Write(content / "countries.json", CountriesText(maps));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", file.string(), error.what());
        return 1;
    }
}
