// Tile placement, scrambling, the drag across the tiles and the word it makes.
#include "game/Wheel/LetterWheel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "framework/Sound/SoundManager.h"
#include "game/Data/ActiveLevel.h"
#include "game/UI/UIAnimation.h"
#include "game/Utilities/ObjectPool.h"
#include "game/Utilities/Vector2Extension.h"
#include "game/Wheel/LetterUI.h"
#include "game/Wheel/UILine.h"

namespace Vellum {
namespace {

engine::Vector2 Normalise(engine::Vector2 v) {
  float length = v.Length();
  return length > 0.00001f ? v / length : engine::Vector2{};
}

engine::RectTransform* RectOf(const LetterUI* letterUI) { return letterUI ? letterUI->RectT() : nullptr; }

void ShowIndicator(LetterUI* letterUI, bool show) {
  if (engine::Image* indicator = letterUI->selectedIndicator.Get()) indicator->gameObject()->SetActive(show);
}

void SetLetterColor(LetterUI* letterUI, const engine::Color& color) {
  if (engine::TextGraphic* text = letterUI->letterText.Get()) text->SetColor(color);
}

}  // namespace

LetterWheel::~LetterWheel() = default;

void LetterWheel::Initialize() {
  // A second pool would strand the first one's tiles on the wheel.
  if (run_.letterUIPool) return;
  engine::Transform* container = ObjectPool::CreatePoolContainer(transform(), "pool_container");
  run_.letterUIPool =
      std::make_unique<ObjectPool>(letterUIPrefab ? letterUIPrefab->gameObject() : nullptr, 3, container);
  run_.letterUIs.clear();
  run_.selectedLetterUIs.clear();
  // Canvases here always draw as screen overlays, so screen points need no camera to convert.
}

void LetterWheel::Setup(const ActiveLevel& level) {
  if (!run_.letterUIPool) Initialize();
  const std::string letters = level.levelData ? level.levelData->Letters() : std::string();
  const engine::Color packColor = level.packInfo ? level.packInfo->color : engine::Color::White();

  // A new level may start while a finger is down or a scramble runs (a popup's button, a replay):
  // finish both first, so no tween keeps moving a recycled tile and no old selection survives.
  FinishScramble();
  ClearSelectedLetters();
  run_.state = State::Idle;

  Reset();
  if (UILine* line = uiLine.Get()) line->SetColor(packColor);

  const int count = static_cast<int>(engine::Text::CodePointLength(letters));
  float letterScale = 1;
  if (const ScaleInfo* info = GetScaleInfo(count)) {
    letterScale = info->letterScale;
    RectT()->SetSizeDelta({info->rectTransformSize, info->rectTransformSize});
  }

  std::vector<std::string> characters;
  for (char32_t c : engine::Text::CodePoints(letters)) characters.push_back(engine::Text::FromCodePoint(c));
  CreateLetters(characters, packColor, letterScale);

  // Placed directly rather than through the gated scramble: the gates were cleared above anyway,
  // and a level must never start with its tiles where the last level's copies happened to be.
  std::vector<engine::Vector2> positions = PickRandomPositionsForLetters();
  for (size_t i = 0; i < run_.letterUIs.size(); ++i) {
    if (engine::RectTransform* rt = RectOf(run_.letterUIs[i].Get())) rt->SetAnchoredPosition(positions[i]);
  }
}

void LetterWheel::Reset() {
  for (const auto& ref : run_.letterUIs) {
    if (LetterUI* letterUI = ref.Get()) UIAnimation::DestroyAllAnimations(letterUI->gameObject());
  }
  if (run_.letterUIPool) run_.letterUIPool->ReturnAllObjectsToPool();
  run_.letterUIs.clear();
  run_.selectedLetterUIs.clear();
}

const LetterWheel::ScaleInfo* LetterWheel::GetScaleInfo(int letterCount) const {
  for (const ScaleInfo& info : scaleInfos) {
    if (info.letterCount == letterCount) return &info;
  }
  return scaleInfos.empty() ? nullptr : &scaleInfos.back();
}

void LetterWheel::CreateLetters(const std::vector<std::string>& letters, const engine::Color& packColor,
                                float letterScale) {
  for (const std::string& letter : letters) {
    LetterUI* letterUI = run_.letterUIPool->GetObject<LetterUI>(transform());
    if (!letterUI) continue;
    // A pooled copy keeps what its last use left on it; a tween among that would move it.
    UIAnimation::DestroyAllAnimations(letterUI->gameObject());
    if (engine::TextGraphic* text = letterUI->letterText.Get()) text->text = letter;
    SetLetterColor(letterUI, normalTextColor);
    if (engine::Image* indicator = letterUI->selectedIndicator.Get()) indicator->SetColor(packColor);
    ShowIndicator(letterUI, false);
    letterUI->RectT()->SetLocalScale({letterScale, letterScale});
    run_.letterUIs.emplace_back(letterUI);
  }
}

std::vector<engine::Vector2> LetterWheel::GetLetterPositions(int n) const {
  std::vector<engine::Vector2> positions;
  if (n <= 0) return positions;
  engine::Rect rect = RectT()->rect();
  float radius = 0.5f * std::min(rect.width, rect.height);
  float step = 360.0f / static_cast<float>(n);
  positions.reserve(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    engine::Vector2 direction = Normalise(Vector2Extension::Rotate({0, 1}, step * static_cast<float>(k)));
    positions.push_back(direction * radius);
  }
  return positions;
}

std::vector<engine::Vector2> LetterWheel::PickRandomPositionsForLetters() const {
  const int count = static_cast<int>(run_.letterUIs.size());
  std::vector<engine::Vector2> positions = GetLetterPositions(count);
  if (count < 2) return positions;
  for (int n = 0; n < 10 * count; ++n) {
    int i = engine::Random::Range(0, count);
    int j = engine::Random::Range(0, count);
    std::swap(positions[static_cast<size_t>(i)], positions[static_cast<size_t>(j)]);
  }
  // The first tile always moves, so a scramble can never look like it did nothing.
  const engine::RectTransform* first = RectOf(run_.letterUIs[0].Get());
  if (first && engine::Vector2::Distance(first->anchoredPosition(), positions[0]) < 1.0f) {
    int m = engine::Random::Range(1, count);
    std::swap(positions[0], positions[static_cast<size_t>(m)]);
  }
  return positions;
}

void LetterWheel::Scramble() { Scramble(true); }

void LetterWheel::Scramble(bool animate) {
  // Never while a finger is down (a tile would jump from under it) or while tiles are moving.
  if (run_.state == State::Selecting || run_.isAnimatingLetters) return;
  std::vector<engine::Vector2> positions = PickRandomPositionsForLetters();
  if (!animate) {
    for (size_t i = 0; i < run_.letterUIs.size(); ++i) {
      if (engine::RectTransform* rt = RectOf(run_.letterUIs[i].Get())) rt->SetAnchoredPosition(positions[i]);
    }
    return;
  }
  // An inactive wheel can run no animation, and shows nothing to shuffle.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  run_.scrambleRoutine = StartRoutine(AnimateLettersToPositions(std::move(positions)));
}

engine::Routine LetterWheel::AnimateLettersToPositions(std::vector<engine::Vector2> positions) {
  run_.isAnimatingLetters = true;
  run_.scrambleTargets = positions;
  for (size_t i = 0; i < run_.letterUIs.size() && i < positions.size(); ++i) {
    engine::RectTransform* rt = RectOf(run_.letterUIs[i].Get());
    if (!rt) continue;
    UIAnimation* x = UIAnimation::PositionX(rt, positions[i].x, ScrambleDuration);
    x->style = UIAnimation::Style::EaseOut;
    x->Play();
    UIAnimation* y = UIAnimation::PositionY(rt, positions[i].y, ScrambleDuration);
    y->style = UIAnimation::Style::EaseOut;
    y->Play();
  }
  co_await engine::WaitForSeconds(ScrambleDuration);
  run_.isAnimatingLetters = false;
  run_.scrambleTargets.clear();
}

void LetterWheel::FinishScramble() {
  if (run_.scrambleRoutine.Running()) StopRoutine(run_.scrambleRoutine);
  if (!run_.isAnimatingLetters) return;
  for (size_t i = 0; i < run_.letterUIs.size(); ++i) {
    LetterUI* letterUI = run_.letterUIs[i].Get();
    if (!letterUI) continue;
    UIAnimation::DestroyAllAnimations(letterUI->gameObject());
    if (i < run_.scrambleTargets.size()) letterUI->RectT()->SetAnchoredPosition(run_.scrambleTargets[i]);
  }
  run_.scrambleTargets.clear();
  run_.isAnimatingLetters = false;
}

void LetterWheel::OnDisable() {
  // Deactivation stops the scramble's routine before it could clear its flag, and the press's up
  // never reaches an inactive wheel: settle both, or the wheel would refuse every later scramble.
  FinishScramble();
  if (run_.state == State::Selecting) {
    ClearSelectedLetters();
    run_.state = State::Idle;
  }
}

void LetterWheel::OnPointerDown(engine::PointerEventData& eventData) {
  run_.state = State::Selecting;
  UpdateDrag(eventData.position);
}

void LetterWheel::OnDrag(engine::PointerEventData& eventData) {
  // A drag whose press this wheel did not take, or whose press a level start has ended, selects
  // nothing: no up would come to clear it.
  if (run_.state != State::Selecting) return;
  UpdateDrag(eventData.position);
}

void LetterWheel::OnPointerUp(engine::PointerEventData&) {
  run_.state = State::Idle;
  std::string word = GetSelectedWord();
  if (!word.empty() && !OnWordSelected.Empty()) OnWordSelected.Invoke(word);
  ClearSelectedLetters();
}

void LetterWheel::UpdateDrag(engine::Vector2 screenPosition) {
  if (run_.isAnimatingLetters) return;
  engine::Vector2 local;
  if (!engine::ScreenPointToLocalPointInRectangle(RectT(), screenPosition, &local)) return;
  UpdateSelectedLetters(local);
  if (lineFollowsFinger) UpdateLine(local);
}

void LetterWheel::UpdateSelectedLetters(engine::Vector2 localPosition) {
  // A snapshot: a listener could set the wheel up again while we go.
  std::vector<engine::Ref<LetterUI>> tiles = run_.letterUIs;
  for (const auto& ref : tiles) {
    LetterUI* letterUI = ref.Get();
    if (!letterUI) continue;
    const std::vector<engine::Ref<LetterUI>>& selected = run_.selectedLetterUIs;
    if (std::find(selected.begin(), selected.end(), ref) != selected.end()) continue;
    if (engine::Vector2::Distance(localPosition, letterUI->RectT()->anchoredPosition()) <= selectThreshold) {
      AddSelectedLetter(letterUI);
    }
  }
}

void LetterWheel::AddSelectedLetter(LetterUI* letterUI) {
  run_.selectedLetterUIs.emplace_back(letterUI);
  SetLetterColor(letterUI, selectedTextColor);
  ShowIndicator(letterUI, true);
  UpdateLine(std::nullopt);
  if (!OnSelectedLettersUpdated.Empty()) OnSelectedLettersUpdated.Invoke(GetSelectedWord());
  if (Tamsk::SoundManager* sounds = Tamsk::SoundManager::Instance()) sounds->Play("letter-selected");
}

void LetterWheel::UpdateLine(std::optional<engine::Vector2> fingerPosition) {
  std::vector<engine::Vector2> points = GetSelectedLetterUIPositions();
  if (fingerPosition && !points.empty() &&
      engine::Vector2::Distance(*fingerPosition, points.back()) > selectThreshold) {
    points.push_back(*fingerPosition);
  }
  if (UILine* line = uiLine.Get()) line->SetPoints(points);
}

std::vector<engine::Vector2> LetterWheel::GetSelectedLetterUIPositions() const {
  std::vector<engine::Vector2> positions;
  positions.reserve(run_.selectedLetterUIs.size());
  for (const auto& ref : run_.selectedLetterUIs) {
    if (const LetterUI* letterUI = ref.Get()) positions.push_back(letterUI->RectT()->localPosition());
  }
  return positions;
}

std::string LetterWheel::GetSelectedWord() const {
  std::string word;
  for (const auto& ref : run_.selectedLetterUIs) {
    const LetterUI* letterUI = ref.Get();
    if (letterUI && letterUI->letterText) word += letterUI->letterText->text;
  }
  return word;
}

void LetterWheel::ClearSelectedLetters() {
  for (const auto& ref : run_.selectedLetterUIs) {
    if (LetterUI* letterUI = ref.Get()) {
      SetLetterColor(letterUI, normalTextColor);
      ShowIndicator(letterUI, false);
    }
  }
  run_.selectedLetterUIs.clear();
  UpdateLine(std::nullopt);
}

}  // namespace Vellum
