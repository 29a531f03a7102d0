/*
 * Turns the catalog into PNG files and index.json. Bake takes the last index off the disk, lists
 * one Job per sprite and has worker threads fill the jobs in, each by copying its old index entry
 * or by painting anew through PaintAndSave. The workers share the catalog and the old index for
 * reading and write only to the Job they drew. After they have joined, the calling thread merges
 * the entries, deletes orphans and writes the new index last, since an index stands for a finished
 * bake.
 */
#include "tools/art_baker/Bake.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "tools/art_baker/Catalog.h"
#include "tools/art_baker/Painter.h"

namespace Art {
namespace {

namespace fs = std::filesystem;

struct Job {
    std::string address;
    json::object entry;
    std::string error;
};

/// "Bodies[PT]" is kept in Bodies/PT.png, and "Events/Mars.png" under that name.
std::string FileOf(std::string a_address) {
    std::replace(a_address.begin(), a_address.end(), '[', '/');
    std::erase(a_address, ']');
    // relative_path drops a leading slash, because joining an absolute path to the folder would
    // replace the folder.
    return fs::path(a_address).replace_extension(".png").relative_path().string();
}

json::object PaintAndSave(const json::object& a_recipe, const fs::path& a_folder, const std::string& a_file) {
    const Bitmap bitmap = Paint(a_recipe);
    const PixelRect ink = bitmap.InkBounds();
    const PixelRect part = IsOn(a_recipe, "trim") ? ink : PixelRect{0, 0, bitmap.Width(), bitmap.Height()};
    bitmap.Save(a_folder / a_file, part);

    const auto pivot = Numbers(a_recipe, "pivot", {0.5, 0.5});
    // The pivot counts from the bottom but the rectangle from the top, hence the rows cut below.
    // With a bitmap 448 high, pivot 0.4 and a part at y 100 of height 200, 148 rows go below it
    // and the new pivot is (179.2 - 148) / 200 = 0.156.
    const int cutBelow = bitmap.Height() - part.y - part.height;
    json::object entry{
        {"file", a_file},
        {"width", part.width},
        {"height", part.height},
        {"pixelsPerUnit", Number(a_recipe, "pixelsPerUnit", bitmap.Width())},
        {"pivot",
         {(pivot[0] * bitmap.Width() - part.x) / part.width, (pivot[1] * bitmap.Height() - cutBelow) / part.height}}};
    if (a_recipe.contains("border"))
        entry["border"] = json::value_from(Numbers(a_recipe, "border", {0, 0, 0, 0}));
    return entry;
}

/// The sprites of the last bake. Its index goes, so that a bake that is cut short cannot pass for a whole one.
json::object TakeLastIndex(const fs::path& a_index) {
    if (!fs::exists(a_index))
        return {};
    json::error_code error;
    const json::value index = json::parse(ReadFile(a_index), error);
    fs::remove(a_index);
    return error ? json::object() : index.at("sprites").as_object();
}

void RemoveOrphans(const fs::path& a_folder, const json::object& a_before, const json::object& a_now) {
    for (const auto& sprite : a_before) {
        if (!a_now.contains(sprite.key()))
            fs::remove(a_folder / FileOf(sprite.key()));
    }
}

template <class Work>
void RunOnAllCores(std::vector<Job>& a_jobs, Work a_work) {
    // Declared before the workers, so it is destroyed after them: their destructors join the
    // threads that still count with it.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < a_jobs.size(); index = next++) {
                // An exception that left the thread would end the whole program, so it becomes the
                // job's error and the worker takes the next job.
                try {
                    a_work(a_jobs[index]);
                } catch (const std::exception& error) {
                    a_jobs[index].error = error.what();
                }
            }
        });
    }
}

}  // namespace

void Bake(const Catalog& a_catalog, const fs::path& a_folder, std::string_view a_bakerVersion) {
    fs::create_directories(a_folder);
    const fs::path indexFile = a_folder / "index.json";
    const json::object before = TakeLastIndex(indexFile);
    a_catalog.CheckAnimations();

    std::vector<Job> jobs;
    std::set<std::string> files;
    for (const auto& sprite : a_catalog.Sprites()) {
        // "A[B]" and "A/B" both map to A/B.png, which two workers might then write at once.
        if (!files.insert(FileOf(sprite.first)).second)
            throw std::runtime_error(sprite.first + " would share its file with another sprite");
        jobs.push_back({sprite.first});
    }

    const std::size_t version = std::hash<std::string_view>()(a_bakerVersion);
    RunOnAllCores(jobs, [&](Job& a_job) {
        const json::object recipe = a_catalog.Recipe(a_catalog.Sprites().at(a_job.address));
        // The recipe contains the text of the files it names, so an edited SVG changes the
        // fingerprint even when the description stays the same.
        const std::string fingerprint = fmt::format("{:x}", version ^ std::hash<std::string>()(serialize(recipe)));
        const std::string file = FileOf(a_job.address);
        const json::value* last = before.if_contains(a_job.address);
        // A matching fingerprint is not enough: a PNG that has gone missing is painted again.
        const bool unchanged =
            last && Text(last->as_object(), "fingerprint") == fingerprint && fs::exists(a_folder / file);
        a_job.entry = unchanged ? last->as_object() : PaintAndSave(recipe, a_folder, file);
        a_job.entry["fingerprint"] = fingerprint;
    });

    json::object sprites;
    std::string errors;
    for (Job& job : jobs) {
        if (!job.error.empty())
            errors += fmt::format("\n  {}: {}", job.address, job.error);
        sprites[job.address] = std::move(job.entry);
    }
    // Thrown before RemoveOrphans, so a failed bake deletes no sprite files.
    if (!errors.empty())
        throw std::runtime_error("cannot bake" + errors);

    RemoveOrphans(a_folder, before, sprites);
    std::ofstream index(indexFile);
    // std::endl flushes, so that a failed write already shows in the test below.
    index << json::object{{"sprites", std::move(sprites)}, {"animations", a_catalog.Animations()}} << std::endl;
    if (!index)
        throw std::runtime_error("cannot write " + indexFile.string());
}

}  // namespace Art
