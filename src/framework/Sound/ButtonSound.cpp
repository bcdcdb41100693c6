// The button sound's click subscription and the play through the sound manager.
#include "framework/Sound/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Sound/SoundManager.h"

namespace Tamsk {

void ButtonSound::Awake() {
  button_ = GetComponent<engine::Button>();
  if (!button_) {
    engine::Log::Warning("[SoundManager] ButtonSound on " + name() + " has no Button to listen to.");
    return;
  }
  engine::Ref<ButtonSound> self(this);
  clickToken_ = button_->onClick.AddListener([self] {
    if (ButtonSound* sound = self.Get()) sound->PlaySound();
  });
}

void ButtonSound::OnDestroy() {
  if (engine::Button* button = button_.Get()) button->onClick.RemoveListener(clickToken_);
}

void ButtonSound::PlaySound() {
  if (SingletonComponent<SoundManager>::Exists()) SingletonComponent<SoundManager>::Instance()->Play(soundId, false, 0);
}

}  // namespace Tamsk
