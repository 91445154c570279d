// The daily tasks: the day's draw, progress, claims paid exactly once, and the midnight rollover.

#include "game/menu/every_task_logic.h"

#include <functional>
#include <vector>

#include "game/data/data_fixture.h"

namespace hemline::game::testing {
namespace {

class EveryTaskLogicTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    SetNow(2026, 5, 10);
    EveryTaskLogic::Begin();
    auto table = std::make_unique<EveryTaskConfig>();
    // A day has three tasks and the table has just these three, so the draw takes them all. The
    // last number is the progress that finishes a task: 3, 1 and 30.
    table->task_cache = {{EveryTaskID::游戏连胜, "10703", "10703", 3},
                         {EveryTaskID::评分85分, "10704", "10704", 1},
                         {EveryTaskID::评价30次, "10705", "10705", 30}};
    // The ordinary rewards go to the tasks in table order, so the second task pays 5 diamonds and
    // the other two 100 and 300 cash. The lone 总计 row is left for the chest.
    table->reward_cache = {{1, ItemID::Cash, 100, EveryTaskRewardType::普通},
                           {2, ItemID::Diamond, 5, EveryTaskRewardType::普通},
                           {3, ItemID::Cash, 300, EveryTaskRewardType::普通},
                           {101, ItemID::Diamond, 20, EveryTaskRewardType::总计}};
    Install(std::move(table));
    // Rewards wait in the air until the test lands them, as the top bar's flight does.
    EveryTaskLogic::SetPayer([this](ItemID id, int count, std::function<void()> onCredited) {
      // The closure keeps its own copies, since it runs long after the payer has returned. It
      // credits first and reports afterwards, because the report is what marks the claim as paid.
      in_air_.push_back([id, count, onCredited] {
        Storage::Add_Item<int>(id, count);
        onCredited();
      });
    });
    // The listener is added before the first draw below, so that draw is counted and raised_ is 1
    // when a test begins.
    EventHub::FreshEveryTask.Add([this] { ++raised_; });
    // Storage calls this hook when it resets the day's tasks, which is how the midnight test gets
    // a new draw.
    Storage::ResetEveryTaskHook = [] { EveryTaskLogic::ResetEveryTask(); };
    EveryTaskLogic::ResetEveryTask();
  }
  void TearDown() override {
    // The hook and the logic's state are static and would outlive the fixture, so they are reset
    // before the base class tears down.
    Storage::ResetEveryTaskHook = nullptr;
    EveryTaskLogic::Begin();
    DataTest::TearDown();
  }

  // The queue is emptied before anything lands, so a landing that started another reward would add
  // to a fresh queue and not disturb the loop. The clear is there because a moved-from vector has
  // no guaranteed content.
  void LandAll() {
    auto flights = std::move(in_air_);
    in_air_.clear();
    for (auto& land : flights) land();
  }
  // The reference points into the current day's record, so look the task up again after a relaunch
  // or a new day. A task that was not drawn throws, which fails the test.
  const EveryTask& Task(EveryTaskID id) {
    for (const EveryTask& task : EveryTaskLogic::GetEveryTask()->taskcache)
      if (task.taskid == id) return task;
    throw std::runtime_error("no such task today");
  }
  // A new launch reads the day back from the saves.
  void Relaunch() {
    // Dropping the queue stands for a kill in mid-flight. The new payer credits nothing, so a test
    // that wants a reward after the relaunch sets its own. On the same date the final call brings
    // back the saved day.
    in_air_.clear();
    EveryTaskLogic::Begin();
    EveryTaskLogic::SetPayer([](ItemID, int, std::function<void()>) {});
    EveryTaskLogic::ResetEveryTask();
  }

  std::vector<std::function<void()>> in_air_;
  int raised_ = 0;
};

TEST_F(EveryTaskLogicTest, DrawsThreeTasksWithRewardsAndAChestAndKeepsThemForTheDay) {
  const auto& day = EveryTaskLogic::GetEveryTask();
  ASSERT_TRUE(day);
  ASSERT_EQ(day->taskcache.size(), 3u);
  EXPECT_EQ(day->taskcache[0].taskid, EveryTaskID::游戏连胜);  // table order
  EXPECT_EQ(day->taskcache[0].rewardid, 1);
  EXPECT_EQ(day->totalreward.rewardid, 101);
  EXPECT_EQ(raised_, 1);
  EveryTaskLogic::AddTaskProgress(EveryTaskID::评价30次, 4);
  Relaunch();
  EXPECT_EQ(Task(EveryTaskID::评价30次).taskprogress, 4);
}

