// The second session counter in the preferences.
#include "config/Constants.h"

#include "engine/io/Preferences.h"

namespace Utility {

int Constants::SessionsCount() { return engine::Preferences::GetInt(SESSIONS_COUNT, 0); }
void Constants::SetSessionsCount(int value) { engine::Preferences::SetInt(SESSIONS_COUNT, value); }

}  // namespace Utility
