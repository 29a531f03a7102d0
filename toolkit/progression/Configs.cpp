/*
 * Instantiates the configuration object once: an existing holder counts as success, and one that
 * arrives after cancellation is destroyed again.
 */
#include "toolkit/progression/Configs.h"

#include "platform/Assets.h"

namespace Orlix {

TaskOf<bool> Configs::Load(CancellationToken a_token, std::string a_path) {
    if (Exist())
        co_return true;

    const Tracked request;  // The load belongs to no scene.
    const Ref<SceneObject> holder = co_await Assets::Instantiate(request, a_path);
    if (holder && a_token.IsCancelled())
        holder->DestroyNow();
    co_return static_cast<bool>(holder);
}

}  // namespace Orlix
