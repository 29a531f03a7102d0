/*
 * Paints the current DrawList into an offscreen surface on request, and reads the pixels back for
 * a test to look at.
 */
#include "tests/support/HeadlessDisplay.h"

#include <stdexcept>

#include "platform/desktop/Offscreen.h"
#include "platform/draw/DrawList.h"

Rgba Screenshot::At(Vec2 a_point) const {
    // Without the floor, -0.5 would turn into pixel 0 in the conversion below and pass as on the
    // screen.
    if (!Rect{Vec2(0), Vec2(pixels.size - 1)}.Contains(glm::floor(a_point)))
        throw std::out_of_range("The point is off the screen");
    const Vec2Int pixel = a_point;
    // Screen points count up from the bottom but rows count down from the top: with 960 rows, y =
    // 0 reads row 959.
    return pixels.At(pixel.x, pixels.size.y - 1 - pixel.y);
}

HeadlessDisplay::HeadlessDisplay() = default;

// Defined here because destroying the unique_ptr needs the complete Offscreen, which the header
// only declares.
HeadlessDisplay::~HeadlessDisplay() = default;

Screenshot HeadlessDisplay::Capture() {
    // The surface is reused between captures until a test changes size.
    if (!m_offscreen || m_offscreen->Size() != size) {
        m_offscreen.reset();
        m_offscreen = std::make_unique<Offscreen>(size);
    }
    DrawList::Get().Paint(m_offscreen->GetSurface());
    return {m_offscreen->Read()};
}
