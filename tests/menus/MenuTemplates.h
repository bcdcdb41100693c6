// Small list templates built in code, as the game's layout builds its own: a category row, a
// level tile with its preview and current-level pulse, and a pack item with its rows' container.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/UI/UIAnimation.h"
#include "menus/MenusFixture.h"
#include "menus/UI/CategoryItemUI.h"
#include "menus/UI/LevelItemUI.h"
#include "menus/UI/LevelPreviewText.h"
#include "menus/UI/PackItemUI.h"

namespace menus_test {

using engine::TextGraphic;
using Vellum::CategoryItemUI;
using Vellum::LevelItemUI;
using Vellum::LevelPreviewText;
using Vellum::PackItemUI;

// Gives back the text component, not its object, so a caller can store it straight in a text
// field; the object hangs under parent.
inline TextGraphic* AddText(GameObject* parent, const std::string& name) {
  return engine::CreateUIObject(name, parent)->AddComponent<TextGraphic>();
}
// Callers that need the whole object rather than its picture take gameObject() from the result, as
// the icons and indicators below do.
inline engine::Image* AddImage(GameObject* parent, const std::string& name) {
  return engine::CreateUIObject(name, parent)->AddComponent<engine::Image>();
}

// The root carries the button and the row component; texts, icons and the stripe are its direct
// children, and each is wired to its field by hand.
inline GameObject* CategoryTemplate(GameObject* parent) {
  GameObject* o = engine::CreateUIObject("categoryItem", parent);
  engine::Button* button = ButtonBox(o);
  auto* row = o->AddComponent<CategoryItemUI>();
  // ButtonBox has just set targetGraphic to the Image it added to this same object, so the cast
  // finds that Image; with another kind of graphic there it would give null.
  row->backgroundImage = dynamic_cast<engine::Image*>(button->targetGraphic.Get());
  row->categoryNameText = AddText(o, "categoryNameText");
  row->numberOfLevelsText = AddText(o, "numberOfLevelsText");
  row->playIcon = AddImage(o, "playIcon")->gameObject();
  row->lockedIcon = AddImage(o, "lockedIcon")->gameObject();
  row->completedIcon = AddImage(o, "completedIcon")->gameObject();
  row->coloredGraphics.emplace_back(AddImage(o, "stripe"));
  // Switched off last, once every field is wired; whoever uses the template must switch its own
  // object on.
  o->SetActive(false);
  return o;
}

// A tile whose preview sits 10 units above its centre, radius 60 at size 40, and a pulse that
// plays on the current level's tile.
inline GameObject* LevelTemplate(GameObject* parent) {
  GameObject* o = engine::CreateUIObject("levelItem", parent);
  Rt(o)->SetSizeDelta({200, 200});
  ButtonBox(o);
  auto* tile = o->AddComponent<LevelItemUI>();
  tile->displayNameText = AddText(o, "displayNameText");
  tile->lockedIndicator = AddImage(o, "lockedIndicator")->gameObject();
  tile->completedIndicator = AddImage(o, "completedIndicator")->gameObject();
  GameObject* previewObject = engine::CreateUIObject("levelPreview", o);
  // The offset is also 4 to the side; as x and y differ, mixing them up changes the result.
  Rt(previewObject)->SetAnchoredPosition({4, 10});
  auto* preview = previewObject->AddComponent<LevelPreviewText>();
  preview->radius = 60;
  preview->fontSize = 40;
  tile->levelPreview = preview;
  tile->coloredGraphics.emplace_back(AddImage(o, "ring"));
  // Must equal the id given to the pulse below, as the two are tied together by this text alone.
  tile->currentLevelAnimationId = "current";
  tile->letterPreviewSettings = {{6, 48, 30, -6}, {3, 30, 52, 14}};
  auto* pulse = o->AddComponent<Vellum::UIAnimation>();
  pulse->id = "current";
  pulse->type = Vellum::UIAnimation::Type::ScaleX;
  pulse->loopType = Vellum::UIAnimation::LoopType::Reverse;
  pulse->fromValue = 1;
  // Only the x scale changes: at 1.1 the tile's width of 200 shows as 220, while its height stays
  // 200.
  pulse->toValue = 1.1f;
  pulse->duration = 0.5f;
  o->SetActive(false);
  return o;
}

// Unlike the row and the tile, the root gets no button or image of its own.
inline GameObject* PackTemplate(GameObject* parent) {
  GameObject* o = engine::CreateUIObject("packItem", parent);
  auto* item = o->AddComponent<PackItemUI>();
  item->displayNameText = AddText(o, "displayNameText");
  // Starts with no children; the template holds no rows itself.
  item->categoryListContainer = engine::CreateUIObject("categories", o)->transform();
  item->coloredGraphics.emplace_back(AddImage(o, "header"));
  o->SetActive(false);
  return o;
}

}  // namespace menus_test
