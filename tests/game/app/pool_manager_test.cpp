/*
 * Checks how a pool lends clones of a template cell and takes them back. Get reuses an inactive
 * cell before cloning another, Collect moves a cell to the inactive side, and Clear does so for
 * the active ones together. Refusals show up as log lines, with a null result where a cell was
 * asked for, so the fixture captures the log from the start.
 */
#include "game/app/assets/pool_manager.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "game/app/game_hub.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/net/log_capture.h"

namespace hemline::game {
namespace {

// Counts and records the calls, then passes them on to ViewBase, whose status the tests also read.
struct CellView : ViewBase {
  int inits = 0;
  std::vector<std::string> opened;
  void Init(ViewDataPtr data) override {
    ++inits;
    ViewBase::Init(data);
  }
  void Open(ViewDataPtr data) override {
    opened.push_back(data ? data->UserDataId : "");
    ViewBase::Open(data);
  }
};

class PoolManagerTest : public engine::testing::EngineTest {
 protected:
  PoolManagerTest() {
    Global::Begin();
    ViewManager::Begin();
    auto& hub = engine::GameObject::CreateRect("Hub");
    Global::HUB = hub.AddComponent<HubStandIn>();
    auto& cell = engine::GameObject::CreateRect("Cell");
    cell.AddComponent<CellView>();
    cell.SetActive(false);
    list = &engine::GameObject::CreateRect("List");
    pool = PoolManager(cell, *list);
  }
  ~PoolManagerTest() override { Global::Begin(); }

  // A hub that does not log in.
  struct HubStandIn : GameHub {
    void OnCreate() override {}
    void OnEnable() override {}
  };
  static ViewDataPtr For(std::string id) {
    auto data = std::make_shared<ViewData>();
    data->UserDataId = std::move(id);
    return data;
  }

  testing::LogCapture log;
  engine::GameObject* list = nullptr;
  PoolManager pool;
};

TEST_F(PoolManagerTest, ReturnedCellsAreHandedOutAgainFirstReturnedFirstTaken) {
  engine::GameObject* a = pool.Get();
  engine::GameObject* b = pool.Get();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->parent(), list);
  pool.Collect(*a);
  pool.Collect(*b);
  EXPECT_EQ(a->parent()->name(), "Inactive");
  EXPECT_FALSE(a->activeInHierarchy());
  // The cell a was collected before b, so it comes out first; a stack would hand out b here.
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Inactive().size(), 1u);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_TRUE(pool.Inactive().empty());
  EXPECT_EQ(pool.Active().size(), 2u);
}

TEST_F(PoolManagerTest, ACellViewIsInitialisedOnceAndOpenedEveryTime) {
  CellView* first = pool.Get<CellView>(For("u1"));
  ASSERT_NE(first, nullptr);
  pool.Collect(*first);
  EXPECT_EQ(first->GetStatu(), ViewStatu::关闭);
  EXPECT_TRUE(log.Contains("CellView界面没有创建"));  // cells are not registered screens
  CellView* again = pool.Get<CellView>(For("u2"));
  // The same component comes back with new data. Whatever differs between uses has to be set in
  // Open, since Init does not run again.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->inits, 1);
  EXPECT_EQ(again->opened, (std::vector<std::string>{"u1", "u2"}));
  EXPECT_TRUE(again->gameObject().activeInHierarchy());
}

TEST_F(PoolManagerTest, ClearReturnsEveryCellAndStrangersAreRefused) {
  PoolManager empty_pool(pool.m_Prefab, *list);
  empty_pool.Clear();
  // This check stands first because it needs a log with nothing in it yet.
  EXPECT_TRUE(log.lines().empty());

  pool.Get();
  pool.Get();
  pool.Clear();
  EXPECT_TRUE(pool.Active().empty());
  EXPECT_EQ(pool.Inactive().size(), 2u);

  auto& stranger = engine::GameObject::CreateRect("Stranger");
  pool.Collect(stranger);
  EXPECT_TRUE(log.Contains("Stranger对象没有创建"));
  // Refusing means leaving the object where it was, not moving it in with the inactive cells.
  EXPECT_EQ(stranger.parent(), nullptr);
}

TEST_F(PoolManagerTest, APoolWithoutTemplateOrParentHandsOutNothing) {
  PoolManager no_template({}, *list);
  EXPECT_EQ(no_template.Get(), nullptr);
  EXPECT_TRUE(log.Contains("空预制体"));
  PoolManager no_parent(pool.m_Prefab, {});
  EXPECT_EQ(no_parent.Get<CellView>(nullptr), nullptr);
  EXPECT_TRUE(log.Contains("没有父节点"));
}

TEST_F(PoolManagerTest, ACellWithoutTheViewIsSaid) {
  auto& plain = engine::GameObject::CreateRect("Plain");
  PoolManager plain_pool(plain, *list);
  EXPECT_EQ(plain_pool.Get<CellView>(nullptr), nullptr);
  // The name ends in (Clone) because the cell is made before its view is looked for.
  EXPECT_TRUE(log.Contains("Plain(Clone)对象没有挂载脚本"));
}

}  // namespace
}  // namespace hemline::game
