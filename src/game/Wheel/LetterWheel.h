// The letter wheel: the level's letters as tiles on a circle. One finger drags across them to
// select letters, the selection line follows, and lifting the finger reports the word.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/input/PointerHandlers.h"
#include "game/Utilities/ObjectPool.h"
#include "game/Utilities/UIMonoBehaviour.h"

namespace Vellum {

class LetterUI;
class UILine;
struct ActiveLevel;

class LetterWheel : public UIMonoBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
  ENGINE_COMPONENT(LetterWheel)

 public:
  // Wheel size and tile scale for levels with letterCount letters.
  struct ScaleInfo {
    int letterCount = 0;
    float letterScale = 1;
    float rectTransformSize = 0;
  };
  enum class State { Idle = 0, Selecting = 1 };

  static constexpr float ScrambleDuration = 0.35f;

  LetterWheel() = default;
  ~LetterWheel() override;

  // Scene values.
  engine::Ref<UILine> uiLine;
  engine::Ref<LetterUI> letterUIPrefab;
  // Hit radius around a tile's centre, in the wheel's units; also how far the finger must be from
  // the last selected tile before the line reaches out to it.
  float selectThreshold = 0;
  bool lineFollowsFinger = false;
  engine::Color normalTextColor = engine::Color::Black();
  engine::Color selectedTextColor = engine::Color::White();
  std::vector<ScaleInfo> scaleInfos;

  // The selected letters, once per lift that touched at least one tile.
  engine::Event<const std::string&> OnWordSelected;
  // The letters selected so far, each time a tile joins the selection.
  engine::Event<const std::string&> OnSelectedLettersUpdated;

  // Once, before any other call: makes the tile pool.
  void Initialize();
  // Builds the tiles for the level's letters and places them on the circle. A level start ends
  // whatever the wheel was doing: a scramble in flight, a selection, a press.
  void Setup(const ActiveLevel& level);
  // Shuffles the tiles to new places with a short animation (the scramble button).
  void Scramble();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  State state() const { return run_.state; }
  bool IsAnimatingLetters() const { return run_.isAnimatingLetters; }
  const std::vector<engine::Ref<LetterUI>>& LetterUIs() const { return run_.letterUIs; }
  const std::vector<engine::Ref<LetterUI>>& SelectedLetterUIs() const { return run_.selectedLetterUIs; }
  std::string GetSelectedWord() const;
  // n equal steps round the circle of the wheel's rect, from the top, counter-clockwise.
  std::vector<engine::Vector2> GetLetterPositions(int n) const;

 protected:
  void OnDisable() override;

 private:
  void Scramble(bool animate);
  void Reset();
  const ScaleInfo* GetScaleInfo(int letterCount) const;
  void CreateLetters(const std::vector<std::string>& letters, const engine::Color& packColor, float letterScale);
  std::vector<engine::Vector2> PickRandomPositionsForLetters() const;
  engine::Routine AnimateLettersToPositions(std::vector<engine::Vector2> positions);
  // Ends a scramble in flight with every tile at its new place.
  void FinishScramble();
  void UpdateDrag(engine::Vector2 screenPosition);
  void UpdateSelectedLetters(engine::Vector2 localPosition);
  void AddSelectedLetter(LetterUI* letterUI);
  void UpdateLine(std::optional<engine::Vector2> fingerPosition);
  std::vector<engine::Vector2> GetSelectedLetterUIPositions() const;
  void ClearSelectedLetters();

  struct RunState {
    std::unique_ptr<ObjectPool> letterUIPool;
    std::vector<engine::Ref<LetterUI>> letterUIs;
    std::vector<engine::Ref<LetterUI>> selectedLetterUIs;
    State state = State::Idle;
    bool isAnimatingLetters = false;
    engine::RoutineHandle scrambleRoutine;
    std::vector<engine::Vector2> scrambleTargets;
  };
  // Tiles, pool and selection belong to the instance.
  engine::Transient<RunState> run_;
};

}  // namespace Vellum
