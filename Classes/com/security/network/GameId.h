// The names by which the configuration and the transport know each game's server.
#pragma once

namespace cardhall::game_id {

inline constexpr char kBaCay[] = "BaCay";
inline constexpr char kChan[] = "Chan";
inline constexpr char kLieng[] = "Lieng";
inline constexpr char kMauBinh[] = "Binh";
inline constexpr char kMiniGame[] = "MiniGame";
inline constexpr char kPhom[] = "Tala";
inline constexpr char kSam[] = "Samloc";
inline constexpr char kTienLenDL[] = "TienLenDL";
inline constexpr char kTienLenTT[] = "TienLenTT";
inline constexpr char kXocDia[] = "XocDia";

}  // namespace cardhall::game_id
