#include "toolkit/core/StoredMoment.h"

#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/PerApp.h"

namespace Orlix {
namespace {

/// The moments already named in this run's log.
PerApp<std::set<std::string, std::less<>>> s_loggedMoments;

}  // namespace

DateTime BoundStoredMoment(std::string_view a_name, DateTime a_stored, TimeSpan a_mostAhead, DateTime a_now) {
    const DateTime latest = a_now + a_mostAhead;
    if (a_stored <= latest)
        return a_stored;
    if (s_loggedMoments->emplace(a_name).second) {
        Log::Warning("The stored moment {} lies {} days ahead, further than the game sets it; it is cut back to {}",
                     a_name, (a_stored - a_now).Days(), latest.ToIso());
    }
    return latest;
}

}  // namespace Orlix
