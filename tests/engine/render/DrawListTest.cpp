// Draw lists on their own: which meshes an opaque rect hides, and where two lists differ.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "RecordingRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/ui/graphics/Texture.h"

using engine::Color32;
using engine::DrawList;
using engine::PixelRect;
using engine::RenderVertex;

namespace {

// Builds draw lists out of tagged quads and checks what they keep, without drawing a pixel. List
// turns quads into meshes between Begin and End on a 540 by 960 frame, later quads lying over
// earlier ones. Drawn replays such a list into a recording renderer and reads the tags back, which
// shows the quads that survived and their order. The other tests compare a list with the one shown
// before it, or replay a list within given rects.
std::shared_ptr<engine::Texture> Picture(int w, int h, uint8_t alpha) {
  SDL_Surface* s = engine::Texture::NewSurface(w, h);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 120, 200, alpha));
  return std::make_shared<engine::Texture>(s);
}

// A quad in the vertex helper's order over the whole texture, tagged by its red channel.
struct Quad {
  // Left at its defaults a quad is an untextured, unclipped, opaque fill, so it hides what it
  // covers; a quad that must leave things under it visible needs a lower alpha.
  Quad(float x_, float y_, float w_, float h_, uint8_t tag_ = 1, uint8_t alpha_ = 255,
       const engine::Texture* texture_ = nullptr, std::optional<engine::Rect> clip_ = std::nullopt)
      : x(x_), y(y_), w(w_), h(h_), tag(tag_), alpha(alpha_), texture(texture_), clip(clip_) {}
  float x, y, w, h;
  uint8_t tag, alpha;
  // Borrowed: the picture a test makes has to outlive the quads that point to it.
  const engine::Texture* texture;
  std::optional<engine::Rect> clip;
};
void Add(DrawList& list, const Quad& q) {
  const Color32 c(q.tag, 255, 255, q.alpha);
  const std::vector<RenderVertex> v = {
      {q.x, q.y + q.h, c, 0, 1}, {q.x, q.y, c, 0, 0}, {q.x + q.w, q.y, c, 1, 0}, {q.x + q.w, q.y + q.h, c, 1, 1}};
  const std::vector<int> idx = {0, 1, 2, 2, 3, 0};
  list.Add(v, idx, q.texture, q.clip);
}
DrawList List(const std::vector<Quad>& quads) {
  DrawList list;
  list.Begin(engine::Color::Black(), {540, 960});
  for (const Quad& q : quads) Add(list, q);
  list.End();
  return list;
}
std::vector<int> Drawn(const DrawList& list) {
  rendertest::RecordingRenderer r;
  r.BeginFrame(engine::Color::Black());
  list.Replay(r);
  std::vector<int> tags;
  // All four corners carry the same colour, so the first vertex is enough to identify the quad.
  for (const auto& d : r.draws) tags.push_back(d.vertices[0].color.r);
  return tags;
}

TEST(DrawListTest, WhatALaterOpaqueRectCoversWholeIsNotDrawn) {
  // 254 is one step below opaque, and that already keeps what lies underneath in the list.
  auto opaque = Picture(540, 960, 255), seeThrough = Picture(540, 960, 254);
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    std::vector<int> drawn;
  };
  // In "partly outside it" quad 1 runs from y 900 down past the cover's end at 900, so both are
  // drawn. In "off the frame" quad 1 starts at x 600, beyond the width of 540, and is dropped
  // though nothing covers it.
  const Case cases[] = {
      {"a background under another", {{0, 0, 540, 960, 1, 255, opaque.get()}, {0, 0, 540, 960, 2, 255, opaque.get()}},
       {2}},
      {"what lies under it, not what is over it",
       {{100, 100, 50, 50, 1}, {0, 0, 540, 960, 2, 255, opaque.get()}, {100, 100, 50, 50, 3}},
       {2, 3}},
      {"an opaque fill hides too", {{10, 10, 20, 20, 1}, {0, 0, 100, 100, 2}}, {2}},
      {"partly outside it", {{500, 900, 60, 100, 1}, {0, 0, 540, 900, 2, 255, opaque.get()}}, {1, 2}},
      {"a see-through picture", {{10, 10, 20, 20, 1}, {0, 0, 540, 960, 2, 255, seeThrough.get()}}, {1, 2}},
      {"a fading picture", {{10, 10, 20, 20, 1}, {0, 0, 540, 960, 2, 200, opaque.get()}}, {1, 2}},
      // Clipped, the picture hides only what lies inside its clip.
      {"inside the cover's clip",
       {{10, 10, 20, 20, 1}, {0, 0, 540, 960, 2, 255, opaque.get(), engine::Rect(0, 0, 270, 960)}},
       {2}},
      {"beyond the cover's clip",
       {{300, 10, 20, 20, 1}, {0, 0, 540, 960, 2, 255, opaque.get(), engine::Rect(0, 0, 270, 960)}},
       {1, 2}},
      {"off the frame", {{600, 10, 20, 20, 1}, {0, 0, 20, 20, 2}}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Drawn(List(c.quads)), c.drawn);
  }
}

