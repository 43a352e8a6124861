#include "shop/VoteView.h"

#include "core/CoreEvents.h"
#include "core/host/ModelLocator.h"
#include "core/model/JsonGold.h"
#include "core/model/NewsVO.h"
#include "core/model/PaymentVO.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiPayment.h"
#include "core/portal/ApiPortal.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kPanel = "contentUI/common/help/bg_mienphi.png";
constexpr std::string_view kHeader = "contentUI/common/help/pppaa.png";
constexpr std::string_view kDivider = "contentUI/common/profile/line.png";
constexpr std::string_view kClose = "contentUI/common/profile/icon_close.png";
constexpr std::string_view kReceived = "contentUI/common/login/bt_received.png";
constexpr std::string_view kLike = "contentUI/common/help/bt_like.png";
constexpr std::string_view kVote = "contentUI/common/help/bt_vote.png";
}  // namespace art

constexpr int kTouchPriority = -9000;
constexpr int kMenuPriority = -10001;
constexpr float kClaimWait = 15;
constexpr int kHiddenVoteFlag = 2;

Ref<Node> pictureIn(std::string_view picture, Color tint = color::kWhite) {
  auto sprite = Sprite::create(picture);
  sprite->setColor(tint);
  return sprite;
}

Ref<Button> rewardButton(std::string_view picture, int eventId, Callback onClick) {
  const bool isTaken = NewsVO::isVoteRate(eventId);
  const std::string_view look = isTaken ? art::kReceived : picture;
  auto button = Button::create(pictureIn(look), pictureIn(look, color::kGrey), std::move(onClick));
  button->setDisabledLook(pictureIn(look, color::kGrey));
  button->setEnabled(!isTaken);
  return button;
}

// Where a successful claim's answer gives the player's new gold.
std::string_view goldFieldOf(int eventId) { return eventId == NewsVO::kLikeEvent ? "cgold" : "g"; }

// The reward of an event that the payment data does not list reads as 0.
std::string rewardText(int eventId) {
  return ConfigLoader::CFS("t_m63", StringUtil::formatNumber(PaymentVO::getEventReward(eventId)));
}

}  // namespace

VoteView::VoteView() : Popup({.touchPriority = kTouchPriority, .outsideTouch = OutsideTouch::ClosesOnRelease}) {
  const auto panel = setPanel(Sprite::create(art::kPanel));
  panel->setVisible(false);
  const Size size = panel->getContentSize();
  panel->addAt(Sprite::create(art::kHeader), anchor::kTop, {size.width / 2, size.height - 18});
  panel->addAt(Sprite::create(art::kDivider), {size.width / 2, size.height / 2 - 30})->setScaleX(1.5F);
  const auto addLine = [&panel](const std::string& text, Color tint, float y) {
    return panel->addAt(LabelUtil::createLabelUtil(text, 30, tint), anchor::kBottomLeft, {48, y});
  };
  addLine(ConfigLoader::CFS("t_m62"), color::kWhite, 220);
  addLine(rewardText(NewsVO::kLikeEvent), color::kYellow, 180);
  const auto voteTitle = addLine(ConfigLoader::CFS("t_m64"), color::kWhite, 95);
  const auto voteReward = addLine(rewardText(NewsVO::kVoteEvent), color::kYellow, 45);

  const auto menu = addMenu(*panel, kMenuPriority, 10);
  menu->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &Popup::close)), {0.62F, 0.62F},
              {size.width - 5, size.height - 15});
  like_ = menu->addAt(rewardButton(art::kLike, NewsVO::kLikeEvent, guarded(this, &VoteView::onLikeBtnClick)),
                      anchor::kRight, {size.width - 35, 225});
  vote_ = menu->addAt(rewardButton(art::kVote, NewsVO::kVoteEvent, guarded(this, &VoteView::onVoteBtnClick)),
                      anchor::kRight, {size.width - 35, 85});
  if (ConfigLoader::getInstance().getRemoteConfig().eventFlag == kHiddenVoteFlag) {
    vote_->setVisible(false);
    voteTitle->setVisible(false);
    voteReward->setVisible(false);
    vote_->setEnabled(false);
  }
  CoreEvents::getInstance().loggedOut.connect(this, &Node::removeFromParent);
}

void VoteView::open() {
  const auto view = create();
  addToScene(view, kZ);
  view->show();
}

void VoteView::updateEventId(int eventId, bool isTaken) {
  if (const auto found = NewsVO::event_rewards.find(eventId); found != NewsVO::event_rewards.end()) {
    found->second = isTaken;
  }
}

void VoteView::onDisableBtn(Button& button) {
  button.setNormalLook(pictureIn(art::kReceived));
  button.setDisabledLook(pictureIn(art::kReceived, color::kGrey));
  button.setEnabled(false);
}

Button& VoteView::buttonOf(int eventId) const { return eventId == NewsVO::kLikeEvent ? *like_ : *vote_; }

void VoteView::onLikeBtnClick() {
  if (UserVO::loginType != LoginType::Social) return MessageTipUtil::showMessage(ConfigLoader::CFS("t_m66"));
  claim(NewsVO::kLikeEvent);
}

// Unlike a like, a vote counts on the badge at once.
void VoteView::onVoteBtnClick() {
  claim(NewsVO::kVoteEvent);
  CoreEvents::getInstance().badgesChanged.emit();
}

void VoteView::claim(int eventId) {
  buttonOf(eventId).setEnabled(false);
  updateEventId(eventId, true);
  // Left out once the session has ended (ApiPortal::sendRequest); a late answer ends no newer request's overlay, and
  // leaves a newer balance alone.
  const PaymentAsked asked{.wait = CoreEvents::getInstance().startWaiting(kClaimWait)};
  ApiPortal(ApiPortal::kMiniGame, "event_reward")
      .putParams("action_id", eventId)
      .sendRequest([self = Handle<VoteView>(this), eventId, asked](const PortalAnswer& answer) {
        settleClaim(eventId, answer, asked);
        // The popup may have been closed meanwhile: the mark and the gold are settled all the same.
        if (self) self->onClaimAnswer(eventId, answer);
      });
}

void VoteView::settleClaim(int eventId, const PortalAnswer& answer, const PaymentAsked& asked) {
  const CoreEvents& events = CoreEvents::getInstance();
  events.endWaiting(asked.wait);
  if (answer.isSuccess()) {
    UserVO::setGoldAsOf(asked.goldRevision, readGold(answer.data[goldFieldOf(eventId)], UserVO::gold));
    events.profileChanged.emit();
  }
  updateEventId(eventId, answer.isSuccess());
  events.badgesChanged.emit();
}

void VoteView::onClaimAnswer(int eventId, const PortalAnswer& answer) {
  const bool isLike = eventId == NewsVO::kLikeEvent;
  if (!answer.isSuccess()) {
    buttonOf(eventId).setEnabled(true);
    return MessageTipUtil::showMessage(ConfigLoader::CFS(isLike ? "t_m68" : "t_m67"));
  }
  onDisableBtn(buttonOf(eventId));
  if (isLike) {
    ModelLocator::getInstance().callLikePage();
  } else {
    ModelLocator::getInstance().callVoteApp();
  }
  close();
}

}  // namespace cardhall
