#pragma once

#include <string>

#include "platform/Task.h"
#include "toolkit/core/AManager.h"

namespace Orlix {

/// Marks that the toolkit's configuration object is present. Effects and skills are only built while it is.
class Configs : public AManager<Configs> {
public:
    /// Makes the object from the template at that address, unless a holder exists already.
    /// The result is false when there is no such template or the load was cancelled.
    static TaskOf<bool> Load(CancellationToken a_token, std::string a_path);

private:
    bool DontDOnLoad() const override { return true; }
};

}  // namespace Orlix
