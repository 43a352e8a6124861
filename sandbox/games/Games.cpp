/*
 * Builds, by value on each call, the list of games on offer, tying each game's id, seats and entry
 * price to the factory that makes its referee, with one mini game beside the list.
 */
#include "sandbox/games/Games.h"

#include "com/security/network/GameId.h"
#include "sandbox/hall/MiniGame.h"
#include "sandbox/room/Referee.h"

namespace cardhall::sandbox {

Catalogue standardCatalogue() {
  Catalogue catalogue;
  // What a row leaves out keeps its default from Game, such as no fee and the single mode 0. With
  // modes 1 and 2, bet levels 0, 1 and 2 get modes 1, 2 and 1. At 20 bets needed, a table with a
  // bet of 100 asks for 2000.
  catalogue.games = {
      // Tien Len, traditional.
      {.id = game_id::kTienLenTT,
       .dialect = Dialect::Shedding,
       .seats = 4,
       .betsNeeded = 6,
       .makeReferee = makeTienLenReferee},
      // Tien Len, by turns counting cards (1) and winner takes all (2).
      {.id = game_id::kTienLenDL,
       .dialect = Dialect::Shedding,
       .seats = 4,
       .betsNeeded = 20,
       .modes = {1, 2},
       .makeReferee = makeTienLenReferee},
      // Sam loc.
      {.id = game_id::kSam, .dialect = Dialect::Shedding, .seats = 4, .betsNeeded = 20, .makeReferee = makeSamReferee},
      // Ba Cay.
      {.id = game_id::kBaCay, .seats = 6, .betsNeeded = 5, .feePercent = 5, .makeReferee = makeBaCayReferee},
      // Lieng.
      {.id = game_id::kLieng, .dialect = Dialect::Lieng, .seats = 6, .betsNeeded = 20, .makeReferee = makeLiengReferee},
      // Mau Binh.
      {.id = game_id::kMauBinh, .seats = 4, .betsNeeded = 20, .feePercent = 5, .makeReferee = makeMauBinhReferee},
      // Xoc Dia.
      {.id = game_id::kXocDia, .seats = 9, .betsNeeded = 5, .makeReferee = makeXocDiaReferee},
  };
  catalogue.makeMiniGame = makeTaiXiu;
  return catalogue;
}

}  // namespace cardhall::sandbox
