// Scene layout of the letter wheel (disc, tile template, selection line, scramble button) and of
// the selected-letters strip, for the game screen. Sizes are in the 1080x1920 reference units.
#pragma once

namespace engine {
class GameObject;
}

namespace Vellum {

// A 600x600 area ("wheelArea") centred on its anchor point in parent, holding the "letterWheel"
// object: the LetterWheel with its "wheelDisc", the "Scramble" button bound to its Scramble in
// the middle, the "uiLine" and the inactive "letterUIPrefab". Returns the area; the caller places
// it and calls Initialize on the wheel (the game controller does).
engine::GameObject* BuildLetterWheel(engine::GameObject* parent);

// The strip ("selectedLetters", 1000x120, centred on its anchor point in parent) with its
// SelectedLetters component: "container" (hidden until the first selection), the pill
// "backgroundImage" that hugs the letters and the "selectedLettersText". Returns the strip.
engine::GameObject* BuildSelectedLetters(engine::GameObject* parent);

}  // namespace Vellum
