#pragma once
// The ad wrapper's enumerations and the records of its platform-event log. The member names of
// QAdType and QAdEvent appear in log lines, so they are exact.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>

namespace hemline::game::Lumo::Runtime {

// The answer to an interstitial request.
enum class IvPlayEvent {
  InTheClearance = 0,  // the pacing interval has not passed: nothing shown
  FailedLoading = 1,   // no interstitial ready, or it failed to display
  succeed = 2,         // shown and closed; also the answer when no advert is to be shown at all
  IvToRv = 3,          // an interstitial shown in place of a rewarded advert was closed
};
BOOST_DESCRIBE_ENUM(IvPlayEvent, InTheClearance, FailedLoading, succeed, IvToRv)

// Advert formats.
enum class QAdType {
  Interstitial = 0,
  Rewarded = 1,
  CrossPromotionInterstitial = 2,
  CrossPromotionRewarded = 3,
  Banner = 4,
  MRec = 5,  // a medium rectangle
};
BOOST_DESCRIBE_ENUM(QAdType, Interstitial, Rewarded, CrossPromotionInterstitial,
                    CrossPromotionRewarded, Banner, MRec)

// What the advert kit reported about a unit.
enum class QAdEvent {
  AdNotReady = 0,
  AdLoaded = 1,
  AdLoadedFail = 2,
  AdStart = 3,
  AdShowFailed = 4,
  AdClick = 5,
  AdExpired = 6,
  AdRevenuePaid = 7,
  AdClose = 8,
  AdReward = 9,
};
BOOST_DESCRIBE_ENUM(QAdEvent, AdNotReady, AdLoaded, AdLoadedFail, AdStart, AdShowFailed, AdClick,
                    AdExpired, AdRevenuePaid, AdClose, AdReward)

// What the kit knows of one advert.
struct IAdInfo {
  std::string AdPlacement;
  std::string AdFormat;
  std::string AdNetwork;
  std::string AdNetworkPlacement;
  double AdRevenue = 0;
  std::string AdRevenueCurrency = "USD";
};
BOOST_DESCRIBE_STRUCT(IAdInfo, (),
                      (AdPlacement, AdFormat, AdNetwork, AdNetworkPlacement, AdRevenue,
                       AdRevenueCurrency))

// One platform event, as the log describes it.
struct IAdEvent {
  std::string adType;   // a QAdType member name
  std::string adEvent;  // a QAdEvent member name
  std::string adUnitId;
  std::string adUserId;
  std::string adError;
  IAdInfo adInfo;
};
BOOST_DESCRIBE_STRUCT(IAdEvent, (), (adType, adEvent, adUnitId, adUserId, adError, adInfo))

}  // namespace hemline::game::Lumo::Runtime
