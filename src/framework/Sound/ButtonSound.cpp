// The button sound's click subscription and the play through the sound manager.
#include "framework/Sound/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/OwnButton.h"

namespace Tamsk {

void ButtonSound::Awake() {
  click_ = OwnButton::Subscribe(this, &ButtonSound::PlaySound,
                                "[SoundManager] ButtonSound on " + name() + " has no Button to listen to.");
}

void ButtonSound::OnDestroy() { click_.Cancel(); }

void ButtonSound::PlaySound() {
  if (SingletonComponent<SoundManager>::Exists()) SingletonComponent<SoundManager>::Instance()->Play(soundId, false, 0);
}

}  // namespace Tamsk
