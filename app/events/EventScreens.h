#pragma once

class SceneObject;

namespace Nerin {

class GameUI;
class UIEventButton;
class UIEventTimer;

// A continent's event button, and an event map's clock. Each sits in its parent's top left corner.
UIEventButton& AddEventButton(SceneObject& a_parent);
UIEventTimer& AddRunClock(SceneObject& a_parent);

/// Gives the HUD its two leaderboards, above its other popups, and the addresses of the event's popups.
void AddEventPopups(GameUI& a_hud);

/// Once, at boot. Throws ContentError.
void RegisterEventTemplates();

}  // namespace Nerin
