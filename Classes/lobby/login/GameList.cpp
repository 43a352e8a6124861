/*
 * Lays the catalogue's games out as pages of icons and opens the socket to the one that is
 * touched. The grid asks this layer for its cells and reports touches back to it. Arrows and dots
 * move the grid and pass the page it returns to showPage, which keeps their enabled states in
 * step. connectToGame is static and needs no picker: it settles which game is meant, checks that
 * it can be reached, then starts the busy overlay, sets the listeners and connects, in that order.
 */
#include "lobby/login/GameList.h"

#include "com/security/network/DefaultSocket.h"
#include "com/security/network/SocketEV.h"
#include "core/model/RoomVO.h"
#include "core/model/UserVO.h"
#include "lobby/GameCatalogue.h"
#include "lobby/SocketListener.h"
#include "lobby/login/Account.h"
#include "lobby/login/GameItem.h"
#include "ui/Kit.h"
#include "ui/widgets/PageView.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kArrow = "contentUI/common/login/button_next,preview.png";
constexpr std::string_view kDot = "contentUI/common/login/dot_list.png";
}  // namespace art

constexpr int kFaintOpacity = 100;
constexpr int kDotSpacing = 50;

Ref<Sprite> createLook(std::string_view picture, int opacity, bool isMirrored = false) {
  auto look = Sprite::create(picture);
  look->setOpacity(opacity);
  look->setFlipX(isMirrored);
  return look;
}

Ref<Button> createArrow(bool isMirrored, int disabledOpacity, Callback callback) {
  auto arrow = Button::create(createLook(art::kArrow, kOpaque, isMirrored),
                              createLook(art::kArrow, kFaintOpacity, isMirrored), std::move(callback));
  // The disabled look is made separately because its opacity differs between the arrows: 100 for
  // the next one, 110 for the previous one.
  arrow->setDisabledLook(createLook(art::kArrow, disabledOpacity, isMirrored));
  return arrow;
}

// The dot of the page on show is the disabled one.
Ref<Button> createDot(Callback callback) {
  auto dot = Button::create(createLook(art::kDot, kFaintOpacity), Sprite::create(art::kDot), std::move(callback));
  dot->setDisabledLook(Sprite::create(art::kDot));
  return dot;
}

// The operator closes a game by putting "__" in place of its host, with or without a port.
bool isServerClosed(std::string_view gameId) {
  const std::string entry = ConfigLoader::getInstance().getRemoteConfig().servers[gameId].asString();
  // Without a colon, find gives npos and substr keeps the whole entry, so both "__" and "__:9000"
  // count as closed.
  return entry.substr(0, entry.find(':')) == "__";
}

GameItem& asItem(TableViewCell& cell) { return static_cast<GameItem&>(cell); }

}  // namespace

GameList::GameList() : grid_(PageView::create(*this, {getWidth() - 300, 540})) {
  grid_->setDirection(ScrollDirection::Horizontal);
  grid_->setVerticalFillOrder(FillOrder::TopDown);
  grid_->setDelegate(this);
  addAt(grid_, anchor::kBottomLeft, {165, getHeight() / 2 - 290})->reloadData();
  // The dots are counted from the grid's last page, and showPage needs the arrows and dots, so the
  // buttons are made between filling the grid and showing its page.
  addPageButtons();
  showPage(grid_->getCurrentPage());
}

void GameList::addPageButtons() {
  const auto menu = addMenu(*this);
  const float arrowY = getHeight() / 2 + 16;
  nextArrow_ = menu->addAt(createArrow(false, kFaintOpacity, [this] { showPage(grid_->nextPage()); }), {90, arrowY});
  previousArrow_ =
      menu->addAt(createArrow(true, 110, [this] { showPage(grid_->prevPage()); }), {getWidth() - 90, arrowY});

  const int lastPage = grid_->getLastPage();
  for (int page = 0; page <= lastPage; ++page) {
    // Centres the row of dots: with lastPage 2 the offsets are -50, 0 and 50, with lastPage 3 they
    // are -75, -25, 25 and 75.
    const int offset = page * kDotSpacing - lastPage * kDotSpacing / 2;
    dots_.push_back(menu->addAt(createDot([this, page] { showPage(grid_->floatToPage(page)); }),
                                {getCenter().x + static_cast<float>(offset), 75}));
  }
}

void GameList::showPage(int page) {
  nextArrow_->setEnabled(page < grid_->getLastPage());
  previousArrow_->setEnabled(page > 0);
  // dots_ was filled in page order, so a dot's position in it is its page number.
  for (int dotPage = 0; const auto& dot : dots_) dot->setEnabled(dotPage++ != page);
}

int GameList::numberOfCellsInTableView(const TableView&) { return static_cast<int>(GameCatalogue::games.size()); }

Ref<TableViewCell> GameList::tableCellAtIndex(TableView& table, int index) {
  auto item = table.dequeueCell<GameItem>();
  if (!item) item = make<GameItem>();
  // Set on reused and new cells alike, since a dequeued cell may still carry another game's id.
  item->setGameId(GameCatalogue::games[static_cast<std::size_t>(index)].id);
  return item;
}

void GameList::tableCellTouched(TableView&, TableViewCell& cell) {
  if (UserVO::getToken().empty()) return showMessage("c_m45");
  connectToGame(asItem(cell).getGameId());
}

void GameList::tableCellHighlight(TableView&, TableViewCell& cell) { asItem(cell).showHighliht(); }

void GameList::tableCellUnhighlight(TableView&, TableViewCell& cell) { asItem(cell).hideHighlight(); }

void GameList::connectToGame(std::string gameId, float waitSeconds) {
  SocketEV& transport = SocketEV::getInstance();
  if (transport.isConnecting()) {
    // Set before the disconnect, so the reason is already in place when the connection closes.
    RoomVO::outRoomReason = RoomVO::kClosedByClient;
    transport.disconnect();
  }
  // An interrupted game wins over the one asked for: touching B while A is interrupted connects to
  // A. The lookups below must come after this, so that address and listener belong to A.
  if (!transport.interruptedGame.empty()) gameId = transport.interruptedGame;

  const GameEntry* game = GameCatalogue::find(gameId);
  const std::vector<std::string> address = ConfigLoader::getInstance().getServerAddr(gameId);
  // Tested before the address, so that a closed game gets its own tip. All these exits come before
  // the overlay starts, as no server would answer it.
  if (isServerClosed(gameId)) return showTip("t_m43");
  if (!game || address.empty() || address[0].empty()) return showTip("t_m44");
  if (!game->createListener) return showTip("c_m122");

  account::takeStoredTokenAsLogin();
  // The connect runs while the overlay turns, and the handshake's time starts when the connection is open.
  const float connectSeconds = std::chrono::duration<float>(kConnectTimeLimit).count();
  const WaitTicket handshakeWait = WaitingScreen::startWaitingForServer(connectSeconds + waitSeconds);
  // The listeners are set before connect, so the new connection has its receivers from the start.
  transport.setListener(make<SocketListener>(handshakeWait, waitSeconds), game->createListener());
  transport.gameName = gameId;
  if (UserVO::isDev) {
    // Host and port come from elsewhere here, but the checks on the configured address above still
    // apply.
    transport.connect(UserVO::ip, game->developerPort);
  } else {
    transport.connect(address[0], StringUtil::stringToInt(address[1]));
  }
}

}  // namespace cardhall
