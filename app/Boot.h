#pragma once

namespace Nerin {

/// Starts the game in the running application: reads the content, registers the scenes and templates, and asks for the
/// first scene. Throws ContentError, naming the file and the member, when the content is wrong.
void Boot();

}  // namespace Nerin
