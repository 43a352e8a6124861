/*
 * Builds the banners, titles and figures of the table from pictures and hands them to EffectUtil
 * to play. Effects tied to a seat go through growAtSeat(), which takes place and size from a
 * Places table and timing from a Growth; banners for strong plays use the middle of the window
 * through slideAcross() and slamDown(). Titles are first described as lists of Word, and an empty
 * list means that the game has no title for that kind. The countdown is a chain of effects, one
 * for each number.
 */
#include "games/tienlen_sam/shedding/view/SheddingEffect.h"

#include <array>

#include "engine/render/Sprite.h"
#include "ui/effects/EffectUtil.h"
#include "ui/effects/Motion.h"
#include "ui/shell/OnOffMessage.h"
#include "ui/table/BonusNum.h"

namespace cardhall::SheddingEffect {
namespace {

namespace art {
constexpr auto kHalo = "contentUI/contentTLMN/game/text/vong_sang.png";
constexpr auto kPlate = "contentUI/contentTLMN/game/text/icon_chip.png";
constexpr auto kPairRun = "contentUI/contentTLMN/game/text/doi_thong.png";
constexpr auto kFourOfAKind = "contentUI/contentTLMN/game/text/tlmn_tu_quy.png";
constexpr auto kFourTwos = "contentUI/contentTLMN/game/text/text_tuquyheo.png";
constexpr auto kDragonStraight = "contentUI/contentTLMN/game/text/sanh-rong.png";
constexpr auto kSixPairs = "contentUI/contentTLMN/game/text/6-doi.png";
constexpr auto kOneColor = "contentUI/contentTLMN/game/text/dong-chat.png";
constexpr auto kTwos = "contentUI/contentTLMN/game/text/text_thangheo.png";
constexpr auto kPenalty = "contentUI/contentTLMN/game/text/tlmn_thui.png";

constexpr auto kSamPlate = "contentUI/contentTL/play/text/chip.png";
constexpr auto kSamFourTwos = "contentUI/contentTL/play/text/text_tuquyheo.png";
constexpr auto kSamDragonStraight = "contentUI/contentTL/play/text/sanh-rong.png";
constexpr auto kSamDragon = "contentUI/contentTL/play/text/rong.png";
constexpr auto kSamFivePairs = "contentUI/contentTL/play/text/5_doi.png";
constexpr auto kSamOneColor = "contentUI/contentTL/play/text/dong-chat.png";

// 2 to 5.
std::string number(int value) { return "contentUI/contentTLMN/game/text/" + std::to_string(value) + ".png"; }
}  // namespace art

constexpr float kHaloScale = 1.5F;
constexpr float kHaloTurnSeconds = 2;
constexpr float kBannerEntrySeconds = 0.8F;
constexpr float kBannerStaySeconds = 1;
constexpr float kResultStaySeconds = 3.2F;
constexpr Gold kJackpot = 999'999;

// Where an effect stands for each seat: so far from the seat's edge of the window, and `sideRise` above the middle for
// the seats at the sides. The player's own is the larger.
struct Places {
  float bottom, left, top, right;
  float sideRise = 0;
  float ownScale;
  float otherScale = 1;
};

constexpr Places kInstantWinPlaces{.bottom = 200, .left = 280, .top = 170, .right = 270, .ownScale = 1.2F};
constexpr Places kMoneyPlaces{.bottom = 60, .left = 200, .top = 200, .right = 200, .ownScale = 1.1F};
constexpr Places kPenaltyPlaces{
    .bottom = 200, .left = 150, .top = 100, .right = 150, .sideRise = 100, .ownScale = 1.3F, .otherScale = 1.1F};
constexpr Places kJackpotPlaces{
    .bottom = 30, .left = 200, .top = 220, .right = 200, .sideRise = -20, .ownScale = 1.4F, .otherScale = 1.2F};

struct Growth {
  float fromScale = 0.1F;
  float seconds;
  Ease curve = ease::in(1);
  float staySeconds;
};

// Places the node by its seat, grows it from the starting scale to the seat's own scale, and holds
// it there. The points are indexed by position: 0 bottom, 1 left, 2 top, 3 right. In a window 720
// high, kJackpotPlaces puts the left seat at x 200 and y 340, which is 360 less 20, at scale 1.2.
void growAtSeat(const Ref<Node>& node, int position, const Places& places, const Growth& growth) {
  const Size window = winSize();
  const float sideY = window.height / 2 + places.sideRise;
  const std::array<Vec2, 4> points{{{window.width / 2, places.bottom},
                                    {places.left, sideY},
                                    {window.width / 2, window.height - places.top},
                                    {window.width - places.right, sideY}}};
  // The node has not been given to EffectUtil yet, so leaving here shows nothing.
  if (position < 0 || position >= std::ssize(points)) return;

  node->setPosition(points[position]);
  node->setScale(growth.fromScale);
  const float scale = position == 0 ? places.ownScale : places.otherScale;
  EffectUtil::play(node, sequence(eased(growth.curve, scaleTo(growth.seconds, scale)), delay(growth.staySeconds)));
}

// A picture on a title's plate, with x counted from the plate's middle.
struct Word {
  std::string picture;
  Vec2 position;
  float scale = 1;
};

std::vector<Word> pairRunWords(int pairs) {
  const bool isFour = pairs == 4;
  // Half the unscaled width of the text picture, used to put the digit to its left. If it is 100,
  // a run of four has its text at x 30 and its digit at -100, and the other runs have 20 and -90.
  const float halfText = pictureSize(art::kPairRun).width / 2;
  return {{art::kPairRun, {isFour ? 30 : 20, 75}, 0.85F},
          {art::number(pairs), {(isFour ? 0 : 10) - halfText, 80}, 0.5F}};
}

std::vector<Word> tienLenWords(SheddingInstantWin kind) {
  using enum SheddingInstantWin;
  switch (kind) {
    case ThreePairRun: return pairRunWords(3);
    case FourPairRun: return pairRunWords(4);
    case FivePairRun: return pairRunWords(5);
    case FourThrees: return {{art::kFourOfAKind, {0, 120}}, {art::number(3), {0, 80}, 0.7F}};
    case FourTwos: return {{art::kFourTwos, {0, 75}}};
    case DragonStraight: return {{art::kDragonStraight, {0, 75}}};
    case AllPairs: return {{art::kSixPairs, {0, 75}}};
    case AllBlack:
    case AllRed: return {{art::kOneColor, {0, 75}, 0.85F}};
    default: return {};
  }
}

std::vector<Word> samWords(SheddingInstantWin kind) {
  using enum SheddingInstantWin;
  switch (kind) {
    case FourTwos: return {{art::kSamFourTwos, {0, 70}}};
    case DragonStraight: return {{art::kSamDragonStraight, {0, 70}}, {art::kSamDragon, {0, 150}}};
    case AllPairs: return {{art::kSamFivePairs, {0, 70}}};
    case AllBlack:
    case AllRed: return {{art::kSamOneColor, {0, 70}}};
    // Runs of pairs and four threes end here, so in Sam they have no title.
    default: return {};
  }
}

ActionPtr bounceIn(ActionPtr entry) { return eased(ease::elasticOut(0.5F), std::move(entry)); }

// In from the right, to `offset` beside the middle, and out to the left.
void slideAcross(const Ref<Node>& banner, float offset = 0) {
  const Size window = winSize();
  banner->setPosition(window.at(anchor::kRight));
  // The banner takes 0.8 seconds to come in, rests for 1 and leaves in 0.4. The target two window
  // widths to the left carries even a wide banner out of sight.
  EffectUtil::play(banner, sequence(bounceIn(moveTo(kBannerEntrySeconds, window.center() + Vec2{offset, 0})),
                                    delay(kBannerStaySeconds), moveTo(0.4F, {-2 * window.width, window.height / 2})));
}

// Down onto the table, and off its near edge.
void slamDown(const Ref<Node>& banner) {
  const Size window = winSize();
  banner->setPosition(window.center());
  banner->setScale(3);
  EffectUtil::play(banner, sequence(bounceIn(scaleTo(kBannerEntrySeconds, 1)), delay(kBannerStaySeconds),
                                    moveTo(0.25F, {window.width / 2, -2 * window.height})));
}

void showTwos(int count) {
  const auto banner = Sprite::create(art::kTwos);
  // The digit hangs outside the banner's left edge, so the slide below ends 30 right of the middle
  // to balance the two.
  banner->addAt(Sprite::create(art::number(count)), anchor::kBottomRight, {-5, 0})->setScale(0.7F);
  slideAcross(banner, 30);
}

// The digit is the parent and the text hangs 50 below its centre, so both move as one. Sam slides
// it across with no halo; Tien Len adds the halo and slams down runs of three and four, but slides
// a run of five.
void showPairRun(SheddingGame game, int pairs) {
  const auto banner = Sprite::create(art::number(pairs));
  banner->addAt(Sprite::create(art::kPairRun), banner->getCenter() + Vec2{0, -50});
  if (game == SheddingGame::Sam) return slideAcross(banner);

  // First, so that it lies behind the banner.
  const auto halo = createHalo(kHaloScale);
  halo->setPosition(winSize().center());
  halo->setOpacity(0);
  // The halo starts after 1 second, when the banner has landed at 0.8. It is at its brightest at 2
  // seconds and gone at 2.25, while the banner starts to leave at 1.8.
  EffectUtil::play(halo, sequence(delay(1), fadeIn(1), fadeOut(0.25F)));
  if (pairs == 5) return slideAcross(banner);
  slamDown(banner);
}

}  // namespace

Ref<Node> createHalo(float scale) {
  const auto halo = Sprite::create(art::kHalo);
  halo->setScale(scale);
  halo->runAction(spinForever(kHaloTurnSeconds));
  return halo;
}

Ref<Node> createToiTrangTitle(SheddingGame game, SheddingInstantWin kind) {
  const bool isSam = game == SheddingGame::Sam;
  const std::vector<Word> words = isSam ? samWords(kind) : tienLenWords(kind);
  if (words.empty()) return nullptr;

  const auto plate = Sprite::create(isSam ? art::kSamPlate : art::kPlate);
  for (const Word& word : words) {
    // Word positions count x from the plate's middle, while children are placed from its left
    // edge. On a plate 300 wide, x 0 becomes 150.
    plate->addAt(Sprite::create(word.picture), word.position + Vec2{plate->getWidth() / 2, 0})->setScale(word.scale);
  }
  return plate;
}

void createToiTrangEffect(SheddingGame game, int position, SheddingInstantWin kind) {
  const auto title = createToiTrangTitle(game, kind);
  if (!title) return;
  const auto banner = Node::create();
  // Added before the title, so that the rays lie behind it.
  banner->addChild(createHalo(kHaloScale));
  banner->addChild(title);
  growAtSeat(banner, position, kInstantWinPlaces,
             {.fromScale = 0.5F, .seconds = 1, .curve = ease::elasticOut(), .staySeconds = kResultStaySeconds});
}

void turnOffToiTrangEffect(SheddingGame game) {
  OnOffMessage::getIns().offMessages(game == SheddingGame::Sam ? "SAM_toi_trang" : "tlmn_toi_trang");
}

void createCutEffect(SheddingGame game, SheddingEffectClass play) {
  switch (play) {
    case SheddingEffectClass::Plain: return;
    case SheddingEffectClass::TwoTwos: return showTwos(2);
    case SheddingEffectClass::ThreeTwos: return showTwos(3);
    case SheddingEffectClass::FourOfAKind: return slideAcross(Sprite::create(art::kFourOfAKind));
    case SheddingEffectClass::ThreePairs: return showPairRun(game, 3);
    case SheddingEffectClass::FourPairs: return showPairRun(game, 4);
    case SheddingEffectClass::FivePairs: return showPairRun(game, 5);
  }
}

void createThuiEffect(int position) {
  growAtSeat(Sprite::create(art::kPenalty), position, kPenaltyPlaces,
             {.seconds = 0.4F, .curve = ease::out(0.5F), .staySeconds = 1.2F});
}

void createBonusEffect(int position, Gold amount) {
  growAtSeat(BonusNum::createBonusNum(amount), position, kMoneyPlaces,
             {.seconds = 0.3F, .staySeconds = kResultStaySeconds});
}

void createUEffect(int position) {
  growAtSeat(BonusNum::createBonusNum(kJackpot), position, kJackpotPlaces, {.seconds = 0.5F, .staySeconds = 1.5F});
}

void createCountDownEffect(int seconds) {
  // With a negative count the loop would not run, and there would be no chain to start.
  if (seconds < 1) return;
  Ref<EffectUtil> chain;
  for (int shown = 0; shown <= seconds; ++shown) {
    const auto number = BonusNum::createBonusNum(shown);
    number->setPosition(winSize().center());
    auto link = EffectUtil::create();
    // The chain is built from its end: each new link takes the one for the number below it as its
    // successor, and the last link made is the first to play. For 3 seconds the window shows 3, 2,
    // 1 and 0, for 3.9 seconds in all, since the first number stays only 0.9.
    link->setEffect(number, delay(shown == seconds ? 0.9F : 1), nullptr, std::move(chain));
    chain = std::move(link);
  }
  chain->startEffect();
}

}  // namespace cardhall::SheddingEffect
