#pragma once
// The enumerations that table rows and saved records use. Member names are part of the data: tables
// name them, saved-state keys end with some of them ("Cash", "NormalVIP") and sprite names hold
// others, so they are spelled exactly as the data spells them. EnumName and EnumFromName convert.

#include <boost/describe/enum.hpp>

#include "engine/serial/enum_names.h"

namespace hemline::game {

using serial::EnumFromName;
using serial::EnumName;

// Clothing category of dresses, categories, shop lists and looks; 24 to 30 are make-up.
enum class GoodsType : int {
  BackGround = 1,
  Light = 2,
  Body = 3,
  Top = 4,
  Pants = 5,
  Skirts = 6,
  Dress = 7,
  Socks = 8,
  Gloves = 9,
  Shoes = 10,
  Hair = 11,
  Glasses = 12,
  Necklace = 13,
  Earrings = 14,
  Bracelet = 15,
  Bag = 16,
  Prop = 17,
  Hat = 18,
  Belt = 19,
  Wing = 20,
  ForeGround = 21,
  Underwear = 22,
  Oversleeve = 23,
  Blusher = 24,
  Eyes = 25,
  Eyeshadow = 26,
  Eyeliner = 27,
  Eyebrow = 28,
  Eyelash = 29,
  Lipstick = 30,
  Sticker = 31,
};
BOOST_DESCRIBE_ENUM(GoodsType, BackGround, Light, Body, Top, Pants, Skirts, Dress, Socks, Gloves,
                    Shoes, Hair, Glasses, Necklace, Earrings, Bracelet, Bag, Prop, Hat, Belt, Wing,
                    ForeGround, Underwear, Oversleeve, Blusher, Eyes, Eyeshadow, Eyeliner, Eyebrow,
                    Eyelash, Lipstick, Sticker)

// Currencies, prize fragments (0 to 9) and collectibles. Several member names are saved-state key
// suffixes, so they keep their historical spelling.
enum class ItemID : int {
  SonyTV = 0,
  Macbook = 1,
  LV_Bag = 2,
  SamsungPhone = 3,
  iPad = 4,
  DysonHairDryer = 5,
  Switch = 6,
  PhilipsCoffeeMachine = 7,
  GucciPerfume = 8,
  ChanelLipstick = 9,
  Cash = 10,
  Gold = 11,
  AmazonCard = 12,
  BoxKey = 13,
  RedGem = 14,
  YellowGem = 15,
  BlueGem = 16,
  Star = 17,
  GateTicket = 18,
  Diamond = 19,
  NoAD = 20,
  VipHeadIcon = 21,
  VipTheme = 22,
};
BOOST_DESCRIBE_ENUM(ItemID, SonyTV, Macbook, LV_Bag, SamsungPhone, iPad, DysonHairDryer, Switch,
                    PhilipsCoffeeMachine, GucciPerfume, ChanelLipstick, Cash, Gold, AmazonCard,
                    BoxKey, RedGem, YellowGem, BlueGem, Star, GateTicket, Diamond, NoAD,
                    VipHeadIcon, VipTheme)

// Screen family of a dress, category, shop list, piece or look.
enum class PrimpType : int { DressUp = 0, MakeUp = 1, Album = 2 };
BOOST_DESCRIBE_ENUM(PrimpType, DressUp, MakeUp, Album)

// How a dress is obtained. Def and Free dresses are always unlocked.
enum class UnlockType : int { Def = 0, Free = 1, Gold = 2, AD = 3, Activity = 4, Diamond = 5 };
BOOST_DESCRIBE_ENUM(UnlockType, Def, Free, Gold, AD, Activity, Diamond)

// A dress's editor setting ("Stute": state); carried by the data only.
enum class DressSettingStute : int { Hide = -1, Skin = 0, Show = 1 };
BOOST_DESCRIBE_ENUM(DressSettingStute, Hide, Skin, Show)

// Fit tags of shop-list tiles: long narrow or wide trousers, wide hair, long or special shoes, a
// small hat. Carried by the data only.
enum class ItemTag : int {
  Normal = 0,
  Pants_L_N = 1,
  Pants_L_W = 2,
  WideHair = 3,
  Shoes_L = 4,
  Shoes_Special = 5,
  SmallHat = 6,
};
BOOST_DESCRIBE_ENUM(ItemTag, Normal, Pants_L_N, Pants_L_W, WideHair, Shoes_L, Shoes_Special,
                    SmallHat)

// Kind of an item of the item table.
enum class ItemType : int { piece = 0, resource = 1, stone = 2, other = 3 };
BOOST_DESCRIBE_ENUM(ItemType, piece, resource, stone, other)

// Daily task kinds.
enum class EveryTaskID : int {
  钻石买衣服 = 1,    // buy clothes with diamonds
  金币买衣服 = 2,    // buy clothes with coins
  游戏连胜 = 3,      // contest win streak
  评分85分 = 4,      // reach a score of 85
  评价30次 = 5,      // judge 30 times
  广告租用30次 = 6,  // rent by advert 30 times
  赢7次 = 7,         // win 7 times
  发布一个作品 = 8,  // publish a work
  点赞5次 = 9,       // like 5 times
};
BOOST_DESCRIBE_ENUM(EveryTaskID, 钻石买衣服, 金币买衣服, 游戏连胜, 评分85分, 评价30次, 广告租用30次,
                    赢7次, 发布一个作品, 点赞5次)

enum class EveryTaskRewardType : int {
  普通 = 0,  // "ordinary": the reward of one task
  总计 = 1,  // "total": the reward for finishing all of the day's tasks
};
BOOST_DESCRIBE_ENUM(EveryTaskRewardType, 普通, 总计)

// State ("Statu") of a daily task and of the day's chest.
enum class TaskStatu : int {
  未完成 = 0,  // not done
  未领取 = 1,  // done, not claimed
  已领取 = 2,  // claimed
};
BOOST_DESCRIBE_ENUM(TaskStatu, 未完成, 未领取, 已领取)

// The store shelf a product belongs to.
enum class ProductGetWay : int {
  广告 = 1,  // "advert": earned by watching a rewarded advert
  VIP = 2,   // the VIP entry
};
BOOST_DESCRIBE_ENUM(ProductGetWay, 广告, VIP)

// VIP tiers; NormalVIP is earned with rewarded adverts.
enum class VipType : int { NormalVIP = 0, SuperVIP = 1 };
BOOST_DESCRIBE_ENUM(VipType, NormalVIP, SuperVIP)

// How often a VIP benefit is granted.
enum class RewardMode : int { Once = 0, EveryDay = 1, Durative = 2 };
BOOST_DESCRIBE_ENUM(RewardMode, Once, EveryDay, Durative)

// Gesture of the tutorial hand.
enum class GuideType : int {
  Click = 1,
  TopToBottom = 2,
  BottomToTop = 3,
  LeftToRight = 4,
  RightToLeft = 5,
};
BOOST_DESCRIBE_ENUM(GuideType, Click, TopToBottom, BottomToTop, LeftToRight, RightToLeft)

// Tutorials whose registration is gated by the saved dress-up step; their member names are the
// tutorial names.
enum class GuideModuleName : int { DressUpView = 0, MakeUpView = 1, MakeUpViewIni = 2 };
BOOST_DESCRIBE_ENUM(GuideModuleName, DressUpView, MakeUpView, MakeUpViewIni)

// Interface language; the value is the column of a text in the language table.
enum class LangID : int {
  简体中文 = 0,   // Simplified Chinese
  繁体中文 = 1,   // Traditional Chinese
  英文 = 2,       // English
  日文 = 3,       // Japanese
  韩文 = 4,       // Korean
  印地文 = 5,     // the column the tag "id" selects (Indonesian)
  俄文 = 6,       // Russian
  葡萄牙文 = 7,   // Portuguese
  德文 = 8,       // German
  法文 = 9,       // French
  西班牙文 = 10,  // Spanish
};
BOOST_DESCRIBE_ENUM(LangID, 简体中文, 繁体中文, 英文, 日文, 韩文, 印地文, 俄文, 葡萄牙文, 德文,
                    法文, 西班牙文)

inline constexpr int kLanguageCount = 11;

}  // namespace hemline::game
