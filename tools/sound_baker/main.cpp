/*
 * Bakes each described sound into a WAV file, or prints the first fault and exits with failure.
 * `Bake` has all scores read before it writes a clip, so a faulty description stops it before the
 * first one, while a clip that fails to render leaves the earlier ones written.
 */
#include "tools/sound_baker/Descriptions.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace {

void Bake(const std::filesystem::path& a_descriptions, const std::filesystem::path& a_output) {
    std::filesystem::create_directories(a_output);
    for (const auto& [name, score] : ReadScores(a_descriptions)) {
        try {
            WriteWav(score.Render(), a_output / (name + ".wav"));
        } catch (const std::exception& error) {
            // A score does not hold its own name, so the fault gets it here.
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
}

}  // namespace

int main(int a_count, char** a_arguments) {
    if (a_count != 3) {
        fmt::print(stderr, "usage: sound_baker <folder of descriptions> <output folder>\n");
        return EXIT_FAILURE;
    }
    try {
        Bake(a_arguments[1], a_arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sound_baker: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
