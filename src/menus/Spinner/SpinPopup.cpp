// The spin popup's widgets follow the wheel's state.
#include "menus/Spinner/SpinPopup.h"

#include "ads/AdsShower.h"
#include "engine/core/DiContainer.h"
#include "engine/core/WeakCall.h"
#include "menus/Spinner/SpinnerController.h"
#include "menus/Spinner/SpinnerTexts.h"
#include "menus/Spinner/TextSettingsConst.h"

namespace Vellum {
namespace {

// Keeps the popup's labels, buttons and holders in step with the wheel controller, which owns the
// spin count and the wait. Controller events and button clicks arrive through listeners that live
// from OnEnable to OnDisable. The handlers ask the controller for its state again and show one of
// three layouts: waiting, ready to spin, or out of spins for the day. A close asked for by the
// wheel goes through a short delay, while the close button acts at once.
constexpr double kCloseDelay = 0.3;

}  // namespace

void SpinPopup::Construct(SpinnerController* spinnerController) { _spinnerController = spinnerController; }

void SpinPopup::Inject(engine::DiContainer& container) { Construct(container.Resolve<SpinnerController>()); }

void SpinPopup::Initialize() {
  Popup::Initialize();
  UpdateUI();
  SpinnerTimerFinishedHandler();
}

void SpinPopup::OnShowing(const engine::BoxedArray& inData) {
  Popup::OnShowing(inData);
  // The label comes first because GetSpinCountText() reads the stored count back into the
  // controller, and the layout chosen next depends on that count. Both are redone on each showing,
  // since events raised while the listeners were cleared never reached the popup.
  UpdateUI();
  SpinnerTimerFinishedHandler();
}

void SpinPopup::Start() {
  // A placeholder that stands until the first countdown event replaces it.
  if (engine::TextGraphic* text = spinSkipTimerText.Get()) text->text = "10:00";
  _nextDayTimerText = SpinnerTexts::Get(TextSettingsConst::NextDailyBonusIn);
}

void SpinPopup::OnEnable() {
  Popup::OnEnable();
  // The wheel's events are wired only if the controller is already injected; otherwise just the
  // buttons are, until the next enable.
  if (SpinnerController* spinner = _spinnerController.Get()) {
    // The wheel's request closes it 0.3 s later: Hide(), not the popup's Hide(bool).
    listeners_.Add(spinner->OnSpinPopupClose, this, static_cast<void (SpinPopup::*)()>(&SpinPopup::Hide));
    listeners_.Add(spinner->OnDayTimerUpdate, this, &SpinPopup::DayTimerUpdateHandler);
    listeners_.Add(spinner->OnSpinnerTimerFinished, this, &SpinPopup::SpinnerTimerFinishedHandler);
    listeners_.Add(spinner->OnSpinnerTimerUpdate, this, &SpinPopup::SpinSkipTimerHandler);
    listeners_.Add(spinner->OnSpinnerUsed, this, &SpinPopup::SpinnerUsedHandler);
    listeners_.Add(spinner->OnDayFinished, this, &SpinPopup::DayFinishedHandler);
  }
  if (engine::Button* b = spinButton.Get()) listeners_.Add(b->onClick, this, &SpinPopup::SpinHandler);
  if (engine::Button* b = spinSkipTimerButton.Get()) listeners_.Add(b->onClick, this, &SpinPopup::SkipSpinTimerHandler);
  if (engine::Button* b = closeButton.Get()) listeners_.Add(b->onClick, this, &SpinPopup::CloseHandler);
}

void SpinPopup::OnDisable() {
  // Only the popup's own: the buttons' click sound listens from when it woke, for good.
  listeners_.Clear();
  Popup::OnDisable();
}

void SpinPopup::UpdateUI() {
  SpinnerController* spinner = _spinnerController.Get();
  engine::TextGraphic* text = spinsLeftText.Get();
  if (!spinner || !text) return;
  text->text = SpinnerTexts::Get(TextSettingsConst::SpinsLeft) + " " + spinner->GetSpinCountText();
}

// Also serves as the general layout refresh, not only as the event's handler. With 3 spins a day
// and no wait, 1 used gives an active spin button and nextSpinHolder; 3 used gives a visible but
// disabled button and the next-day countdown. A running wait overrides both and shows the skip
// button.
void SpinPopup::SpinnerTimerFinishedHandler() {
  SpinnerController* spinner = _spinnerController.Get();
  if (!spinner) return;
  const bool waits = spinner->StartSkipTimer();
  const bool spinLeft = spinner->SpinCount() < spinner->MaxSpinCount();
  Show(spinSkipTimerButton, waits);
  Show(skipTimerHolder, waits);
  Show(spinButton, !waits);
  if (engine::Button* b = spinButton.Get(); b && !waits) b->interactable = spinLeft;
  Show(nextSpinHolder, !waits && spinLeft);
  if (engine::TextGraphic* t = nextDayTimer.Get()) t->gameObject()->SetActive(!waits && !spinLeft);
}

// Runs when the wheel has come to rest; the count was already raised when the spin began. With a
// maximum of 3, the third spin takes the first branch, as UseSpinner() starts no wait after the
// last spin.
void SpinPopup::SpinnerUsedHandler() {
  SpinnerController* spinner = _spinnerController.Get();
  if (!spinner) return;
  if (spinner->SpinCount() == spinner->MaxSpinCount()) {
    Show(spinSkipTimerButton, false);
    Show(spinButton, true);
    if (engine::Button* b = spinButton.Get()) b->interactable = false;
    Show(skipTimerHolder, false);
    Show(nextSpinHolder, false);
    if (engine::TextGraphic* t = nextDayTimer.Get()) t->gameObject()->SetActive(true);
  } else if (spinner->SpinCount() < spinner->MaxSpinCount()) {
    Show(spinSkipTimerButton, true);
    Show(skipTimerHolder, true);
    Show(spinButton, false);
    Show(nextSpinHolder, false);
  }
  UpdateUI();
}

void SpinPopup::DayFinishedHandler() {
  UpdateUI();
  SpinnerTimerFinishedHandler();
}

void SpinPopup::SpinHandler() {
  // UseSpinner() does nothing while the wheel turns or when no spin is left. Otherwise it stores
  // the new count at once, so the label drops before the wheel stops.
  if (SpinnerController* spinner = _spinnerController.Get()) spinner->UseSpinner();
  UpdateUI();
}

void SpinPopup::SkipSpinTimerHandler() {
  if (AdsShower* ads = AdsShower::Instance()) {
    ads->ShowRewardedVideo(AdsPlacement::SkipTimerSpinnerRewarded, engine::WeakCall(this, &SpinPopup::RewardHandler));
  }
}

void SpinPopup::RewardHandler(bool isSuccess) {
  if (!isSuccess) return;
  // The wait must end before the refresh, or the layout would still show it. SkipSpinTimer() also
  // raises the finished event, but that reaches the popup only while its listeners are in place.
  if (SpinnerController* spinner = _spinnerController.Get()) spinner->SkipSpinTimer();
  SpinnerTimerFinishedHandler();
  UpdateUI();
}

void SpinPopup::SpinSkipTimerHandler(const std::string& time) {
  if (engine::TextGraphic* text = spinSkipTimerText.Get()) text->text = time;
}

void SpinPopup::DayTimerUpdateHandler(const std::string& time) {
  // The table may not have been loaded when the popup first started.
  if (_nextDayTimerText.empty()) _nextDayTimerText = SpinnerTexts::Get(TextSettingsConst::NextDailyBonusIn);
  if (engine::TextGraphic* text = nextDayTimer.Get()) text->text = std::string(_nextDayTimerText) + " " + time;
}

void SpinPopup::Hide() { StartRoutine(HideLater()); }

engine::Routine SpinPopup::HideLater() {
  co_await engine::WaitForSeconds(kCloseDelay);
  CloseHandler();
}

void SpinPopup::CloseHandler() {
  gameObject()->SetActive(false);
  // The qualified call goes to the base class; the popup's own Hide() would start another delay
  // and come back here.
  Popup::Hide(false);
}

void SpinPopup::Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

void SpinPopup::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  // An unset reference is skipped, so a scene may leave a widget out.
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace Vellum
