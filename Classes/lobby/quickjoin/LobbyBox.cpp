/*
 * Puts an icon and a looked-up caption on the box picture, on one line near its top.
 */
#include "lobby/quickjoin/LobbyBox.h"

#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBox = "contentUI/common/login/box.png";
}

}  // namespace

Ref<Node> createLobbyBox(std::string_view icon, std::string_view captionKey) {
  auto box = Sprite::create(art::kBox);
  box->setAnchorPoint(anchor::kBottomLeft);
  // Measured down from the top: a picture 400 high gives 362.
  const float headerY = box->getHeight() - 38;
  box->addAt(Sprite::create(icon), {42, headerY});
  box->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS(captionKey), 30), {box->getCenter().x, headerY});
  return box;
}

}  // namespace cardhall
