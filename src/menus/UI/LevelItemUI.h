// One tile of a category's level grid: its number, the level's letters on a small circle, a lock
// while it cannot be played, a mark once completed, and a tween that plays on the tile of the
// level to play next.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Data/LevelData.h"
#include "menus/UI/ClickableListItem.h"
#include "menus/UI/LevelPreviewText.h"

namespace Vellum {

class LevelItemUI : public ClickableListItem {
  ENGINE_COMPONENT(LevelItemUI)

 public:
  // The preview's layout for levels of one letter count.
  struct LevelPreviewSetting {
    int letterCount = 0;
    float radius = 0;
    int fontSize = 0;
    float yPos = 0;
  };

  LevelItemUI() = default;

  engine::Ref<engine::TextGraphic> displayNameText;
  engine::Ref<engine::GameObject> lockedIndicator;
  // Shown on a level already completed, so the grid tells done from still to play (optional).
  engine::Ref<engine::GameObject> completedIndicator;
  engine::Ref<LevelPreviewText> levelPreview;
  // Id of the tile's own tweens that play while it is the level to play next; empty: none.
  std::string currentLevelAnimationId;
  std::vector<LevelPreviewSetting> letterPreviewSettings;
  // Tinted with the colour Setup is given.
  std::vector<engine::Ref<engine::Graphic>> coloredGraphics;

  void Setup(const LevelData& levelData, engine::Color packColor);

  // The preview's layout as the template has it, taken on the first Setup.
  bool Initialized() const { return run.initialized; }
  float DefaultRadius() const { return run.defaultRadius; }
  int DefaultFontSize() const { return run.defaultFontSize; }
  float DefaultYPos() const { return run.defaultYPos; }

 private:
  // Each copy takes the defaults from its own preview.
  struct RunState {
    bool initialized = false;
    float defaultRadius = 0;
    int defaultFontSize = 0;
    float defaultYPos = 0;
  };
  engine::Transient<RunState> run;
};

}  // namespace Vellum
