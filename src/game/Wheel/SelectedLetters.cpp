// Showing the selected letters and the four verdict animations.
#include "game/Wheel/SelectedLetters.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/UI/UIAnimation.h"
#include "game/Utilities/Utilities.h"

namespace Vellum {

// A selection resets the strip and a verdict then animates it away. SetSelectedLetters stops
// routines, destroys running animations and restores alpha, X and colours, so it has to come
// before each new word's verdict. For an answer or a bonus word the background fades and the
// strip's text is hidden while a throwaway copy does the moving, so the text itself stays in
// place. The other two verdicts work on the container as a whole. The verdicts end with the strip
// invisible, and nothing here but SetSelectedLetters brings it back.
engine::RectTransform* SelectedLetters::RectT() const { return engine::AsRectTransform(transform()); }

// Null when no container is set, so callers test the result before they move anything.
engine::RectTransform* SelectedLetters::ContainerRect() const {
  engine::GameObject* holder = container.Get();
  return holder ? engine::AsRectTransform(holder->transform()) : nullptr;
}

void SelectedLetters::SetSelectedLetters(const std::string& selectedLetters, const engine::Color& packColor) {
  // Routines stop before the animations go: a Shake still running would otherwise start another
  // move or its closing fade on the strip that is being reset.
  StopAllRoutines();
  if (engine::GameObject* holder = container.Get()) UIAnimation::DestroyAllAnimations(holder);
  if (engine::Image* background = backgroundImage.Get()) UIAnimation::DestroyAllAnimations(background->gameObject());

  if (engine::GameObject* holder = container.Get()) {
    auto* group = holder->GetComponent<engine::CanvasGroup>();
    if (!group) {
      group = holder->AddComponent<engine::CanvasGroup>();
      group->blocksRaycasts = false;
    }
    // Undoes FadeOutContainer, which leaves the alpha at 0.
    group->alpha = 1;
    holder->SetActive(true);
    // A shake cut short leaves the strip off centre; the next word starts from its rest place.
    engine::RectTransform* rt = ContainerRect();
    if (rt && rt->anchoredPosition().x != 0) rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
  }

  engine::TextGraphic* text = selectedLettersText.Get();
  // HideOwnText left the alpha at 0; only the alpha is restored, the text keeps its own RGB.
  if (text) text->SetColor(text->color().WithAlpha(1));
  if (engine::Image* background = backgroundImage.Get()) background->SetColor(packColor);
  // The same letters again need no new layout, while the resets above run in either case.
  if (text && text->text != selectedLetters) {
    text->text = selectedLetters;
    // The background hugs the letters through its layout, which a text edit does not wake.
    engine::LayoutRebuilder::MarkLayoutForRebuild(text->rectTransform());
  }
}

void SelectedLetters::SetCorrect() {
  FadeOutBackground();
  FadeUpText();
}

void SelectedLetters::SetExtraWord(engine::RectTransform* animateTo) {
  FadeOutBackground();
  FadeTextTo(animateTo);
}

void SelectedLetters::SetAlreadyFound() { FadeOutContainer(); }

void SelectedLetters::SetWrong() {
  // On an inactive strip neither the shake nor the fade that closes it is started.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  StartRoutine(Shake());
}

void SelectedLetters::FadeOutBackground() {
  engine::Image* background = backgroundImage.Get();
  if (!background) return;
  // The target keeps the current RGB, so the pill turns transparent without shifting its hue.
  UIAnimation::Color(background, background->color().WithAlpha(0), FadeAnimDuration)->Play();
}

// Clones the text beside the original, then moves the clone out of the container to the strip,
// where the container's alpha and the animation reset in SetSelectedLetters do not reach it.
// Returns null when the text, its parent or the strip is missing.
engine::TextGraphic* SelectedLetters::CopyTextComponent() {
  engine::TextGraphic* original = selectedLettersText.Get();
  engine::RectTransform* strip = RectT();
  if (!original || !strip || !original->gameObject()->parent()) return nullptr;

  engine::TextGraphic* copy = engine::Instantiate(original, original->gameObject()->parent());
  if (!copy) return nullptr;
  copy->gameObject()->SetName(original->gameObject()->name() + "Copy");
  copy->raycastTarget = false;
  engine::RectTransform* rt = copy->rectTransform();
  rt->SetParent(strip, true);
  // Anchored at the strip's pivot, its anchored position is its place in the strip's frame,
  // which is what the flight to the bonus-word counter aims at.
  engine::Vector2 world = rt->position();
  // Position and size are read before the anchors change and written back after. With both anchors
  // on one point the size delta is the full size, so a 300 by 84 rect needs a delta of exactly 300
  // by 84.
  engine::Vector2 size = rt->rect().size();
  rt->SetAnchors(strip->pivot(), strip->pivot());
  rt->SetSizeDelta(size);
  rt->SetPosition(world);

  auto* fitter = copy->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  return copy;
}

void SelectedLetters::HideOwnText() {
  // Made transparent rather than inactive, the text still counts in the layout and the pill keeps
  // its width while it fades.
  if (engine::TextGraphic* text = selectedLettersText.Get()) text->SetColor(text->color().WithAlpha(0));
}

namespace {

// The copy is invisible once its fade ends; it goes then, so copies never pile up under the strip.
void DestroyWhenFaded(UIAnimation* fade) {
  fade->OnAnimationFinished = [](engine::GameObject* copy) {
    if (copy) engine::Destroy(copy);
  };
}

}  // namespace

void SelectedLetters::FadeUpText() {
  // The copy takes over the text's current colour, so it must be made before HideOwnText; the
  // other way round it would start at alpha 0 and nothing would be seen rising.
  engine::TextGraphic* copy = CopyTextComponent();
  HideOwnText();
  if (!copy) return;

  engine::Color from = copy->color();
  UIAnimation* fade = UIAnimation::Color(copy, from, from.WithAlpha(0), FadeAnimDuration);
  fade->style = UIAnimation::Style::EaseOut;
  DestroyWhenFaded(fade);
  fade->Play();

  engine::RectTransform* rt = copy->rectTransform();
  float y = rt->anchoredPosition().y;
  // Rises 100 units from wherever the copy stands, over the same 0.25 seconds as the fade that
  // destroys it.
  UIAnimation* rise = UIAnimation::PositionY(rt, y, y + 100, FadeAnimDuration);
  rise->style = UIAnimation::Style::EaseOut;
  rise->Play();
}

// Moves, shrinks and fades a copy at once. With no target the copy shrinks and fades on the spot.
void SelectedLetters::FadeTextTo(engine::RectTransform* animateTo) {
  engine::TextGraphic* copy = CopyTextComponent();
  HideOwnText();
  if (!copy) return;

  UIAnimation* fade = UIAnimation::Color(copy, copy->color().WithAlpha(0), FadeAnimDuration);
  fade->style = UIAnimation::Style::EaseIn;
  DestroyWhenFaded(fade);
  fade->Play();

  engine::RectTransform* rt = copy->rectTransform();
  if (animateTo) {
    // The target is converted to the strip's frame, the one the copy's anchored position is
    // measured in.
    engine::Vector2 target = Utilities::SwitchToRectTransform(animateTo, RectT());
    UIAnimation* x = UIAnimation::PositionX(rt, target.x, FadeAnimDuration);
    x->style = UIAnimation::Style::EaseOut;
    x->Play();
    UIAnimation* y = UIAnimation::PositionY(rt, target.y, FadeAnimDuration);
    y->style = UIAnimation::Style::EaseOut;
    y->Play();
  }
  // Down to a fifth of the size. Easing in, the shrink and the fade start slowly while the
  // eased-out flight covers most of its way early.
  UIAnimation* sx = UIAnimation::ScaleX(rt, 0.2f, FadeAnimDuration);
  sx->style = UIAnimation::Style::EaseIn;
  sx->Play();
  UIAnimation* sy = UIAnimation::ScaleY(rt, 0.2f, FadeAnimDuration);
  sy->style = UIAnimation::Style::EaseIn;
  sy->Play();
}

void SelectedLetters::FadeOutContainer() {
  if (engine::GameObject* holder = container.Get()) UIAnimation::Alpha(holder, 0, FadeAnimDuration)->Play();
}

// Five moves of 0.05 seconds make a shake of about 0.25 seconds; the fade starts only after the
// last one.
engine::Routine SelectedLetters::Shake() {
  // Absolute targets, so however often it shakes the strip comes to rest at X 0.
  static constexpr float kTargets[] = {-ShakeAmount, ShakeAmount, -ShakeAmount, ShakeAmount, 0};
  for (float target : kTargets) {
    // The container is looked up anew for each move, as it may be gone after a wait.
    if (engine::RectTransform* rt = ContainerRect()) UIAnimation::PositionX(rt, target, ShakeAnimDuration)->Play();
    co_await engine::WaitForSeconds(ShakeAnimDuration);
  }
  FadeOutContainer();
}

}  // namespace Vellum
