#pragma once

#include "platform/Math.h"

class Canvas;
class Layout;
class SceneObject;

/// The UI's steps in the application's frame.
namespace UiFrame {

// Each stays known until it is destroyed.
void Register(Canvas& a_canvas);
void Register(Layout& a_layout);

/// Fits the screen canvases to the camera and the window, and applies the layouts.
void Settle();
/// What the topmost canvas that takes the pointer there hits, or null.
SceneObject* HitTest(Vec2 a_worldPoint);

void DispatchInput();
/// Cancels the fingers, ends text editing and drops what was posted.
void CancelInput();

}  // namespace UiFrame
