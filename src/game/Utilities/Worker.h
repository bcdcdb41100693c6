// The game's background job is the framework's worker: Begin once, DoWork again and again until
// asked to stop, then a stopped mark the main thread polls. The game runs it on a WorkerThread.
#pragma once

#include "framework/Utilities/Worker.h"

namespace Vellum {

using Worker = Tamsk::Worker;

}  // namespace Vellum
