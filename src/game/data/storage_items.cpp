// Saved currencies, gems, prize fragments and tickets, and the generic item reads and writes
// that rewards and prices go through.

#include <array>

#include "game/app/event_hub.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

// Key suffixes.
constexpr std::string_view kCash = "Cash";
// These suffixes are the save format. If one is changed, an existing install no longer finds its
// value and the getter falls back to the default.
constexpr std::string_view kDiamond = "Diamond";
constexpr std::string_view kGold = "Gold";
constexpr std::string_view kAmazon = "AmazonCard";
constexpr std::string_view kBoxKey = "BoxKey";
constexpr std::string_view kRedGem = "RedGem";
constexpr std::string_view kYellowGem = "YellowGem";
constexpr std::string_view kBlueGem = "BlueGem";
// The position in this array is the fragment's ItemID value, so id 3 reads and writes
// "item_samsun_phone". The named accessors below use the same positions as literals. Reordering or
// inserting entries would attach saved counts to other items.
constexpr std::array<std::string_view, 10> kFragments = {
    "item_sony_tv",       "item_mac_book",         "item_lv_bag", "item_samsun_phone",
    "item_ipad",          "item_dyson_hair_dryer", "item_switch", "item_philips_coffee_machine",
    "item_gucci_perfume", "item_chanel_lipstick"};
constexpr std::string_view kTicket = "item_ticket";
// A separate count from kTicket: the two keys are stored independently and have different
// defaults, 5 here and 0 there.
constexpr std::string_view kGateTickets = "item_Gate_Tickets";
constexpr std::string_view kStars = "item_Stars";

}  // namespace

int Storage::Cash() { return GetInt(kCash, default_cash); }
// The value is written before the event is raised, so a listener that reads Cash() back finds the
// new balance. The event goes out on every call, even when the value has not changed. Diamond and
// Gold follow the same order.
void Storage::SetCash(int value) {
  SetInt(kCash, value);
  EventHub::FreshCash.Raise(value);
}
int Storage::Diamond() { return GetInt(kDiamond, default_diamond); }
void Storage::SetDiamond(int value) {
  SetInt(kDiamond, value);
  EventHub::FreshDiamond.Raise(value);
}
int Storage::Gold() { return GetInt(kGold, 0); }
void Storage::SetGold(int value) {
  SetInt(kGold, value);
  EventHub::FreshGold.Raise(value);
}
// Goes to the preferences directly because GetInt and SetInt carry whole numbers and would lose
// the fraction of this balance.
float Storage::Amazon() { return Prefs().GetFloat(KeyFor(kAmazon), default_amazon); }
void Storage::SetAmazon(float value) { Prefs().SetFloat(KeyFor(kAmazon), value); }
int Storage::Key() { return GetInt(kBoxKey, default_key); }
void Storage::SetKey(int value) { SetInt(kBoxKey, value); }
int Storage::Stone_Red() { return GetInt(kRedGem, default_stone_count); }
void Storage::SetStone_Red(int value) { SetInt(kRedGem, value); }
int Storage::Stone_Yellow() { return GetInt(kYellowGem, default_stone_count); }
void Storage::SetStone_Yellow(int value) { SetInt(kYellowGem, value); }
int Storage::Stone_Blue() { return GetInt(kBlueGem, default_stone_count); }
void Storage::SetStone_Blue(int value) { SetInt(kBlueGem, value); }

// The -1 marks an id that is not a gem and must not be used as a count. Load_Item calls this only
// for the three gem ids, so the -1 never reaches its callers.
int Storage::Load_Stone(ItemID type) {
  switch (type) {
    case ItemID::RedGem:
      return Stone_Red();
    case ItemID::YellowGem:
      return Stone_Yellow();
    case ItemID::BlueGem:
      return Stone_Blue();
    default:
      return -1;
  }
}

void Storage::Save_Stone(ItemID type, int count) {
  switch (type) {
    case ItemID::RedGem:
      SetStone_Red(count);
      break;
    case ItemID::YellowGem:
      SetStone_Yellow(count);
      break;
    case ItemID::BlueGem:
      SetStone_Blue(count);
      break;
    default:
      break;
  }
}

int Storage::Sony_Tv() { return GetInt(kFragments[0], 0); }
void Storage::SetSony_Tv(int value) { SetInt(kFragments[0], value); }
int Storage::Mac_Book() { return GetInt(kFragments[1], 0); }
void Storage::SetMac_Book(int value) { SetInt(kFragments[1], value); }
int Storage::Lv_Bag() { return GetInt(kFragments[2], 0); }
void Storage::SetLv_Bag(int value) { SetInt(kFragments[2], value); }
int Storage::Samsun_Phone() { return GetInt(kFragments[3], 0); }
void Storage::SetSamsun_Phone(int value) { SetInt(kFragments[3], value); }
int Storage::Ipad() { return GetInt(kFragments[4], 0); }
void Storage::SetIpad(int value) { SetInt(kFragments[4], value); }
int Storage::Dyson_Hair_Dryer() { return GetInt(kFragments[5], 0); }
void Storage::SetDyson_Hair_Dryer(int value) { SetInt(kFragments[5], value); }
int Storage::Switch() { return GetInt(kFragments[6], 0); }
void Storage::SetSwitch(int value) { SetInt(kFragments[6], value); }
int Storage::Philips_Coffee_Machine() { return GetInt(kFragments[7], 0); }
void Storage::SetPhilips_Coffee_Machine(int value) { SetInt(kFragments[7], value); }
int Storage::Gucci_Perfume() { return GetInt(kFragments[8], 0); }
void Storage::SetGucci_Perfume(int value) { SetInt(kFragments[8], value); }
int Storage::Chanel_Lipstick() { return GetInt(kFragments[9], 0); }
void Storage::SetChanel_Lipstick(int value) { SetInt(kFragments[9], value); }

