// A scene far busier than any map: 3,000 sprites, 1,000 running tweens and 300 waiting tasks.

#include "bench/Report.h"
#include "bench/TimedSurface.h"
#include "platform/Camera.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "tests/support/Driver.h"

namespace {

constexpr int kSprites = 3000, kTweens = 1000, kTasks = 300;
constexpr int kPictures = 8;
constexpr int kSpritePixels = 24;

Pixels Picture(int a_index) {
    return Pixels(Vec2Int(kSpritePixels), Rgba::From({a_index / float{kPictures}, 0.5f, 1, 0.8f}));
}

Task Tick(SceneObject& a_object) {
    for (;;) {
        // Random waits spread the wake-ups over the frames. They average 1.5 seconds, so 300 tasks
        // wake about 200 times a second.
        co_await Seconds(Random::Float(0.15f, 2.85f));
        a_object.SetLocalRotation(kNoRotation);
    }
}

/// Each picture has a sorting order of its own, as bodies, faces and hats do.
std::vector<SpriteRenderer*> BuildScene() {
    const View view = View::Current();
    std::vector<SpriteRef> pictures;
    for (int i = 0; i < kPictures; ++i) {
        // At the view's own scale a 24-pixel picture covers 24 pixels on screen, the size that the
        // bare copies are given.
        const SpriteInfo info{Vec2Int(kSpritePixels), view.PixelsPerUnit()};
        pictures.push_back(std::make_shared<Sprite>("", info, [i] { return Picture(i); }));
    }
    const auto somewhere = [bounds = view.Bounds()] {
        return Vec3(Random::Float(bounds.min.x, bounds.max.x), Random::Float(bounds.min.y, bounds.max.y), 0);
    };

    SceneObject& root = SceneObject::Create("Map");
    std::vector<SpriteRenderer*> renderers;
    for (int i = 0; i < kSprites; ++i) {
        SceneObject& object = root.AddChild("Sprite");
        object.SetPosition(somewhere());
        auto& renderer = object.Add<SpriteRenderer>();
        // Cuts the sprites into eight runs of 375: sprite 374 gets order 0, sprite 375 order 1 and
        // the last one 7. The order therefore doubles as an index into the pictures, and later
        // into the SDL textures.
        renderer.m_sortingOrder = i * kPictures / kSprites;
        renderer.m_sprite = pictures[renderer.m_sortingOrder];
        renderers.push_back(&renderer);
        // The first 1,000 sprites move back and forth without end, so the load does not fall off
        // during a long run. The tasks go to the first 300 of these same sprites.
        if (i < kTweens)
            TweenMove(object, somewhere(), Random::Float(1, 3)).SetLoops(Tween::kForever, ELoop::YOYO);
        if (i < kTasks)
            Tick(object);
    }
    return renderers;
}

void BusySceneFrame() {
    constexpr int kFrames = 3600;
    Driver driver;
    driver.Start(BuildScene);
    // Timed as one block, so the limit is on the mean: a slow frame does not show while all 3,600
    // together stay within 3,600 ms.
    Report("3,000 sprites, 1,000 tweens, 300 tasks: a frame without drawing",
           Milliseconds([&] { driver.Step(kFrames); }) / kFrames, "ms", AtMost(1));
}
MEASUREMENT(BusySceneFrame);

/// Every frame is drawn both ways in turn, so that both meet the same load.
void BusySceneDrawingAgainstBareSdl() {
    constexpr int kWarmUpFrames = 3, kFrames = 120;

    Driver driver;
    driver.Start();
    const std::vector<SpriteRenderer*> sprites = BuildScene();
    const View view = View::Current();
    const TimedSurface surface(driver.display->size);
    SDL_Renderer* renderer = surface.Get().Handle();

    std::vector<SDL_Texture*> textures;  // The renderer frees them.
    for (int i = 0; i < kPictures; ++i) {
        textures.push_back(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpritePixels,
                                             kSpritePixels));
        SDL_UpdateTexture(textures[i], nullptr, Picture(i).values.data(), kSpritePixels * sizeof(Rgba));
        SDL_SetTextureBlendMode(textures[i], SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(textures[i], SDL_ScaleModeLinear);
    }
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> copies(kSprites);
    const auto drawBare = [&] {
        SDL_RenderClear(renderer);
        for (const auto& [texture, rect] : copies)
            SDL_RenderCopyF(renderer, texture, nullptr, &rect);
    };

    Samples ours, bare;
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        driver.Step();
        for (int i = 0; i < kSprites; ++i) {
            // Goes from the sprite's centre to its top left corner while y still points up; the
            // rectangle then flips y for SDL. On a screen 1,000 high, a centre of (100, 200) gives
            // the corner (88, 212) and a rectangle at (88, 788).
            const Vec2 corner =
                view.WorldToScreen(sprites[i]->Object().Position()) + Vec2(-0.5f, 0.5f) * float{kSpritePixels};
            copies[i] = {textures[sprites[i]->m_sortingOrder],
                         {corner.x, view.screen.y - corner.y, kSpritePixels, kSpritePixels}};
        }
        // The rectangles were filled after the step and before either clock starts, so both draw
        // the same positions and neither pays for the conversion.
        const double oursNow = surface.DrawFrame(), bareNow = surface.MillisecondsTo(drawBare);
        if (frame >= 0) {
            ours.Add(oursNow);
            bare.Add(bareNow);
        }
    }
    Report("3,000 sprites: drawing against bare SDL on the same sprites", ours.Mean() / bare.Mean(), "x", AtMost(1.3));
}
MEASUREMENT(BusySceneDrawingAgainstBareSdl);

}  // namespace
