// The strip above the wheel that shows the letters being dragged across on a pack-coloured
// background, and plays the verdict once the word is judged: float up (answer), fly to the
// bonus-word counter (bonus word), fade (already found) or shake and fade (invalid).
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class TextGraphic;
}  // namespace engine

namespace Vellum {

class SelectedLetters : public engine::Component {
  ENGINE_COMPONENT(SelectedLetters)

 public:
  static constexpr float ShakeAmount = 10;
  static constexpr float ShakeAnimDuration = 0.05f;
  static constexpr float FadeAnimDuration = 0.25f;

  SelectedLetters() = default;

  // Holds the strip; its canvas group's alpha shows and hides the whole strip.
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::TextGraphic> selectedLettersText;

  // The letters selected so far, on the pack's colour. Cuts short whatever verdict still plays
  // on the strip itself; copies already flying away finish on their own.
  void SetSelectedLetters(const std::string& selectedLetters, const engine::Color& packColor);
  // An answer word found now: the letters float up and fade.
  void SetCorrect();
  // A bonus word: the letters fly into the counter at animateTo, shrinking and fading.
  void SetExtraWord(engine::RectTransform* animateTo);
  // A word found before: the strip fades where it is.
  void SetAlreadyFound();
  // Neither: the strip shakes, then fades.
  void SetWrong();

 private:
  engine::RectTransform* RectT() const;
  engine::RectTransform* ContainerRect() const;
  void FadeOutBackground();
  // A copy of the text under the strip's own object, on the same spot, sized to its text; it
  // removes itself when its fade ends.
  engine::TextGraphic* CopyTextComponent();
  void HideOwnText();
  void FadeUpText();
  void FadeTextTo(engine::RectTransform* animateTo);
  void FadeOutContainer();
  engine::Routine Shake();
};

}  // namespace Vellum
