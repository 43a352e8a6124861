/*
 * Shows one catalogue game as an icon in a table cell and dims that icon while the cell is
 * highlighted.
 */
#include "lobby/login/GameItem.h"

#include "engine/render/Sprite.h"
#include "lobby/GameCatalogue.h"

namespace cardhall {
namespace {

constexpr int kHighlightOpacity = 150;

}  // namespace

GameItem::GameItem() : icon_(addAt(Sprite::create(), anchor::kBottomLeft, {20, 20})) {}

void GameItem::setGameId(std::string gameId) {
  gameId_ = std::move(gameId);
  const GameEntry* game = GameCatalogue::find(gameId_);
  // An unknown id clears the frame, so a reused cell doesn't keep the previous game's icon.
  icon_->setFrame(game ? requirePicture(game->icon) : nullptr);
}

void GameItem::showHighliht() { icon_->setOpacity(kHighlightOpacity); }

void GameItem::hideHighlight() { icon_->setOpacity(kOpaque); }

}  // namespace cardhall
