/*
 * Builds draw lists by hand and reads back their passes, commands, vertices and indices, so
 * nothing is drawn and no graphics context is needed. Added meshes go into the current pass and
 * join the previous command when their state matches. Masks, pass changes and differing states
 * start new commands. Later tests check what the list leaves out: meshes off the screen,
 * everything beneath a full opaque cover, and the hidden middle of rectangles, which is marked
 * with HideBeneath() and cut by DropHidden().
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace hemline::render {
namespace {

// One unit square with its left edge at x. Different x values keep neighbouring quads apart
// without changing their state.
Quad UnitQuad(float x) { return {{x, 0}, {x + 1, 1}}; }

TEST(DrawList, ConsecutiveMeshesWithOneStateMergeAndAStateChangeSplits) {
  DrawList list;
  const DrawState plain;
  DrawState textured;
  textured.texture = TextureId{7};
  DrawState additive;
  additive.blend = BlendMode::kAdditive;
  list.AddQuad(plain, UnitQuad(0));
  list.AddQuad(plain, UnitQuad(1));
  list.AddQuad(textured, UnitQuad(2));
  list.AddQuad(additive, UnitQuad(3));
  list.AddQuad(additive, UnitQuad(4));

  // No pass was begun, yet the meshes have one to go into.
  ASSERT_EQ(list.passes().size(), 1u);
  // The five quads group as 2, 1 and 2. Each quad has 6 indices and 4 vertices, which gives 12
  // indices for a pair and 20 vertices in all.
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_EQ(list.commands()[0].index_count, 12u);
  EXPECT_EQ(list.commands()[1].state.texture, TextureId{7});
  EXPECT_EQ(list.commands()[2].index_count, 12u);
  EXPECT_EQ(list.vertices().size(), 20u);
  // Indices are rebased onto the list's vertices.
  EXPECT_EQ(list.indices()[6], 4u);
}

TEST(DrawList, MaterialsSplitBatchesOnlyWhenTheyDiffer) {
  DrawList list;
  Material a;
  Material b;
  a.SetFloat(Shader::kHuePosition, 0.25f);
  // The same property is set by its name here and through a constant above. The two materials must
  // give equal states, or the first two quads would not merge.
  b.SetFloat("_Hue", 0.25f);
  list.AddQuad({.material = a.State()}, UnitQuad(0));
  list.AddQuad({.material = b.State()}, UnitQuad(1));
  // The keyword changes the state taken from here on, so only the third quad starts a new command.
  b.EnableKeyword(Shader::kShineKeyword);
  list.AddQuad({.material = b.State()}, UnitQuad(2));
  ASSERT_EQ(list.commands().size(), 2u);
  EXPECT_TRUE(list.commands()[1].state.material.shine);
}

TEST(DrawList, NestedMasksWriteTestAndUndoTheStencilInOrder) {
  DrawList list;
  list.AddQuad({}, UnitQuad(0));
  list.PushMask({}, UnitQuad(0));
  list.AddQuad({}, UnitQuad(0));
  list.PushMask({}, UnitQuad(0));
  list.AddQuad({}, UnitQuad(0));
  list.PopMask();
  list.AddQuad({}, UnitQuad(0));
  list.PopMask();
  list.AddQuad({}, UnitQuad(0));
  list.PopMask();  // one too many: ignored

  // Each push writes one level deeper, content is tested against the current depth, and each pop
  // erases the level it leaves. After the inner pop the depth is 1 again, so the next quad tests
  // 1, not 2. The draw states are otherwise equal, so the stencil alone keeps these nine commands
  // apart.
  const std::vector<StencilState> expected = {
      {StencilOp::kNone, 0},      {StencilOp::kWriteMask, 1}, {StencilOp::kTest, 1},
      {StencilOp::kWriteMask, 2}, {StencilOp::kTest, 2},      {StencilOp::kEraseMask, 2},
      {StencilOp::kTest, 1},      {StencilOp::kEraseMask, 1}, {StencilOp::kNone, 0}};
  ASSERT_EQ(list.commands().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list.commands()[i].state.stencil, expected[i]) << "command " << i;
  }
  EXPECT_EQ(list.mask_depth(), 0);
  // The undo draws exactly the mask's own triangles again.
  const DrawCommand& write = list.commands()[3];
  // Commands 3 and 5 are the inner mask's write and its erase.
  const DrawCommand& erase = list.commands()[5];
  ASSERT_EQ(write.index_count, erase.index_count);
  for (std::uint32_t i = 0; i < write.index_count; ++i) {
    // The index values themselves are equal, so the erase uses the very same vertices and cannot
    // miss a pixel the write touched.
    EXPECT_EQ(list.indices()[write.first_index + i], list.indices()[erase.first_index + i]);
  }
}

TEST(DrawList, PassesKeepTheirOwnCommandsAndNeverMergeAcross) {
  DrawList list;
  list.BeginWorldPass({0, 0}, glm::vec4(0, 0, 0, 1));
  list.AddQuad({}, UnitQuad(0));
  list.BeginCanvasPass();
  list.AddQuad({}, UnitQuad(0));
  ASSERT_EQ(list.passes().size(), 2u);
  EXPECT_EQ(list.passes()[0].command_count, 1u);
  // Both quads have the same state, but the new pass starts its own command at index 1 instead of
  // extending command 0.
  EXPECT_EQ(list.passes()[1].first_command, 1u);
  EXPECT_TRUE(list.passes()[0].clear_colour.has_value());

  // The world camera is two units tall; the canvas is the logical screen.
  const glm::vec4 top = list.passes()[0].projection * glm::vec4(0, 1, 0, 1);
  // A height of 1 above the camera maps to the top of clip space, so the view reaches one unit up
  // and one down.
  EXPECT_FLOAT_EQ(top.y, 1.0f);
  const glm::vec4 corner = list.passes()[1].projection * glm::vec4(1080, 1920, 0, 1);
  EXPECT_FLOAT_EQ(corner.x, 1.0f);
  EXPECT_FLOAT_EQ(corner.y, 1.0f);
}

TEST(DrawList, LeavesOutMeshesWhollyOffScreenButKeepsOnesThatOverlapIt) {
  DrawList list;
  list.AddQuad({}, {{-50, 100}, {-1, 200}});     // left of the screen
  list.AddQuad({}, {{100, 1921}, {200, 2500}});  // above it
  list.AddQuad({}, {{-50, -50}, {10, 10}});      // over the corner
  ASSERT_EQ(list.commands().size(), 1u);
  // The first vertex belongs to the third quad, so the two dropped ones left no vertices behind
  // either.
  EXPECT_EQ(list.vertices()[0].position, glm::vec2(-50, -50));
}

Quad WholeScreen() { return {{0, 0}, {kScreenWidth, kScreenHeight}}; }

TEST(DrawList, AnOpaqueMeshOverTheWholeViewDropsEverythingBeneathIt) {
  DrawList list;
  // This pass and its clear colour are dropped as well, since the cover hides whatever they would
  // show.
  list.BeginWorldPass({0, 0}, glm::vec4(0, 0, 1, 1));
  list.AddQuad({}, UnitQuad(0));
  list.BeginCanvasPass();
  list.AddQuad({.texture = TextureId{3}}, UnitQuad(0));
  list.AddQuad({.texture = TextureId{4}, .opaque = true}, WholeScreen());
  list.AddQuad({}, UnitQuad(1));

  // Only the cover and what came after it are left, in the pass the cover was added to.
  ASSERT_EQ(list.passes().size(), 1u);
  EXPECT_EQ(list.passes()[0].projection, CanvasProjection());
  // The cover and the quad after it have different states and stay apart.
  ASSERT_EQ(list.commands().size(), 2u);
  EXPECT_EQ(list.commands()[0].state.texture, TextureId{4});
  EXPECT_TRUE(list.commands()[0].state.opaque);  // drawn without blending
  EXPECT_EQ(list.vertices().size(), 8u);
  // Index 6 is the first of the second quad. It points at vertex 4, just after the cover's four,
  // which shows that the vertices beneath were removed and the numbering started again.
  EXPECT_EQ(list.indices()[6], 4u);
}

TEST(DrawList, OnlyAnOpaqueUprightRectangleReachingEveryEdgeOutsideMasksCovers) {
  const DrawState opaque{.opaque = true};
  // Returns a function that adds the rectangle later. The corners are captured by value because
  // the parameters are gone by the time it is called.
  const auto quad = [](glm::vec2 min, glm::vec2 max) {
    return [=](DrawList& list, const DrawState& state) { list.AddQuad(state, {min, max}); };
  };
  struct Case {
    const char* what;
    // Handed to add, so that a case can use it for the mesh under test and choose its own state
    // for a mask around it.
    DrawState state;
    std::function<void(DrawList&, const DrawState&)> add;
    bool covers;
  };
  const std::vector<Case> cases = {
      {"the whole screen", opaque, quad({0, 0}, {1080, 1920}), true},
      {"reaching past it", opaque, quad({-40, -10}, {1200, 2000}), true},
      {"not marked opaque", {}, quad({0, 0}, {1080, 1920}), false},
      {"a pixel short of the right edge", opaque, quad({0, 0}, {1079, 1920}), false},
      {"a pixel short of the bottom", opaque, quad({0, 1}, {1080, 1920}), false},
      {"added light",
       {.blend = BlendMode::kAdditive, .opaque = true},
       quad({0, 0}, {1080, 1920}),
       false},
      {"inside a mask", opaque,
       [](DrawList& list, const DrawState& state) {
         list.PushMask({}, {{0, 0}, {1080, 1920}});
         list.AddQuad(state, WholeScreen());
         list.PopMask();
       },
       false},
      {"turned, its corners beyond the screen", opaque,
       [](DrawList& list, const DrawState& state) {
         // All four screen corners lie inside this diamond, so it does hide the whole view. It
         // still does not count as a cover, because its edges are not upright.
         const std::array<Vertex, 4> diamond{{{{540, -2000}, {0, 1}, {}},
                                              {{3000, 960}, {1, 1}, {}},
                                              {{540, 4000}, {1, 0}, {}},
                                              {{-2000, 960}, {0, 0}, {}}}};
         const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
         list.AddMesh(state, diamond, indices);
       },
       false},
      {"two halves", opaque,
       [](DrawList& list, const DrawState& state) {
         // Together the halves fill the screen, meeting at x 540, but neither rectangle reaches
         // every edge alone, and a cover has to be a single rectangle.
         const std::array<Vertex, 8> halves{{{{0, 0}, {}, {}},
                                             {{540, 0}, {}, {}},
                                             {{540, 1920}, {}, {}},
                                             {{0, 1920}, {}, {}},
                                             {{540, 0}, {}, {}},
                                             {{1080, 0}, {}, {}},
                                             {{1080, 1920}, {}, {}},
                                             {{540, 1920}, {}, {}}}};
         const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
         list.AddMesh(state, halves, indices);
       },
       false},
  };
  for (const Case& c : cases) {
    DrawList list;
    // A marker at the bottom of the list: its texture is still in the first command exactly when
    // nothing beneath was dropped.
    list.AddQuad({.texture = TextureId{9}}, UnitQuad(0));
    c.add(list, c.state);
    const bool kept_beneath = list.commands()[0].state.texture == TextureId{9};
    EXPECT_EQ(kept_beneath, !c.covers) << c.what;
  }
}

TEST(DrawList, SmallOpaqueMeshesMergeWithTheirNeighboursAndLargeOnesDrawUnblended) {
  DrawList list;
  list.AddQuad({}, UnitQuad(0));
  list.AddQuad({.opaque = true}, UnitQuad(1));  // a few pixels: blended with the rest
  list.AddQuad({.opaque = true}, {{0, 0}, {1080, 400}});
  list.AddQuad({}, UnitQuad(2));
  // The first two quads merge into 12 indices, the large one stands alone, and the last cannot
  // join it because the opaque flag differs.
  ASSERT_EQ(list.commands().size(), 3u);
  // The flag passed with the small quad is cleared, as keeping it would split the batch for the
  // sake of a few pixels.
  EXPECT_FALSE(list.commands()[0].state.opaque);
  EXPECT_EQ(list.commands()[0].index_count, 12u);
  EXPECT_TRUE(list.commands()[1].state.opaque);
  EXPECT_FALSE(list.commands()[2].state.opaque);
  // A mask never draws colour: it is never taken for opaque.
  list.PushMask({.opaque = true}, WholeScreen());
  EXPECT_FALSE(list.commands().back().state.opaque);
}

// The area the list's commands draw, in pass units, counting each triangle.
float DrawnArea(const DrawList& list) {
  float area = 0;
  for (const DrawCommand& command : list.commands()) {
    // Three indices make a triangle, so i steps from one triangle to the next within the command.
    for (std::uint32_t i = 0; i < command.index_count; i += 3) {
      const auto at = [&](std::uint32_t k) {
        return list.vertices()[list.indices()[command.first_index + i + k]].position;
      };
      const glm::vec2 a = at(0), b = at(1), c = at(2);
      // Half the cross product of two edges is the triangle's area. The absolute value makes
      // winding irrelevant, and areas that overlap are counted once for each triangle.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
  }
  return area;
}

TEST(DrawList, RectanglesBeneathALaterOpaqueOneAreCutAroundIt) {
  DrawList list;
  // A textured rectangle, then an opaque one over its middle.
  list.AddQuad({.texture = TextureId{2}}, {{0, 0}, {400, 400}, {0, 1}, {1, 0}});
  // Applies to what is already in the list, so it has to come before the opaque quad itself. The
  // cutting is left to DropHidden().
  list.HideBeneath({100, 100}, {300, 300});
  list.AddQuad({.opaque = true}, {{100, 100}, {300, 300}});
  list.DropHidden();
  // The hidden middle is gone, to a hundredth of a pixel; the rest stays.
  EXPECT_NEAR(DrawnArea(list), 400 * 400, 10);
  // Every piece keeps the texture where the whole had it: u along x, v along y.
  const DrawCommand& under = list.commands()[0];
  for (std::uint32_t i = 0; i < under.index_count; ++i) {
    const Vertex& v = list.vertices()[list.indices()[under.first_index + i]];
    // New corners need interpolated coordinates: a vertex at (100, 100) must get (0.25, 0.75), or
    // the texture would shift where the rectangle was cut.
    EXPECT_NEAR(v.uv.x, v.position.x / 400, 1e-6f);
    EXPECT_NEAR(v.uv.y, 1 - v.position.y / 400, 1e-6f);
    // Corners may lie on the hole's edge or up to 0.01 inside it. This looks at vertices alone; a
    // triangle spanning the hole would show up in the area above.
    const bool inside = v.position.x > 100.01f && v.position.x < 299.99f &&
                        v.position.y > 100.01f && v.position.y < 299.99f;
    EXPECT_FALSE(inside);
  }
}

TEST(DrawList, WhatAnOpaqueRectangleCannotHideStaysWhole) {
  struct Case {
    const char* what;
    std::function<void(DrawList&)> add_beneath;
    // Set by the last case only; the others leave the hider unmasked.
    bool hider_inside_mask = false;
  };
  const Quad big{{0, 0}, {400, 400}};
  const std::vector<Case> cases = {
      {"a shade running across it",
       [&](DrawList& list) {
         // A plain rectangle except that one corner has its own colour, so the colour varies
         // across it.
         std::array<Vertex, 4> shaded{{{{0, 0}, {0, 1}, {}},
                                       {{0, 400}, {0, 0}, {}},
                                       {{400, 400}, {1, 0}, Rgba8{0, 0, 0, 255}},
                                       {{400, 0}, {1, 1}, {}}}};
         const std::uint32_t indices[] = {0, 1, 2, 2, 3, 0};
         list.AddMesh({}, shaded, indices);
       }},
      {"a mask, which draws no colour",
       [&](DrawList& list) {
         list.PushMask({}, big);
         list.PopMask();
       }},
      {"a triangle",
       [&](DrawList& list) {
         // Half of the big square, with its right angle at the origin. It partly overlaps the
         // hider but is not a rectangle.
         const std::array<Vertex, 3> corner{
             {{{0, 0}, {}, {}}, {{400, 0}, {}, {}}, {{0, 400}, {}, {}}}};
         const std::uint32_t indices[] = {0, 1, 2};
         list.AddMesh({}, corner, indices);
       }},
      {"a rectangle when the hider is inside a mask",
       [&](DrawList& list) { list.AddQuad({}, big); }, true},
  };
  for (const Case& c : cases) {
    DrawList list;
    c.add_beneath(list);
    // A copy, since the list's own indices change as more is added and when hidden parts are
    // dropped.
    const std::vector<std::uint32_t> before(list.indices().begin(), list.indices().end());
    // Pushed after the mesh beneath was added, so that mesh is outside the mask and the hider
    // inside. The hider then shows only where the mask lets it, and may not cut what is under it.
    if (c.hider_inside_mask) list.PushMask({}, big);
    list.HideBeneath({100, 100}, {300, 300});
    list.AddQuad({.opaque = true}, {{100, 100}, {300, 300}});
    if (c.hider_inside_mask) list.PopMask();
    list.DropHidden();
    // Compares only the leading indices, which belong to the mesh beneath. The hider's own follow
    // them.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), list.indices().begin())) << c.what;
  }

  // Nor is anything added after it, nor an overlap too small to be worth a cut.
  DrawList list;
  // Overlaps the hider by just 10 by 10, from 290 to 300 each way.
  list.AddQuad({.texture = TextureId{2}}, {{290, 290}, {310, 310}});
  list.HideBeneath({100, 100}, {300, 300});
  list.AddQuad({.opaque = true}, {{100, 100}, {300, 300}});
  list.AddQuad({.texture = TextureId{3}}, big);
  list.DropHidden();
  // All three keep their full area: 400 + 40000 + 160000 = 200400.
  EXPECT_NEAR(DrawnArea(list), 20 * 20 + 200 * 200 + 400 * 400, 1);
}

TEST(DrawList, PremultipliesColours) {
  // Each colour is multiplied by alpha, scaled to 255 and rounded: 1 * 0.5 * 255 = 127.5 gives
  // 128, and 0.5 * 0.5 * 255 = 63.75 gives 64.
  EXPECT_EQ(Premultiplied(1, 0.5f, 0, 0.5f), (Rgba8{128, 64, 0, 128}));
  // Values outside 0 to 1 are clamped, so 2 gives 255 and -1 gives 0 instead of wrapping round in
  // a byte.
  EXPECT_EQ(Premultiplied(2, -1, 1, 1), (Rgba8{255, 0, 255, 255}));
}

}  // namespace
}  // namespace hemline::render
