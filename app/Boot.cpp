/*
 * Hands the content to the platform's registries: templates for the configs, the map layouts, the
 * price tags and the HUD, then the two scenes. The start scene is loaded last, so that what it may
 * ask for is registered by then.
 */
#include "app/Boot.h"

#include "app/content/GameContent.h"
#include "app/map/MapTemplate.h"
#include "app/map/PriceTags.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/StartUpScene.h"
#include "app/screens/Hud.h"
#include "game/flow/GameController.h"
#include "platform/Assets.h"
#include "platform/Scenes.h"

namespace Nerin {
namespace {

constexpr const char* kStartUpScene = "StartUp";

}  // namespace

void Boot() {
    const GameContent content = LoadGameContent();

    // Keeps its own copy of the balance, since content is gone once Boot returns. The start
    // scene's builder copies this closure in turn.
    const auto configs = [balance = content.balance](SceneObject& a_root) { a_root.Add<Configs>(balance); };
    Assets::RegisterTemplate(Constants::Paths::ConfigsAssetPath, configs);
    for (const auto& [mode, layout] : content.layouts) {
        Assets::RegisterTemplate(GameController::MapAddress(mode),
                                 [layout = layout](SceneObject& a_root) { BuildMap(a_root, layout); });
    }
    RegisterPriceTags();
    RegisterHudTemplates();

    Scenes::Register(kStartUpScene, [configs](SceneObject& a_scene) {
        configs(a_scene.AddChild("Configs"));
        BuildStartUpScene(a_scene);
    });
    Scenes::Register(Constants::Scenes::GAME, BuildGameScene);
    Scenes::Load(kStartUpScene);
}

}  // namespace Nerin