TEST_F(EveryTaskLogicTest, ProgressIsClampedAndCountsOnlyWhileUnfinished) {
  struct Step {
    EveryTaskID task;
    int add;
    int progress;
    TaskStatu statu;
  };
  // The rows build on one another: 0 + 2 = 2, then 2 - 5 is held at 0, then 0 + 7 is held at 3,
  // and the finished task ignores the last -3. A progress of -1 means there is nothing to look up.
  const Step steps[] = {
      {EveryTaskID::游戏连胜, 2, 2, TaskStatu::未完成},
      {EveryTaskID::游戏连胜, -5, 0, TaskStatu::未完成},
      {EveryTaskID::游戏连胜, 7, 3, TaskStatu::未领取},   // reaches its condition: clamped
      {EveryTaskID::游戏连胜, -3, 3, TaskStatu::未领取},  // finished: no longer counts
      {EveryTaskID::点赞5次, 1, -1, TaskStatu::未完成},   // not today's: ignored
  };
  for (const Step& step : steps) {
    EveryTaskLogic::AddTaskProgress(step.task, step.add);
    if (step.progress < 0) continue;
    EXPECT_EQ(Task(step.task).taskprogress, step.progress) << step.add;
    EXPECT_EQ(Task(step.task).statu, step.statu) << step.add;
  }
  EXPECT_EQ(Storage::LoadEveryTask()->taskcache[0].taskprogress, 3);
}

TEST_F(EveryTaskLogicTest, ALostContestResetsAStreakThatIsNotFinished) {
  EveryTaskLogic::AddTaskProgress(EveryTaskID::游戏连胜, 2);
  EveryTaskLogic::CleanTask(EveryTaskID::游戏连胜);
  EXPECT_EQ(Task(EveryTaskID::游戏连胜).taskprogress, 0);
  // This task needs just 1, so a single report finishes it and the reset that follows has to leave
  // it alone.
  EveryTaskLogic::AddTaskProgress(EveryTaskID::评分85分, 1);
  EveryTaskLogic::CleanTask(EveryTaskID::评分85分);
  EXPECT_EQ(Task(EveryTaskID::评分85分).taskprogress, 1);
  EXPECT_EQ(Task(EveryTaskID::评分85分).statu, TaskStatu::未领取);
}

TEST_F(EveryTaskLogicTest, AnAdvertFinishesOnlyAnUnfinishedTask) {
  EveryTaskLogic::CompleteTask(EveryTaskID::评价30次);
  EXPECT_EQ(Task(EveryTaskID::评价30次).taskprogress, 30);
  EXPECT_EQ(Task(EveryTaskID::评价30次).statu, TaskStatu::未领取);
  EveryTaskLogic::SetTaskStatu(EveryTaskID::评价30次, TaskStatu::已领取);
  // If this call put a claimed task back to 未领取, its reward could be claimed a second time.
  EveryTaskLogic::CompleteTask(EveryTaskID::评价30次);
  EXPECT_EQ(Task(EveryTaskID::评价30次).statu, TaskStatu::已领取);
}

