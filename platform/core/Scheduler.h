#pragma once

#include "platform/Task.h"

/// Resumes the waiting routines and tasks, oldest first.
namespace Scheduler {

void Resume(EFramePhase a_phase);
/// Frees the coroutines that will not run again. None may be executing.
void Sweep();
void StopAll();

}  // namespace Scheduler
