// A small program on the real desktop platform, which writes what happens to it on the standard output.
// Its window has a button in the top-left quarter and a text field in the bottom-right one.

#include <iostream>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Content.h"
#include "platform/Display.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/Scenes.h"
#include "platform/TextField.h"
#include "platform/desktop/RunOnDesktop.h"

namespace {

void Say(const std::string& a_line) {
    std::cout << a_line << std::endl;
}

class Reporter : public Component, public IWheelHandler {
public:
    void OnClick() { Say(fmt::format("click {}", ++m_clicks)); }
    void OnTyped(const std::string& a_text) { Say("typed " + a_text); }

private:
    void OnCreate() override { m_clicks = Service<Preferences>().GetInt("clicks"); }
    void OnWheel(float a_notches) override { Say(fmt::format("wheel {}", a_notches)); }

    void OnFrame() override {
        const Vec2Int size = Service<Display>().Size();
        if (std::exchange(m_size, size) != size)
            Say(fmt::format("size {}x{}", size.x, size.y));
    }

    void OnFocus(bool a_bFocused) override {
        Service<Preferences>().SetInt("clicks", m_clicks);
        Say(a_bFocused ? "foreground" : "background");
    }

    int m_clicks = 0;
    Vec2Int m_size{0};
};

SceneObject& AddQuarter(SceneObject& a_canvas, Vec2 a_corner) {
    SceneObject& quarter = a_canvas.AddChild("Quarter");
    quarter.Rect().Stretch().SetAnchors(a_corner, a_corner + 0.5f);
    quarter.Add<Image>();
    return quarter;
}

void BuildScene(SceneObject& a_scene) {
    SceneObject& canvas = a_scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    auto& reporter = canvas.Add<Reporter>();
    AddQuarter(canvas, {0, 0.5f}).Add<Button>().e_onClick.Add(&reporter, &Reporter::OnClick);

    auto& field = AddQuarter(canvas, {0.5f, 0}).Add<TextField>();
    field.m_label = field.Object().AddChild("Text").Add<Label>();
    field.e_onEndEdit.Add(&reporter, &Reporter::OnTyped);
}

}  // namespace

/// An argument names a content file that the start needs.
int main(int a_count, char** a_arguments) {
    return RunOnDesktop([&] {
        if (a_count > 1)
            Service<Content>().Load<Json>(a_arguments[1]);
        Scenes::Register("Probe", BuildScene);
        Scenes::Load("Probe");
    });
}
