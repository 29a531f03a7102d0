/*
 * Reads and writes the team number in an object's TeamTag; the lookups all go through TagOf, which
 * turns a null object into a missing tag.
 */
#include "toolkit/scene/TeamTag.h"

#include "platform/SceneObject.h"

namespace Orlix::TeamTagStatics {

namespace {

TeamTag* TagOf(const SceneObject* a_object) {
    return a_object ? a_object->Get<TeamTag>() : nullptr;
}

}  // namespace

void SetTeamTag(const SceneObject* a_object, int a_teamId) {
    if (TeamTag* tag = TagOf(a_object))
        tag->teamId = a_teamId;
}

void SetTeamTag(const SceneObject* a_object, const SceneObject* a_instigator) {
    // An instigator without a tag leaves the object's present team as it was.
    if (const TeamTag* source = TagOf(a_instigator))
        SetTeamTag(a_object, source->teamId);
}

bool IsFriendlyTeam(const SceneObject* a_left, const SceneObject* a_right) {
    return IsFriendlyTeam(a_left, TagOf(a_right));
}

bool IsFriendlyTeam(const SceneObject* a_left, const TeamTag* a_right) {
    const TeamTag* left = TagOf(a_left);
    // Equal numbers are enough, so two tags still at the default 0 are friends.
    return left && a_right && left->teamId == a_right->teamId;
}

}  // namespace Orlix::TeamTagStatics
