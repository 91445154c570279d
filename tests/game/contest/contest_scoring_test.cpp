// The contest's outcome and scores: the share of the theme's types worn, the win rate of that
// share less the level's toll, the draw, and the score bands.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "contest_fixture.h"
#include "game/contest/fight_view.h"

namespace hemline::game::testing {
namespace {

// Pins the steps that turn an outfit into a contest result. The share of theme types worn picks a
// rate, the level lowers it, and the lowered rate serves twice: a draw against it decides the
// winner, and it selects the band the player's score comes from. Table lookups are checked value
// by value; random results are repeated many times and checked by bounds or by how often they
// occur. The last tests cover the parts shown for scoring and the split of a score into growing
// steps.
TEST(WinRateOfShare, EachShareFallsInItsTableRow) {
  // A row includes its upper end: 20 still gives 0.6, while 20.5 gives 0.7. Zero has a row of its
  // own, so even the smallest share doubles the rate from 0.3 to 0.6. NAN compares false with
  // every bound and so falls through to 0.
  const struct {
    float percent;
    float rate;
  } cases[] = {
      {0, 0.3f},
      {0.1f, 0.6f},
      {20, 0.6f},
      {20.5f, 0.7f},
      {40, 0.7f},
      {60, 0.75f},
      {75, 0.8f},
      {80, 0.8f},
      {85, 0.85f},
      {99, 0.85f},
      {100, 0.9f},
      {99.5f, 0},  // above 99 and below 100
                   // matches no row
      {NAN, 0},    // an empty type list gives no share at all
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(FightView::GetTheRangeWinRate(c.percent), c.rate) << c.percent;
}

class ScoreBands : public ContestTest {};

TEST_F(ScoreBands, ARateScoresInTheLowestBandNotBelowIt) {
  // A rate between two bands takes the upper one: 0.31 is past 0.3 and scores in the band of 0.6,
  // from 60 to 74. Anything below 0.3, even a negative rate, stays in the lowest band.
  const struct {
    float rate;
    int low, high;  // high excluded
  } cases[] = {
      {-0.1f, 30, 60}, {0.3f, 30, 60}, {0.31f, 60, 75},  {0.6f, 60, 75},  {0.65f, 65, 80},
      {0.75f, 70, 80}, {0.8f, 75, 85}, {0.845f, 80, 90}, {0.9f, 85, 100},
  };
  for (const auto& c : cases)
    for (int draw = 0; draw < 200; ++draw) {
      const int score = FightView::ByWinRateGetScore(c.rate);
      ASSERT_GE(score, c.low) << c.rate;
      ASSERT_LT(score, c.high) << c.rate;
    }
  EXPECT_EQ(FightView::ByWinRateGetScore(0.95f), 0);  // above every rate: no band
}

class Outcome : public ContestTest {
 protected:
  // Dresses a look in the given types, with ids counted up from 1 so that no worn part has id 0.
  static RoleBodyData Wearing(const std::vector<GoodsType>& types) {
    RoleBodyData look;
    int id = 1;
    for (GoodsType type : types) look.dicBodyID()[type] = id++;
    return look;
  }
  // Five types make each one worn worth 20 percent of the share.
  const std::vector<GoodsType> theme = {GoodsType::Hair, GoodsType::Dress, GoodsType::Shoes,
                                        GoodsType::Bag, GoodsType::Hat};
};

TEST_F(Outcome, UpToLevelThreeEveryLookWinsAboveTheRival) {
  for (int level = 1; level <= 3; ++level)
    for (int run = 0; run < 300; ++run) {
      // Nothing is worn, which is the lowest rate there is for this theme, so the certain win
      // comes from the level alone.
      const ContestScore score = FightView::AssignScore(theme, Wearing({}), level);
      ASSERT_TRUE(score.isPlayerWin);
      ASSERT_GT(score.playerScore, score.comptitorScore);
      ASSERT_GE(score.playerScore, 30);
      ASSERT_LE(score.playerScore, 60);  // nothing worn: band 0, one more to break a tie
    }
}

TEST_F(Outcome, AboveLevelThreeWinsComeAtTheDrawsUpToTenTimesTheRate) {
  // (floor(10 r) + 1) / 11 with r the table's rate less 0.005 a level.
  const struct {
    int level;
    std::vector<GoodsType> worn;
    int winning_draws;
  } cases[] = {
      {10, theme, 9},              // 0.9 - 0.05 = 0.85: draws 0 to 8
      {20, {GoodsType::Hair}, 6},  // 20 %: 0.6 - 0.1 = 0.5: draws 0 to 5
      {4, {}, 3},                  // 0.3 - 0.02 = 0.28: draws 0 to 2
      {10, {GoodsType::Hair, GoodsType::Dress, GoodsType::Shoes, GoodsType::Bag}, 8},  // 80 %
  };
  // At 11000 runs the win frequency has a standard deviation below 0.005, so the tolerance of 0.02
  // leaves room for chance yet still tells neighbouring draw counts apart, which differ by 1/11,
  // about 0.09.
  constexpr int kRuns = 11000;
  for (const auto& c : cases) {
    int wins = 0;
    for (int run = 0; run < kRuns; ++run)
      wins += FightView::AssignScore(theme, Wearing(c.worn), c.level).isPlayerWin;
    EXPECT_NEAR(static_cast<double>(wins) / kRuns, c.winning_draws / 11.0, 0.02) << c.level;
  }
}

TEST_F(Outcome, TheWinnerScoresMoreAndTheRivalNeverPassesAHundred) {
  for (int run = 0; run < 3000; ++run) {
    // A full outfit at level 18 has the rate 0.9 - 0.09 = 0.81, which wins on 9 of 11 draws, so
    // 3000 runs reach both branches below.
    const ContestScore score = FightView::AssignScore(theme, Wearing(theme), 18);
    ASSERT_LE(score.comptitorScore, 100);
    ASSERT_LE(score.playerScore, 100);
    if (score.isPlayerWin) {
      ASSERT_GT(score.playerScore, score.comptitorScore);  // a tie goes to the winner
      ASSERT_LE(score.playerScore - score.comptitorScore, 20);
    } else {
      ASSERT_GT(score.comptitorScore, score.playerScore);
    }
  }
}

TEST_F(Outcome, AnEmptyTypeListScoresFromBandZero) {
  for (int run = 0; run < 200; ++run) {
    // The share is 0 / 0, which gives rate 0, and level 10 lowers it to -0.05. No draw wins at
    // that rate, so the player never gets the extra point for a tie and stays below 60.
    const ContestScore score = FightView::AssignScore({}, Wearing(theme), 10);
    ASSERT_GE(score.playerScore, 30);
    ASSERT_LT(score.playerScore, 60);
  }
}

// Only the middle entry depends on the look: a worn top replaces the dress there even when both
// are worn, and with neither the list comes back unchanged.
TEST(PartsShown, ATopWinsOverADressForTheMiddlePart) {
  const std::vector<GoodsType> parts = {GoodsType::Hair, GoodsType::Dress, GoodsType::Shoes};
  RoleBodyData both;
  both.dicBodyID()[GoodsType::Dress] = 7;
  both.dicBodyID()[GoodsType::Top] = 8;
  EXPECT_EQ(FightView::PartsToScore(both, parts)[1], GoodsType::Top);
  RoleBodyData dress;
  dress.dicBodyID()[GoodsType::Dress] = 7;
  EXPECT_EQ(FightView::PartsToScore(dress, parts)[1], GoodsType::Dress);
  RoleBodyData neither;
  EXPECT_EQ(FightView::PartsToScore(neither, parts), parts);
}

TEST_F(ScoreBands, PartialScoresGrowToTheWholeScore) {
  for (int total : {0, 1, 2, 45, 99}) {
    for (int run = 0; run < 100; ++run) {
      const std::vector<int> partial = FightView::PartialScores(total);
      ASSERT_EQ(partial.size(), 3u);
      ASSERT_LE(partial[0], partial[1]);
      ASSERT_LE(partial[1], partial[2]);
      ASSERT_EQ(partial[2], total);
      // For totals below 6 the bound total / 3 - 1 is zero or less, so it is held at 0; for 45 the
      // first step is at most 14.
      ASSERT_LE(partial[0], std::max(0, total / 3 - 1));
    }
  }
}

}  // namespace
}  // namespace hemline::game::testing
