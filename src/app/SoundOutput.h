// Where the game's sound goes: a player at a window hears it through the sound device; a run
// without a window stays silent on the recording backend.
#pragma once

namespace app {

// Installs the mixer backend when windowed and the device opens; otherwise leaves the silent one
// (the mixer has said why it could not open). Returns whether sound reaches a device.
bool InstallSoundOutput(bool windowed);

}  // namespace app
