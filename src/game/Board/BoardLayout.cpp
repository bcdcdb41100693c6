// The two word boards and their cell templates: soft light tiles with a drop shadow, the pack
// colour under found letters, lighter letters for hints and a gold coin on coin cells.
#include "game/Board/BoardLayout.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/widgets/Button.h"
#include "game/Board/WordBoardCell.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Board/WordBoardList.h"
#include "game/UI/UiKit.h"

namespace Vellum {
namespace {

using engine::Color;
using engine::GameObject;

// The tile and its letters.
constexpr Color kTileFace = Color(1.0f, 0.992f, 0.976f, 0.97f);
constexpr Color kTileShadow = Color(0.0f, 0.0f, 0.0f, 0.20f);
constexpr Color kHintLetter = Color(0.56f, 0.60f, 0.66f, 1.0f);
constexpr Color kFoundLetter = Color(1, 1, 1, 1);
// The coin: a darker rim, a bright face, an embossed star and a glint.
constexpr Color kCoinRim = Color(0.91f, 0.58f, 0.05f, 1.0f);
constexpr Color kCoinFace = Color(1.0f, 0.80f, 0.19f, 1.0f);
constexpr Color kCoinStar = Color(0.93f, 0.60f, 0.06f, 1.0f);
constexpr Color kCoinGlint = Color(1, 1, 1, 0.55f);

// A white rounded square with smooth edges, drawn as one stretched quad. Grid cells are scaled to
// their slot, and a nine-sliced shape drawn at a fractional scale shows hairline seams where its
// slices meet in the software renderer; a single quad has none.
std::shared_ptr<engine::Texture> TileTexture() {
  static std::weak_ptr<engine::Texture> cached;
  if (auto texture = cached.lock()) return texture;
  constexpr int kSide = 160;
  constexpr float kRadius = kSide * 0.2f;
  SDL_Surface* surface = engine::Texture::NewSurface(kSide, kSide);
  if (!surface) return nullptr;
  SDL_LockSurface(surface);
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kSide; ++x) {
      // Coverage from the distance to the square shrunk by the radius, half a pixel of ramp.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float dx = std::max({kRadius - px, 0.0f, px - (kSide - kRadius)});
      const float dy = std::max({kRadius - py, 0.0f, py - (kSide - kRadius)});
      const float alpha = std::clamp(kRadius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      row[x] = static_cast<Uint32>(std::lround(alpha * 255)) << 24 | 0xFFFFFFu;  // white, ARGB
    }
  }
  SDL_UnlockSurface(surface);
  auto texture = std::make_shared<engine::Texture>(surface);
  cached = texture;
  return texture;
}

engine::Image* Tile(GameObject* o, Color color, bool taps = false) {
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = TileTexture();
  image->SetColor(color);
  image->raycastTarget = taps;
  return image;
}

// The reveal: letters pop slightly past full size and settle; colours are clamped, so fades
// simply finish early.
engine::AnimationCurve PopCurve() {
  return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.8f}, {0.6f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// One cell of side `side`, switched off: copies are made by the board's pool.
Vellum::WordBoardCell* BuildCellTemplate(GameObject* board, float side) {
  GameObject* root = engine::CreateUIObject("wordBoardCellPrefab", board);
  UiKit::Rt(root)->SetSizeDelta({side, side});
  const float drop = std::round(side * 0.045f);

  Tile(UiKit::Stretched("shadow", root, -1, -drop, -1, drop - 1), kTileShadow);
  // The face takes the taps: a blank cell shows only its tile, and a tap on it still counts.
  Tile(UiKit::Stretched("tile", root), kTileFace, true);
  engine::Image* background = Tile(UiKit::Stretched("letterBackground", root), Color::White());

  auto* letter =
      UiKit::AddText(UiKit::Stretched("letterText", root), "", std::round(side * 0.6f), engine::Color::White());

  const float coinSide = std::round(side * 0.52f);
  GameObject* coin = UiKit::Centred("coinObject", root, 0, 0, coinSide, coinSide);
  UiKit::Shape(coin, kCoinRim, engine::Image::Shape::Circle);
  GameObject* face = UiKit::Centred("coinFace", coin, 0, 0, std::round(coinSide * 0.78f), std::round(coinSide * 0.78f));
  UiKit::Shape(face, kCoinFace, engine::Image::Shape::Circle);
  UiKit::AddText(UiKit::Stretched("coinStar", face), "\xE2\x98\x85", std::round(coinSide * 0.5f), kCoinStar);  // a star
  const float glint = std::round(coinSide * 0.16f);
  UiKit::Shape(UiKit::Centred("coinGlint", face, -coinSide * 0.17f, coinSide * 0.17f, glint, glint), kCoinGlint,
               engine::Image::Shape::Circle);

  auto* cell = root->AddComponent<Vellum::WordBoardCell>();
  cell->letterText = letter;
  cell->letterBackground = background;
  cell->coinObject = coin;
  cell->normalTextColor = kHintLetter;
  cell->foundTextColor = kFoundLetter;
  cell->SetState(Vellum::WordBoardCell::State::Blank);

  auto* button = root->AddComponent<engine::Button>();
  button->transition = engine::Selectable::Transition::None;
  button->onClick.AddPersistent(cell, &Vellum::WordBoardCell::OnClick);

  root->SetActive(false);
  return cell;
}

// A board over the area, inset from its edges, with the reveal both boards share and a cell
// template of the given side.
template <class Board>
Board* AddBoard(const char* name, GameObject* area, float cellSide) {
  GameObject* object = UiKit::Stretched(name, area, 40, 24, 40, 24);
  auto* board = object->AddComponent<Board>();
  board->delayBetweenCells = 0.06f;
  board->animationDuration = 0.45f;
  board->animationCurve = PopCurve();
  board->wordBoardCellPrefab = BuildCellTemplate(object, cellSide);
  return board;
}

}  // namespace

WordBoards BuildWordBoards(GameObject* parent) {
  WordBoards boards;
  boards.area = UiKit::Stretched("wordBoards", parent);

  auto* grid = AddBoard<Vellum::WordBoardGrid>("wordBoardGrid", boards.area, 200);
  grid->maxCellSize = 168;
  grid->cellSpacing = 12;
  boards.wordBoardGrid = grid;

  auto* list = AddBoard<Vellum::WordBoardList>("wordBoardList", boards.area, 128);
  list->spaceBetweenLetters = 8;
  list->spaceBetweenRows = 16;
  list->spaceBetweenColumns = 64;
  boards.wordBoardList = list;
  return boards;
}

}  // namespace Vellum
