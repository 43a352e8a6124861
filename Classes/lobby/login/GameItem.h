// One game's icon in the picker.
#pragma once

#include <string>

#include "engine/widgets/TableView.h"

namespace cardhall {

class Sprite;

class GameItem : public TableViewCell {
 public:
  GameItem();

  // A game that the catalogue lacks leaves the cell empty.
  void setGameId(std::string gameId);
  const std::string& getGameId() const { return gameId_; }

  void showHighliht();
  void hideHighlight();

 private:
  std::string gameId_;
  Ref<Sprite> icon_;
};

}  // namespace cardhall
