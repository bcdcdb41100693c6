// The game screen's two counters: the coin balance pill (with the coin flight that rewards play
// into it) and the round bonus-word badge beside the wheel.
#pragma once

namespace engine {
class GameObject;
class TextGraphic;
}  // namespace engine

namespace Vellum {

// Builds the coin pill under parent (named "coinCounter", 300 x 104 units, anchored at the
// parent's centre; the caller moves it): the gold coin icon `animateTo` and the balance
// `coinsText`. Also makes, once per scene, the root canvas "CoinController" above every other
// canvas, which carries the CoinController, the full-screen `animationContainer` the coins fly in
// and the inactive flying-coin template `coinPrefab`. The other four balance texts belong to
// their screens and are set on the controller by whoever builds them. Returns the pill.
engine::GameObject* BuildCoinCounter(engine::GameObject* parent);

// The pill alone, as BuildCoinCounter lays it out, for a screen or popup that shows the balance
// in a text of its own (one of the coin controller's five): amountText gets its text.
engine::GameObject* BuildCoinPill(engine::GameObject* parent, engine::TextGraphic** amountText);

// Builds the bonus-word badge under parent (named "extraWords", 150 x 150 units, anchored at the
// parent's centre): a round button with a star and the count `extraWordsText` in a bubble.
// Tapping it shakes it. Returns the badge, which carries the ExtraWords component.
engine::GameObject* BuildExtraWordsCounter(engine::GameObject* parent);

}  // namespace Vellum
