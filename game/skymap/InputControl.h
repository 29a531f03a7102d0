#pragma once

#include "game/skymap/Connection.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Task.h"

class Camera;
class Collider;
struct PointerEvent;

namespace Nerin {

class CameraController;
class Pathfinder;
class SkyMap;

/// Turns the pointer on the map into its four gestures: a drag from a star plans links, any other drag pans, two
/// fingers zoom, and a tap picks a star. It also moves the camera on request.
/// The main camera hangs under a rig, and it is the rig that moves.
class InputControl : public Component {
public:
    /// A finger pressed the map. The record's start star is the one under it, if any.
    Event<const Connection&> onMouseGoesDownEvent;
    Event<Star&> onStarClickedEvent;

    /// Before it is first enabled. It listens to the map from its first frame on.
    void SetMap(SkyMap& a_skyMap);
    /// Starts or stops listening to the map.
    void ToggleSubsToDragSkyMapPointerEvents(bool a_bOn);

    /// Glides the camera there, or jumps.
    void MoveSwiftlyTo(Vec3 a_position, bool a_bSnap);
    /// Takes the camera to the object, bounces it, and comes back. For those 3.5 s the player can only zoom,
    /// and any other object that asks to be shown is passed over.
    Task MoveToShowNewFeature(Ref<SceneObject> a_target);

    /// While this is off, presses and drags are ignored.
    void ChangeMoveState(bool a_bEnableMove) { bEnableMove = a_bEnableMove; }
    bool CanMove() const { return bEnableMove; }
    /// The finger that is down buys nothing and pans no further.
    void DropGesture();
    static bool IsZoom();
    CameraController& CameraCTR() const { return *m_cameraController; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { BeginPlay(); }

    void BeginPlay();
    void EOnPointerDownEventHandler(const PointerEvent& a_event);
    void EOnDragEventHandler(const PointerEvent& a_event);
    void EOnEndDragEventHandler() { OnMouseGoesUp(); }
    void OnClickHandler(Vec2 a_position);
    void OnMouseGoesDown(Vec2 a_position);
    void OnMouseStillDown(Vec2 a_position);
    void OnMouseGoesUp();

    void MoveField(Vec2 a_position);
    void HandleZoom();
    Collider* GetCollider(Vec2 a_position) const;
    Star* StarAt(Vec2 a_position) const;
    void ClearStarIndications();

    Ref<SceneObject> m_moveMe;
    Ref<Pathfinder> m_pathfinder;
    Ref<CameraController> m_cameraController;
    Ref<Camera> m_cam;
    Ref<SkyMap> m_skyMap;
    /// The star that was pressed, and the one under the finger at its last move.
    Connection m_connection;
    /// Where the finger came down, while it may still pan. (0, 0) stands for no pan.
    Vec2 m_downMousePos{0};
    /// Where the rig was then.
    Vec2 m_objectPos{0};
    /// The distance between two fingers at the last step of a pinch; 0 before the first.
    float m_deltaMagnitude = 0;
    bool bEnableMove = true;
    bool m_bShowingFeature = false;
};

}  // namespace Nerin