// A claim is marked in the save that credits it: while the reward flies, nothing is saved and
// the task cannot be claimed again; a game killed then pays the reward after the restart, once.
TEST_F(EveryTaskLogicTest, AClaimIsPaidExactlyOnceAcrossAKill) {
  EveryTaskLogic::CompleteTask(EveryTaskID::评分85分);
  ASSERT_TRUE(EveryTaskLogic::ClaimTask(EveryTaskID::评分85分));
  EXPECT_FALSE(EveryTaskLogic::ClaimTask(EveryTaskID::评分85分));
  EXPECT_TRUE(EveryTaskLogic::IsClaiming(EveryTaskID::评分85分));
  // The save still says unclaimed while the reward flies; index 1 is this task's place in table
  // order.
  EXPECT_EQ(Storage::LoadEveryTask()->taskcache[1].statu, TaskStatu::未领取);
  EXPECT_EQ(Storage::Diamond(), 0);

  Relaunch();  // killed in mid-flight: neither the mark nor the diamonds were saved
  EXPECT_EQ(Task(EveryTaskID::评分85分).statu, TaskStatu::未领取);
  EveryTaskLogic::SetPayer([this](ItemID id, int count, std::function<void()> onCredited) {
    in_air_.push_back([id, count, onCredited] {
      Storage::Add_Item<int>(id, count);
      onCredited();
    });
  });
  // The payer above had to be replaced first, as the one set by Relaunch would never land this
  // claim.
  ASSERT_TRUE(EveryTaskLogic::ClaimTask(EveryTaskID::评分85分));
  LandAll();
  EXPECT_EQ(Storage::Diamond(), 5);
  EXPECT_EQ(Storage::LoadEveryTask()->taskcache[1].statu, TaskStatu::已领取);
  EXPECT_EQ(Storage::LoadEveryTask()->totalrewardprogress, 1);
  EXPECT_FALSE(EveryTaskLogic::ClaimTask(EveryTaskID::评分85分));
  // The second relaunch shows that the refusal comes from the save and not just from memory.
  Relaunch();
  EXPECT_FALSE(EveryTaskLogic::ClaimTask(EveryTaskID::评分85分));
  EXPECT_EQ(Storage::Diamond(), 5);
}

TEST_F(EveryTaskLogicTest, ClaimingTheThirdTaskOpensTheChestWhichPaysOnce) {
  EXPECT_FALSE(EveryTaskLogic::ClaimChest());
  for (EveryTaskID id : {EveryTaskID::游戏连胜, EveryTaskID::评分85分, EveryTaskID::评价30次}) {
    EveryTaskLogic::CompleteTask(id);
    ASSERT_TRUE(EveryTaskLogic::ClaimTask(id));
  }
  // The chest counts rewards that have landed, not claims made, so all three land before it is
  // claimed. Their cash is 100 + 300 = 400.
  LandAll();
  EXPECT_EQ(Storage::Cash(), 400);
  EXPECT_EQ(EveryTaskLogic::GetEveryTask()->totalrewardprogress, 3);
  EXPECT_EQ(EveryTaskLogic::GetEveryTask()->totalrewardstatu, TaskStatu::未领取);
  ASSERT_TRUE(EveryTaskLogic::ClaimChest());
  EXPECT_FALSE(EveryTaskLogic::ClaimChest());
  LandAll();
  // The second task's 5 diamonds and the chest's 20, once each although the chest was claimed
  // twice.
  EXPECT_EQ(Storage::Diamond(), 5 + 20);
  EXPECT_EQ(Storage::LoadEveryTask()->totalrewardstatu, TaskStatu::已领取);
}

// A reward still flying at midnight is credited, but marks nothing on the new day's tasks.
TEST_F(EveryTaskLogicTest, ARewardLandingAfterMidnightLeavesTheNewDayAlone) {
  EveryTaskLogic::CompleteTask(EveryTaskID::游戏连胜);
  ASSERT_TRUE(EveryTaskLogic::ClaimTask(EveryTaskID::游戏连胜));
  SetNow(2026, 5, 11, 0, 0, 1);
  Storage::Reset_Every_Task();
  // Today's copy of the same task is now claimable, so a landing matched by task id alone would
  // mark it as claimed. It has to stay 未领取 while yesterday's 100 cash still arrives.
  EveryTaskLogic::CompleteTask(EveryTaskID::游戏连胜);
  LandAll();
  EXPECT_EQ(Storage::Cash(), 100);
  EXPECT_EQ(Task(EveryTaskID::游戏连胜).statu, TaskStatu::未领取);
  EXPECT_EQ(EveryTaskLogic::GetEveryTask()->totalrewardprogress, 0);
}

TEST_F(EveryTaskLogicTest, ProgressBeforeAnyRecordIsDropped) {
  // Begin discards the day that SetUp drew, so the calls below meet no record and have to do
  // nothing.
  EveryTaskLogic::Begin();
  EveryTaskLogic::AddTaskProgress(EveryTaskID::游戏连胜, 1);
  EveryTaskLogic::CleanTask(EveryTaskID::游戏连胜);
  EXPECT_FALSE(EveryTaskLogic::GetEveryTask());
  EXPECT_FALSE(EveryTaskLogic::ClaimTask(EveryTaskID::游戏连胜));
}

}  // namespace
}  // namespace hemline::game::testing
