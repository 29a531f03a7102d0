#pragma once

#include "platform/Component.h"

namespace Orlix {

/// Marks the team that an object belongs to.
class TeamTag : public Component {
public:
    int teamId = 0;
};

/// An object that is missing or has no TeamTag cannot be given a team, and is nobody's friend.
namespace TeamTagStatics {

void SetTeamTag(const SceneObject* a_object, int a_teamId);
/// Puts the object on the instigator's team.
void SetTeamTag(const SceneObject* a_object, const SceneObject* a_instigator);
bool IsFriendlyTeam(const SceneObject* a_left, const SceneObject* a_right);
bool IsFriendlyTeam(const SceneObject* a_left, const TeamTag* a_right);

}  // namespace TeamTagStatics

}  // namespace Orlix
