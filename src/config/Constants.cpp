// The second session counter in the preferences.
#include "config/Constants.h"

#include "engine/core/ProcessState.h"
#include "engine/io/Preferences.h"

namespace Utility {
namespace {

// Both fields are constant-initialised, so they already hold 1 and false when these registrations
// run during static initialisation.
const engine::Registration completeLevelReset = engine::ProcessState::RegisterField(Constants::CompleteLevel);
const engine::Registration rateUsReset = engine::ProcessState::RegisterField(Constants::IsShowedRateUs);

}  // namespace

int Constants::SessionsCount() { return engine::Preferences::GetInt(SESSIONS_COUNT, 0); }
// Stores the value as given, with no increment or range check; counting a session means reading,
// adding and writing back.
void Constants::SetSessionsCount(int value) { engine::Preferences::SetInt(SESSIONS_COUNT, value); }

}  // namespace Utility