TEST(DrawListTest, TheRegionThatChangedIsWhereMeshesWereAddedOrRemoved) {
  auto opaque = Picture(540, 960, 255);
  const Quad background{0, 0, 540, 960, 1, 255, opaque.get()};
  std::vector<Quad> row;
  // Half-transparent, so the background under the row stays in the list. The quads are 10 wide and
  // start 12 apart, and the last ends at x 488, inside the frame.
  for (int i = 0; i < 40; ++i) row.push_back({12.0f * i + 10, 500, 10, 10, static_cast<uint8_t>(10 + i), 128});
  auto with = [&](std::vector<Quad> quads, std::vector<Quad> more) {
    // The background goes in first to lie under the row, and the extra quads go last, on top.
    quads.insert(quads.begin(), background);
    quads.insert(quads.end(), more.begin(), more.end());
    return List(quads);
  };
  const DrawList shown = with(row, {});
  struct Case {
    const char* what;
    DrawList next;
    bool whole;
    std::vector<PixelRect> rects;  // the margin of a few pixels for filtered edges included
  };
  std::vector<Quad> moved = row, inserted = row, removed = row, faded = row;
  // The fourth quad covers x 46 to 56 before and 50 to 60 after. The changed rect spans both
  // places plus 3 pixels a side: 43 to 63, hence a width of 20.
  moved[3].x += 4;
  inserted.insert(inserted.begin() + 7, Quad{200, 200, 40, 30, 99, 128});
  removed.erase(removed.begin() + 12);
  for (Quad& q : faded) q.alpha = 100;
  std::vector<Case> cases;
  cases.push_back({"nothing", with(row, {}), false, {}});
  cases.push_back({"one moved", with(moved, {}), false, {{43, 497, 20, 16}}});
  cases.push_back({"one put in among the others", with(inserted, {}), false, {{197, 197, 46, 36}}});
  cases.push_back({"one taken out", with(removed, {}), false, {{151, 497, 16, 16}}});
  // Two separate rects are expected, not one around both. The margin stops at the frame's edge, so
  // the corner quad gives 13 by 13 where the other gives 16 by 16.
  cases.push_back({"two far apart", with(row, {{0, 0, 10, 10, 200, 128}, {500, 900, 10, 10, 201, 128}}), false,
                   {{0, 0, 13, 13}, {497, 897, 16, 16}}});
  cases.push_back({"most of the frame", with(row, {{0, 0, 540, 600, 202, 128}}), true, {}});
  // Fading changes all 40 quads of the row at once, though each stays in place.
  cases.push_back({"more meshes than are compared", with(faded, {}), true, {}});
  DrawList otherBackground;
  otherBackground.Begin(engine::Color::White(), {540, 960});
  otherBackground.End();
  cases.push_back({"another background colour", std::move(otherBackground), true, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList::Region region;
    c.next.ChangedRegion(shown, region);
    EXPECT_EQ(region.whole, c.whole);
    const std::vector<PixelRect> rects(region.rects.rects().begin(), region.rects.rects().end());
    // When the region is whole its rects are expected to be empty, so a caller has to look at
    // whole first.
    EXPECT_EQ(rects, c.rects);
  }
  // A list never shown before is drawn whole.
  DrawList::Region region;
  shown.ChangedRegion(DrawList(), region);
  EXPECT_TRUE(region.whole);
}

TEST(DrawListTest, ARegionIsReplayedClippedToEachOfItsRects) {
  const DrawList list = List({{0, 0, 100, 100, 1}, {300, 300, 50, 50, 2, 128, nullptr, engine::Rect(310.4f, 0, 500, 500)},
                              {700, 0, 20, 20, 3}});
  rendertest::RecordingRenderer r;
  // The second rect meets no mesh and adds no draw. The third quad, at x 700, lies outside both
  // rects, which leaves two draws.
  const PixelRect rects[] = {{50, 50, 300, 300}, {600, 600, 10, 10}};
  list.ReplayRegion(r, rects);
  ASSERT_EQ(r.draws.size(), 2u);
  EXPECT_EQ(r.draws[0].clip, engine::Rect(50, 50, 300, 300));
  EXPECT_EQ(r.draws[1].clip, engine::Rect(310, 50, 40, 300));  // its own clip, in whole pixels, within the rect
}

}  // namespace
