// The doors of Xoc Dia: the ways in which four red-and-black coins can fall, and the two groups of those.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cardhall {

enum class XocDiaDoor {
  // The small doors ("cua tieu").
  FourRed,
  FourBlack,
  ThreeRed,
  ThreeBlack,
  // A result only: nobody can bet on it.
  TwoAndTwo,
  // The big doors ("cua dai"): "chan" and "le".
  Even,
  Odd,
};

struct st_XocDiaSlotInfo {
  static constexpr int kCoinCount = 4;
  static constexpr std::array kBettingDoors{XocDiaDoor::Even,      XocDiaDoor::Odd,      XocDiaDoor::FourRed,
                                            XocDiaDoor::FourBlack, XocDiaDoor::ThreeRed, XocDiaDoor::ThreeBlack};

  // None for an id that is not a way for the coins to fall.
  static constexpr std::optional<XocDiaDoor> toResult(int id) {
    if (id < 0 || id > static_cast<int>(XocDiaDoor::TwoAndTwo)) return std::nullopt;
    return static_cast<XocDiaDoor>(id);
  }

  // None for an id that takes no bets.
  static constexpr std::optional<XocDiaDoor> toBettingDoor(int id) {
    for (const XocDiaDoor door : kBettingDoors) {
      if (static_cast<int>(door) == id) return door;
    }
    return std::nullopt;
  }

  static constexpr bool isCuaDai(XocDiaDoor door) { return door == XocDiaDoor::Even || door == XocDiaDoor::Odd; }

  // The big door that wins together with this one.
  static constexpr XocDiaDoor getCuaDai(XocDiaDoor door) {
    return door == XocDiaDoor::ThreeRed || door == XocDiaDoor::ThreeBlack || door == XocDiaDoor::Odd ? XocDiaDoor::Odd
                                                                                                     : XocDiaDoor::Even;
  }

  static constexpr int getRedCount(XocDiaDoor result) {
    switch (result) {
      case XocDiaDoor::FourRed: return 4;
      case XocDiaDoor::ThreeRed: return 3;
      case XocDiaDoor::TwoAndTwo: return 2;
      case XocDiaDoor::ThreeBlack: return 1;
      default: return 0;
    }
  }

  static constexpr std::string_view getSlotName(XocDiaDoor door) {
    switch (door) {
      case XocDiaDoor::FourRed: return "CUA_4_DO";
      case XocDiaDoor::FourBlack: return "CUA_4_DEN";
      case XocDiaDoor::ThreeRed: return "CUA_3_DO";
      case XocDiaDoor::ThreeBlack: return "CUA_3_DEN";
      case XocDiaDoor::TwoAndTwo: return "CUA_2_2";
      case XocDiaDoor::Even: return "CUA_CHAN";
      case XocDiaDoor::Odd: return "CUA_LE";
    }
    return "UNKNOWN";
  }
};

// What a winning bet earns for each coin staked.
struct XocDiaRatios {
  constexpr float getHs(XocDiaDoor door) const {
    if (st_XocDiaSlotInfo::isCuaDai(door)) return evenOdd;
    return st_XocDiaSlotInfo::getCuaDai(door) == XocDiaDoor::Even ? fourOfAColour : threeOfAColour;
  }

  float evenOdd = 0;
  float fourOfAColour = 0;
  float threeOfAColour = 0;
};

}  // namespace cardhall
