#pragma once

#include <memory>
#include <optional>

#include "platform/Display.h"
#include "platform/draw/Pixels.h"

class Offscreen;

/// One frame as the player would see it.
struct Screenshot {
    Pixels pixels;

    /// The pixel that the screen point lies in.
    Rgba At(Vec2 a_point) const;
};

/// A screen on which nothing is drawn until a test asks for a picture.
class HeadlessDisplay : public Display {
public:
    HeadlessDisplay();
    ~HeadlessDisplay() override;

    Vec2Int Size() const override { return size; }
    Rect SafeArea() const override { return safeArea.value_or(Display::SafeArea()); }
    void SetNeverSleep(bool a_bNeverSleep) override { bNeverSleep = a_bNeverSleep; }
    Surface* GetSurface() override { return nullptr; }

    /// Draws the running application as it stands, with the code that draws the window.
    Screenshot Capture();

    Vec2Int size{540, 960};
    std::optional<Rect> safeArea;
    bool bNeverSleep = false;

private:
    std::unique_ptr<Offscreen> m_offscreen;
};
