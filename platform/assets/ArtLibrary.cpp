/*
 * Finds sprites and animations by address in a baked index, which the first lookup reads. An index
 * entry keeps a weak reference to the instance made from it, so lookups share that instance while
 * somebody holds it and build a new one afterwards. Animations are put together from sprites found
 * in the same way.
 */
#include "platform/assets/ArtLibrary.h"

#include "platform/Content.h"
#include "platform/PerApp.h"
#include "platform/draw/Pixels.h"

namespace {

PerApp<ArtLibrary> s_library;

Pixels ReadPicture(const std::string& a_file) {
    const std::optional<std::string> bytes = Service<Content>().Read(a_file);
    if (!bytes)
        throw ContentError(a_file, "the file is missing");
    try {
        return DecodePng(*bytes);
    } catch (const std::runtime_error& error) {
        // Adds the file's name to the decoder's message and turns it into the error type a missing
        // file gives.
        throw ContentError(a_file, error.what());
    }
}

}  // namespace

ArtLibrary& ArtLibrary::Get() {
    return *s_library;
}

SpriteRef ArtLibrary::FindSprite(std::string_view a_address) {
    ReadIndex();
    const auto entry = m_index->sprites.find(a_address);
    if (entry == m_index->sprites.end())
        return nullptr;

    BakedSprite& baked = entry->second;
    SpriteRef sprite = baked.instance.lock();
    if (!sprite) {
        // Without a border in the index, all four insets are 0.
        const auto [left, bottom, right, top] = baked.border.value_or(std::array<float, 4>{});
        const SpriteInfo info{
            {baked.width, baked.height}, baked.pixelsPerUnit, baked.pivot, {left, bottom, right, top}};
        // The sprite gets a function that reads the picture, not the pixels. The function owns its
        // copy of the path, so it does not lean on the index entry.
        sprite =
            std::make_shared<Sprite>(entry->first, info, [file = "art/" + baked.file] { return ReadPicture(file); });
        baked.instance = sprite;
    }
    return sprite;
}

AnimationRef ArtLibrary::FindAnimation(std::string_view a_address) {
    ReadIndex();
    const auto entry = m_index->animations.find(a_address);
    if (entry == m_index->animations.end())
        return nullptr;

    BakedAnimation& baked = entry->second;
    if (AnimationRef animation = baked.instance.lock())
        return animation;
    const auto animation = std::make_shared<Animation>();
    animation->idle = MakeClip(baked.idle);
    if (baked.triggers) {
        for (const auto& [trigger, frames] : *baked.triggers)
            animation->triggers[trigger] = MakeClip(frames);
    }
    // Recorded only once the clips are complete: if MakeClip throws, the entry stays empty and the
    // next lookup tries again.
    baked.instance = animation;
    return animation;
}

void ArtLibrary::ReadIndex() {
    if (m_index)
        return;
    Index index = Service<Content>().Load<Index>(kIndexFile);
    for (const auto& [address, sprite] : index.sprites) {
        if (sprite.width <= 0 || sprite.height <= 0 || sprite.pixelsPerUnit <= 0)
            throw ContentError(kIndexFile, "sprites." + address + ": has no size");
    }
    // Stored only after the check, so a bad index is never used and the next call reads it again.
    m_index = std::move(index);
}

Animation::Clip ArtLibrary::MakeClip(const std::vector<BakedFrame>& a_frames) {
    Animation::Clip clip;
    for (const BakedFrame& frame : a_frames) {
        clip.push_back({FindSprite(frame.sprite), frame.seconds});
        if (!clip.back().sprite)
            throw ContentError(kIndexFile, "animations: there is no sprite " + frame.sprite);
    }
    return clip;
}
