#pragma once
// The contest screen: the player's model beside a rival, a short countdown, the outcome and both
// scores, a part-by-part score show with the winner's animation, the result pop-up, and a photo
// panel from which the player takes a photo, shares it or goes home to the map. Going home hands
// the outcome to the map, which alone stores it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/time/routine.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/utils.h"
#include "game/app/view/view_base.h"
#include "game/app/widgets/number_scroller.h"
#include "game/data/config_tables.h"
#include "game/data/role_body_data.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

class DressUpView;

// Where the contest screen stands.
enum class PKStatu : int {
  换装 = 0,      // dress-up; never set by the contest screen
  匹配对手 = 1,  // matching countdown
  打分 = 2,      // scoring show
  结算 = 3,      // result pop-up
  合影 = 4,      // photo
};

// Filled by the dress-up screen just before it opens the contest.
struct FightViewData : ViewData {
  render::Sprite bgSprite;                       // the dress-up backdrop, behind both models
  std::shared_ptr<RoleBodyData> playerRoleData;  // the player's look; read, never changed
};

// The outcome and both scores of one contest.
struct ContestScore {
  bool isPlayerWin = false;
  int playerScore = 0;
  int comptitorScore = 0;
  int worn = 0;  // how many of the theme's types the player's look wears
};

class FightView : public ViewBase {
 public:
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  void ShowUI();
  void OnClickHome();
  void OnClickPhoto();
  void OnClickShare();

  // ---- Scoring (the tables and draws of a contest) ----
  // Share of the theme's types worn, in percent, to the base win rate.
  static float GetTheRangeWinRate(float percent);
  // The score band of a final rate: a draw from the lowest band whose rate is not below it.
  static int ByWinRateGetScore(float rate);
  // The whole outcome for a look against the theme's types at the highest unlocked level.
  static ContestScore AssignScore(const std::vector<GoodsType>& themeTypes,
                                  const RoleBodyData& look, int level);
  // The three parts shown one after the other; a worn top wins over a dress for the middle one.
  static std::vector<GoodsType> PartsToScore(const RoleBodyData& look,
                                             std::vector<GoodsType> parts);
  // Two growing partial scores and the whole one.
  static std::vector<int> PartialScores(int total);

  // ---- Set by the template ----
  engine::Handle<engine::Image> BG;
  engine::Handle<engine::Image> imgMask;
  engine::Handle<engine::GameObject> DesBoard;
  engine::Handle<engine::Text> textTime;
  engine::Handle<engine::GameObject> PlayerParent;
  engine::Handle<engine::GameObject> CompetitorParent;
  engine::Handle<engine::GameObject> PlayerTrans;
  engine::Handle<engine::GameObject> CompetitorTrans;
  engine::Handle<engine::Image> playerHead;
  engine::Handle<engine::Image> competitorHead;
  engine::Handle<engine::Text> playerName;
  engine::Handle<engine::Text> competitorName;
  engine::Handle<RoleBody> Player;
  engine::Handle<RoleBody> Competitor;
  engine::Handle<engine::GameObject> PlayerWinEffect;
  engine::Handle<engine::GameObject> CompetitorWinEffect;
  engine::Handle<engine::GameObject> Bottom;
  engine::Handle<NumberScroller> textScroeLeft;
  engine::Handle<NumberScroller> textScoreRight;
  engine::Handle<engine::GameObject> Photo;
  engine::Handle<engine::Button> btnPhoto;
  engine::Handle<engine::Button> btnHome;
  engine::Handle<engine::Button> btnShare;
  engine::Handle<engine::Animator> resultAnim;
  engine::Handle<engine::GameObject> Picture;
  engine::Handle<engine::Image> imgPicture;
  engine::Handle<engine::Image> imgScreenLight;
  engine::Handle<engine::Animator> photoAnim;
  engine::Handle<engine::GameObject> Line;
  // The looks of the models' star burst and score flight, copied into each model's holders.
  engine::Handle<engine::GameObject> starEffect;
  engine::Handle<engine::GameObject> scoreEffect;

  // ---- State ----
  int playerScore = 0;
  int comptitorScore = 0;
  bool isPlayerWin = false;
  PKStatu curstatu = PKStatu::换装;
  float waitSecond = 3;
  DateTime curTime{};  // when the countdown ends
  std::string _photoFilePath;
  std::string _photoFileBytes;
  std::shared_ptr<FightViewData> receiveData;

 private:
  void InitUI();
  void ShowMatchComptitor();
  void UpdateTime();
  void ShopPK();
  void PutModelsBack();
  void DressEffects(RoleBody& model);
  void ShowRival();
  const RoleBodyData& PlayerLook() const;
  void RunPartShow(RoleBody& model, NumberScroller& score, int total, bool rival);
  void StartRivalShow();
  void AfterRivalShow();
  void AfterFlash();
  void ShowWinnerMark();
  void ShowHeadsAndNames(bool shown);
  void ShowWinnerAnim(bool playerWon);
  void ShowResult();
  void ShowPhoto();
  void CheckPermission();
  void OnPhoto();
  void OnScreenshot(const std::string& path, const std::optional<std::string>& bytes);
  void OnDownloadThePhoto();
  std::vector<GoodsType> parts_;
  std::shared_ptr<RoleBodyData> rivalLook_;
  std::shared_ptr<RoleBodyData> playerLook_;
  glm::vec3 playerPos_{0};
  glm::vec3 playerScale_{1};
  glm::vec3 playerStart_{0}, rivalStart_{0};
  glm::vec3 rivalStartScale_{1}, playerStartScale_{1};
  bool timing_ = false;
  engine::TimerId timer_ = 0;
  // Ends a pending permission answer with the screen.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

 public:
  BOOST_DESCRIBE_CLASS(FightView, (ViewBase),
                       (BG, imgMask, DesBoard, textTime, PlayerParent, CompetitorParent,
                        PlayerTrans, CompetitorTrans, playerHead, competitorHead, playerName,
                        competitorName, Player, Competitor, PlayerWinEffect, CompetitorWinEffect,
                        Bottom, textScroeLeft, textScoreRight, Photo, btnPhoto, btnHome, btnShare,
                        resultAnim, Picture, imgPicture, imgScreenLight, photoAnim, Line,
                        starEffect, scoreEffect),
                       (), ())
};

}  // namespace hemline::game
