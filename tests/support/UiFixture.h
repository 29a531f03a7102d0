#pragma once

#include <gmock/gmock.h>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "tests/support/Driver.h"

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

/// A camera and an empty screen canvas, in the driver's 540x960 window: two of the canvas's units to a pixel.
class UiFixture : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{270, 480};

    UiFixture() {
        driver.Start();
        camera = SceneObject::Create("Camera").Add<Camera>();
        camera->Object().SetPosition({0, 0, -10});
        screen = SceneObject::Create("Screen");
        screen->Add<Canvas>();
    }

    /// A plain image, placed from the middle of its parent.
    static SceneObject& AddBox(SceneObject& a_parent, std::string a_name, Vec2 a_offset = Vec2(0),
                               Vec2 a_size = Vec2(200)) {
        SceneObject& box = a_parent.AddChild(std::move(a_name));
        box.Rect().Place(Anchor::kCenter, a_offset, a_size);
        box.Add<Image>();
        return box;
    }

    static Callback<> Count(int& o_calls) {
        return Unowned([&o_calls] { ++o_calls; });
    }

    Driver driver;
    Ref<Camera> camera;
    Ref<SceneObject> screen;
};
