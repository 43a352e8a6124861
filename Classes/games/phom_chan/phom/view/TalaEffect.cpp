/*
 * Builds the short animations laid over the table. The mark functions choose a picture and a
 * height, showMark finds the place for the position, and grow swells the node from a tenth of its
 * size and holds it there. The four U effects likewise differ only in what they pass to showU.
 * Most nodes are created here and handed to EffectUtil::play with their sequence, whereas
 * createThrowCardEffect animates a card that already stands in its row.
 */
#include "games/phom_chan/phom/view/TalaEffect.h"

#include <array>

#include "engine/base/Random.h"
#include "games/phom_chan/phom/view/PhomCard.h"
#include "ui/Kit.h"
#include "ui/effects/CommonEffect.h"
#include "ui/table/BonusNum.h"

namespace cardhall::TalaEffect {
namespace art {
constexpr std::array kRanks{"contentUI/contentTL/play/text/text_nhat.png", "contentUI/contentTL/play/text/text_nhi.png",
                            "contentUI/contentTL/play/text/text_ba.png", "contentUI/contentTL/play/text/text_bet.png"};
constexpr auto kTai = "contentUI/contentTL/play/text/text_tai.png";
constexpr auto kAnChot = "contentUI/contentTL/play/text/text_anchot.png";
constexpr auto kMom = "contentUI/contentTL/play/text/text_mom.png";
constexpr auto kDen = "contentUI/contentTL/play/text/text_den.png";
constexpr auto kU = "contentUI/contentTL/play/text/text_u.png";
constexpr auto kTron = "contentUI/contentTL/play/text/tron.png";
constexpr auto kKhan = "contentUI/contentTL/play/text/khan.png";
constexpr auto kChip = "contentUI/contentTL/play/text/chip.png";
constexpr auto kLight = "contentUI/contentTL/play/text/vongsang.png";
}  // namespace art

namespace {

constexpr float kMarkStay = 3.2F;
constexpr float kFromScale = 0.1F;
// Far below the other children, so the light shines from behind them.
constexpr int kLightZ = -1000;

// The place of a mark over each position: how high the bottom one stands, how far the side ones are from the middle.
struct MarkPlaces {
  float bottom;
  float sideRise;
};

constexpr MarkPlaces kHighMark{.bottom = 160, .sideRise = 70};
constexpr MarkPlaces kLowMark{.bottom = 130, .sideRise = 60};

// Positions 0 to 3 are bottom, left, top and right of the window. In a window 720 high the left
// mark stands at 360 + 70 = 430 with kHighMark and at 420 with kLowMark; the top one ignores the
// choice.
std::optional<Vec2> placeOf(int position, MarkPlaces places) {
  const Size window = winSize();
  switch (position) {
    case 0: return Vec2{window.width / 2, places.bottom};
    case 1: return Vec2{220, window.height / 2 + places.sideRise};
    case 2: return Vec2{window.width / 2, window.height - 80};
    case 3: return Vec2{window.width - 280, window.height / 2 + places.sideRise};
    default: return std::nullopt;
  }
}

void grow(const Ref<Node>& node, Vec2 place, float scale, float seconds, bool isEased) {
  node->setPosition(place);
  node->setScale(kFromScale);
  ActionPtr growth = scaleTo(seconds, scale);
  // Back-out easing runs a little past the final scale and then settles.
  if (isEased) growth = eased(ease::backOut(), std::move(growth));
  EffectUtil::play(node, sequence(std::move(growth), delay(kMarkStay)));
}

void showMark(const char* picture, int position, MarkPlaces places, float ownScale, float otherScale,
              bool isEased = true) {
  const auto place = placeOf(position, places);
  if (!place) return;
  grow(Sprite::create(picture), *place, position == 0 ? ownScale : otherScale, 0.4F, isEased);
}

// The word "U", and a second word that falls onto it.
void showU(int position, Vec2 point, int fireworks, const char* secondWord, float fallSeconds) {
  const Size window = winSize();
  const std::array<Vec2, 4> places{{{window.width / 2, 150},
                                    {240, window.height / 2 + 125},
                                    {window.width / 2, window.height - 160},
                                    {window.width - 240, window.height / 2 + 125}}};
  // Checked before the fireworks start, so an unknown position shows nothing at all.
  if (position < 0 || position >= std::ssize(places)) return;
  createFireWorkU(point, fireworks);

  // The light, the chip and the words share one box, so the scaling at the end grows them as one
  // picture.
  const auto box = Layer::create();
  const auto word = Sprite::create(art::kU);
  box->setContentSize(word->getContentSize());
  addRotateLight(*box);
  box->addAt(Sprite::create(art::kChip), anchor::kBottom, {box->getWidth() / 2, 0});
  // Starts 800 above its resting place in the box and falls while the box is still growing.
  box->addAt(word, anchor::kBottomLeft, {0, 800});
  word->runAction(eased(ease::bounceInOut(), moveTo(fallSeconds, {0, 0})));
  if (secondWord) {
    const auto second = box->addAt(Sprite::create(secondWord), anchor::kBottom, {box->getWidth() / 2, 800});
    // Takes a full second, longer than the 0.5 that callers with a second word give to the first,
    // so it lands after the "U" and comes to rest 30 above its foot.
    second->runAction(eased(ease::bounceOut(), moveTo(1, {box->getWidth() / 2, 30})));
  }
  box->place(anchor::kCenter, places[position]);
  box->setScale(kFromScale);
  EffectUtil::play(box, sequence(scaleTo(0.5F, 1), delay(3.5F)));
}

}  // namespace

void createRankEffect(int position, int kind) {
  if (kind < 0 || kind >= std::ssize(art::kRanks)) return;
  showMark(art::kRanks[kind], position, kHighMark, 1.1F, 1);
}

void createTaiEffect(int position) { showMark(art::kTai, position, kLowMark, 1.1F, 1.1F); }

void createAnChotEffect(int position) { showMark(art::kAnChot, position, kHighMark, 1.1F, 1.1F); }

void createMomEffect(int position) { showMark(art::kMom, position, kLowMark, 1.1F, 1.1F, false); }

void createDenEffect(int position) { showMark(art::kDen, position, kLowMark, 1.1F, 1.1F); }

void createBonusEffect(int position, Gold amount) {
  const Size window = winSize();
  // Every place is at least 85 lower than the marks of the same position, at the bottom 45 against
  // 130 or 160, so an amount and a mark can be read together.
  const std::array<Vec2, 4> places{{{window.width / 2, 45},
                                    {220, window.height / 2 - 30},
                                    {window.width / 2, window.height - 180},
                                    {window.width - 280, window.height / 2 - 30}}};
  if (position < 0 || position >= std::ssize(places)) return;
  const auto number = BonusNum::createBonusNum(amount);
  number->setAnchorPoint(anchor::kCenter);
  grow(number, places[position], position == 0 ? 1.1F : 1, 0.3F, false);
}

void createUEffect(int position, Vec2 point) { showU(position, point, 2, nullptr, 0.7F); }

void createUTronEffect(int position, Vec2 point) { showU(position, point, 5, art::kTron, 0.5F); }

void createUDenEffect(int position, Vec2 point) { showU(position, point, 4, art::kDen, 0.5F); }

void createUKhanEffect(int position, Vec2 point) { showU(position, point, 3, art::kKhan, 0.5F); }

void createFireWorkU(Vec2 point, int count) {
  const Vec2 center = winSize().center();
  for (int index = 0; index < count; ++index) {
    // Scatters the launch points around the middle of the window: up to 250 to either side, at
    // most 100 below and nearly 200 above. Each burst has 7 to 10 coins.
    const int b = randomBelow(500);
    const int c = randomBelow(300);
    const int coins = 7 + randomBelow(4);
    const Vec2 launch = center + Vec2{static_cast<float>(b - 250), static_cast<float>(c - 100)};
    // Shots follow each other by 0.4 seconds, and each is repeated from the same point 0.15 later:
    // a count of 2 gives bursts at 0, 0.15, 0.4 and 0.55.
    const float wait = static_cast<float>(index) * 0.4F;
    CommonEffect::createFireWorkCoinEffect(coins, launch, point, wait, 0.5F);
    CommonEffect::createFireWorkCoinEffect(coins, launch, point, wait + 0.15F, 0.5F);
  }
}

void addRotateLight(Node& node, std::optional<Vec2> point) {
  const auto light =
      node.addAt(Sprite::create(art::kLight), anchor::kCenter, point.value_or(node.getCenter()), kLightZ);
  // Three full turns in nine seconds, which outlasts the four seconds that the box in showU stays.
  light->runAction(rotateBy(9, 1080));
}

void createGoldTransferEffect(int count, Vec2 from, Vec2 to) { CommonEffect::createRainCoinEffect(count, from, to); }

// Three movements run side by side for 0.26 seconds each: the flight, a swell to one and a half
// times the scale and back (0.2 + 0.06), and a sideways turn to 60 degrees and back. An empty
// onEnd is replaced by one that does nothing, so the last step always has something to call.
void createThrowCardEffect(const Ref<PhomCard>& card, Vec2 from, Vec2 to, float scale, Callback onEnd) {
  card->setPosition(from);
  card->setScale(scale);
  card->setCardStatus(true);
  card->runAction(sequence(
      spawn(eased(ease::in(0.5F), moveTo(0.26F, to)), sequence(scaleTo(0.2F, 1.5F * scale), scaleTo(0.06F, scale)),
            sequence(turnSideways(0.2F, 0, 60), turnSideways(0.06F, 60, 0))),
      call(onEnd ? std::move(onEnd) : Callback([] {}))));
}

// All the numbers are created at once, hidden, each with its own delay: for 3 seconds, 3, 2, 1 and
// 0 appear after 0, 1, 2 and 3 seconds. Zero has its second as well, so the whole lasts one second
// longer than `seconds`.
void createCountDownEffect(int seconds) {
  if (seconds < 1) return;
  for (int number = seconds; number >= 0; --number) {
    const auto digits = BonusNum::createCountDownNum(number);
    digits->place(anchor::kCenter, winSize().center());
    digits->setVisible(false);
    const auto wait = static_cast<float>(seconds - number);
    EffectUtil::play(digits, sequence(delay(wait), setShown(true), delay(1)));
  }
}

}  // namespace cardhall::TalaEffect