// The enum value doubles as the index into kFragments, so the range check has to come before the
// lookup. A valid fragment that was never saved loads 0, which keeps it distinct from the -1 of a
// bad id.
int Storage::Load_Entity(ItemID type) {
  int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(kFragments.size())) {
    Utils::Error("实物碎片ID错误:" + std::string(EnumName(type)));
    return -1;
  }
  return GetInt(kFragments[index], 0);
}

// Uses the same range as Load_Entity, but drops a bad id without logging it.
void Storage::Save_Entity(ItemID type, int count) {
  int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(kFragments.size())) return;
  SetInt(kFragments[index], count);
}

int Storage::Ticket() { return GetInt(kTicket, 0); }
void Storage::SetTicket(int value) { SetInt(kTicket, value); }
// Read-only here, as is Stars: until something stores a value under the key, the getter gives 5.
int Storage::GateTickets() { return GetInt(kGateTickets, default_gatetickets); }
int Storage::Stars() { return GetInt(kStars, default_stars); }

// The type argument picks the kind of value, not just the return type: Load_Item<int> on
// AmazonCard does not reach the float balance, and Load_Item<float> knows no other id.
template <class T>
T Storage::Load_Item(ItemID type) {
  int index = static_cast<int>(type);
  if constexpr (std::is_same_v<T, float>) {
    return type == ItemID::AmazonCard ? Amazon() : 0.0f;
  } else {
    // Fragments are recognised by their id range, 0 to 9, so the switch below needs cases only for
    // the remaining items. Testing the range first also keeps Load_Entity from logging an error
    // for currencies and gems.
    if (index >= 0 && index < static_cast<int>(kFragments.size())) return Load_Entity(type);
    switch (type) {
      case ItemID::Cash:
        return Cash();
      case ItemID::Gold:
        return Gold();
      case ItemID::BoxKey:
        return Key();
      case ItemID::RedGem:
      case ItemID::YellowGem:
      case ItemID::BlueGem:
        return Load_Stone(type);
      // GateTicket maps to the Ticket count, stored under "item_ticket"; the value behind
      // GateTickets() is not reachable through this function.
      case ItemID::GateTicket:
        return Ticket();
      case ItemID::Diamond:
        return Diamond();
      default:
        return 0;
    }
  }
}

// Must mirror the id mapping of Load_Item, since Add_Item reads through one and writes through the
// other. An item added to only one of them would lose its additions or never show them.
template <class T>
void Storage::Save_Item(ItemID type, T count) {
  int index = static_cast<int>(type);
  // With if constexpr the branch not taken is discarded for that T, so a float count is never
  // narrowed into the int setters.
  if constexpr (std::is_same_v<T, float>) {
    if (type == ItemID::AmazonCard) SetAmazon(count);
  } else {
    if (index >= 0 && index < static_cast<int>(kFragments.size())) return Save_Entity(type, count);
    switch (type) {
      case ItemID::Cash:
        // Going through the setter rather than SetInt makes rewards and prices raise the balance
        // event too.
        SetCash(count);
        break;
      case ItemID::Gold:
        SetGold(count);
        break;
      case ItemID::BoxKey:
        SetKey(count);
        break;
      case ItemID::RedGem:
      case ItemID::YellowGem:
      case ItemID::BlueGem:
        Save_Stone(type, count);
        break;
      case ItemID::GateTicket:
        SetTicket(count);
        break;
      case ItemID::Diamond:
        SetDiamond(count);
        break;
      default:
        break;
    }
  }
}

template <class T>
T Storage::Add_Item(ItemID type, T count) {
  // A zero count means one piece: with 30 gold saved, a count of 0 gives 31, 5 gives 35 and -5
  // gives 25. For an id that has no value of kind T the load gives 0 and the save does nothing, so
  // the returned sum is then not a stored balance.
  T added = Load_Item<T>(type) + (count != T{} ? count : T{1});
  Save_Item<T>(type, added);
  return added;
}

// The template bodies are visible only in this file and the header declares these instantiations
// extern, so other files link against the ones made here. Using another T elsewhere would need its
// own line in both places.
template int Storage::Load_Item<int>(ItemID);
template float Storage::Load_Item<float>(ItemID);
template void Storage::Save_Item<int>(ItemID, int);
template void Storage::Save_Item<float>(ItemID, float);
template int Storage::Add_Item<int>(ItemID, int);
template float Storage::Add_Item<float>(ItemID, float);

}  // namespace hemline::game
