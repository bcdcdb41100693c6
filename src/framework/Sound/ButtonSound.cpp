// The button sound's click subscription and the play through the sound manager.
#include "framework/Sound/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCall.h"
#include "framework/Sound/SoundManager.h"

namespace Tamsk {

void ButtonSound::Awake() {
  engine::Button* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Warning("[SoundManager] ButtonSound on " + name() + " has no Button to listen to.");
    return;
  }
  click_ = button->onClick.Subscribe(engine::WeakCall(this, &ButtonSound::PlaySound));
}

void ButtonSound::OnDestroy() { click_.Cancel(); }

void ButtonSound::PlaySound() {
  if (SingletonComponent<SoundManager>::Exists()) SingletonComponent<SoundManager>::Instance()->Play(soundId, false, 0);
}

}  // namespace Tamsk
