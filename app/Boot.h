#pragma once

namespace Nerin {

/// Registers the game's scenes and templates with the running application, and asks for the first scene.
/// Throws when the content is wrong.
void Boot();

}  // namespace Nerin
