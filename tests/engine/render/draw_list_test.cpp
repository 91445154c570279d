#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace hemline::render {
namespace {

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

  ASSERT_EQ(list.passes().size(), 1u);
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
  b.SetFloat("_Hue", 0.25f);
  list.AddQuad({.material = a.State()}, UnitQuad(0));
  list.AddQuad({.material = b.State()}, UnitQuad(1));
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
  const DrawCommand& erase = list.commands()[5];
  ASSERT_EQ(write.index_count, erase.index_count);
  for (std::uint32_t i = 0; i < write.index_count; ++i) {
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
  EXPECT_EQ(list.passes()[1].first_command, 1u);
  EXPECT_TRUE(list.passes()[0].clear_colour.has_value());

  // The world camera is two units tall; the canvas is the logical screen.
  const glm::vec4 top = list.passes()[0].projection * glm::vec4(0, 1, 0, 1);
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
  EXPECT_EQ(list.vertices()[0].position, glm::vec2(-50, -50));
}

TEST(DrawList, PremultipliesColours) {
  EXPECT_EQ(Premultiplied(1, 0.5f, 0, 0.5f), (Rgba8{128, 64, 0, 128}));
  EXPECT_EQ(Premultiplied(2, -1, 1, 1), (Rgba8{255, 0, 255, 255}));
}

}  // namespace
}  // namespace hemline::render
