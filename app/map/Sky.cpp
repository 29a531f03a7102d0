#include "app/map/Sky.h"

#include <cmath>

#include "app/map/MapLook.h"
#include "game/screens/Parallax.h"
#include "platform/Assets.h"
#include "platform/Time.h"

namespace Nerin {
namespace {

/// Fills the screen with a seamless tile that is so far away that zooming hardly changes its size.
class SkyLayer : public Renderer {
public:
    SpriteRef m_tile;
    /// In screen heights, at the closest zoom.
    float m_tileSize = 1;
    /// The share of its brightness by which it slowly waxes and wanes.
    float m_twinkle = 0;
    bool m_bFiltered = true;

    void Paint(Painter& a_painter) override {
        constexpr float kZoomResponse = -0.14f;
        constexpr float kTwinkleSpeed = 1.3f;

        const View& view = a_painter.GetView();
        const float height = view.screen.y * std::pow(view.size, kZoomResponse);
        const float tile = m_tileSize * height;
        const Vec2 anchor = view.screen / 2.f + Vec2(Object().Position() - view.position) * height / 2.f;
        const Vec2 corner = glm::mod(anchor, tile) - tile;

        const float dimming = m_twinkle * (1 + std::sin(static_cast<float>(Time::UnscaledNow()) * kTwinkleSpeed)) / 2;
        a_painter.DrawSprite(ScreenTransform{Vec2(0), {1, 0}, {0, 1}}, {corner, view.screen}, *m_tile,
                             {.color = m_color.WithAlpha(m_color.a * (1 - dimming)),
                              .mode = EDrawMode::TILED,
                              .detailScale = tile / m_tile->Size().x,
                              .bFiltered = m_bFiltered});
    }
};

/// Hands the sky to the camera, which a template cannot reach until it wakes.
class Sky : public Component {
public:
    Color m_top, m_bottom;

private:
    void OnCreate() override {
        const Ref<Camera> camera = Camera::Main();
        camera->m_topColor = m_top;
        camera->m_bottomColor = m_bottom;
        for (Parallax* layer : Object().GetAllInChildren<Parallax>())
            layer->m_trackMe = camera->Object();
    }
};

/// a_distance: 1 is infinitely far, and 0 moves with the map.
SkyLayer& AddLayer(SceneObject& a_sky, std::string_view a_address, Color a_color, float a_tileSize, float a_distance) {
    SceneObject& object = a_sky.AddChild(std::string(a_address));
    object.Add<Parallax>().m_multiplier = Vec2(a_distance);

    auto& layer = object.Add<SkyLayer>();
    layer.m_tile = Assets::GetSprite(a_address);
    layer.m_tileSize = a_tileSize;
    layer.m_color = a_color;
    layer.m_sortingOrder = MapLook::SKY;
    return layer;
}

}  // namespace

void AddSky(SceneObject& a_parent, Color a_top, Color a_bottom, Color a_nebula) {
    SceneObject& object = a_parent.AddChild("Sky");
    auto& sky = object.Add<Sky>();
    sky.m_top = a_top;
    sky.m_bottom = a_bottom;

    AddLayer(object, "Sky[Nebula]", a_nebula.WithAlpha(0.3f), 1.3f, 0.95f).m_bFiltered = false;
    AddLayer(object, "Sky[FarStars1]", Color::White().WithAlpha(0.8f), 0.9f, 0.92f);
    AddLayer(object, "Sky[FarStars2]", Color::White(), 1.1f, 0.86f).m_twinkle = 0.35f;
}

}  // namespace Nerin
