/*
 * Lists the running application's cameras in the order they were made, and lets the first that is
 * enabled and active define the current view. Without one, the view has just the display's size
 * set.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/Display.h"
#include "platform/PerApp.h"
#include "platform/SceneObject.h"

namespace {

PerApp<std::vector<Ref<Camera>>> s_cameras;

constexpr float kSmallestSize = 1e-4f;

}  // namespace

View View::Current() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetView() : View{.screen = Service<Display>().Size()};
}

Camera::Camera() {
    std::erase(*s_cameras, nullptr);
    s_cameras->emplace_back(this);
}

Camera* Camera::Main() {
    for (const Ref<Camera>& camera : *s_cameras) {
        if (camera && camera->IsEnabled() && camera->Object().IsActive())
            return camera.Get();
    }
    return nullptr;
}

void Camera::SetSize(float a_size) {
    // In this order of arguments NaN, too, becomes the smallest size, because comparing with it is
    // false.
    m_size = std::max(kSmallestSize, a_size);
}

View Camera::GetView() const {
    return {Object().Position(), m_size, Service<Display>().Size()};
}

Vec3 Camera::ScreenToWorld(Vec2 a_point) const {
    const View view = GetView();
    return {view.ScreenToWorld(a_point), view.position.z};
}
