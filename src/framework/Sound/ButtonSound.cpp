// The button sound's click subscription and the play through the sound manager.
#include "framework/Sound/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Sound/SoundManager.h"

namespace Tamsk {

void ButtonSound::Awake() {
  if (!click_.Listen(GetComponent<engine::Button>(), this, &ButtonSound::PlaySound)) {
    engine::Log::Warning("[SoundManager] ButtonSound on " + name() + " has no Button to listen to.");
  }
}

void ButtonSound::OnDestroy() { click_.Stop(); }

void ButtonSound::PlaySound() {
  if (SingletonComponent<SoundManager>::Exists()) SingletonComponent<SoundManager>::Instance()->Play(soundId, false, 0);
}

}  // namespace Tamsk
