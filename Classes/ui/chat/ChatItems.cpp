#include "ui/chat/ChatItems.h"

#include "com/security/network/SocketEV.h"
#include "core/config/ConfigLoader.h"
#include "engine/render/NinePatch.h"
#include "engine/render/Sprite.h"
#include "ui/chat/ChatSprites.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kPhraseBackground = "contentUI/common/chat/chatitem_bg.9.png";
}

struct PhraseSet {
  const char* keyPrefix = "";
  int count = 0;
};

constexpr PhraseSet kCommonPhrases{"c_m1111_a_", 9};

PhraseSet phrasesOfGame(const SocketEV& connection) {
  if (connection.isBacay()) return {"c_m1111_3c_", 7};
  if (connection.isTLMN() || connection.isSAM()) return {"c_m1111_tls_", 6};
  if (connection.isSocDia()) return {"c_m1111_sd_", 7};
  if (connection.isBinh()) return {"c_m1111_mb_", 4};
  if (connection.isLieng()) return {"c_m1111_l_", 7};
  if (connection.isTaLa()) return {"c_m1111_tl_", 6};
  return {};
}

}  // namespace

EmoticonItem::EmoticonItem() : picture_(addAt(Sprite::create(), anchor::kBottomLeft, {15, 0})) {}

void EmoticonItem::show(int id) { picture_->setPicture(EmoticonSpr::getPicture(id)); }

void ChatTextItem::reloadData() {
  chatSampleTL.clear();
  for (const PhraseSet& set : {phrasesOfGame(SocketEV::getInstance()), kCommonPhrases}) {
    for (int index = 0; index < set.count; ++index) {
      chatSampleTL.push_back(ConfigLoader::CFS(set.keyPrefix + std::to_string(index)));
    }
  }
}

ChatTextItem::ChatTextItem() {
  setContentSize({winSize().width / 3 - 10, 75});
  const auto background =
      addAt(NinePatch::create(art::kPhraseBackground, getContentSize()), anchor::kBottomLeft, {5, 0});
  label_ = addAt(LabelUtil::createLabelUtil("", 28, color::kWhite, {getWidth() - 20, 0}),
                 background->getBoundingBox().center());
  label_->setHorizontalAlignment(HAlign::Left);
}

void ChatTextItem::show(int index) {
  // A new login may have shortened the list under a strip that is still on screen.
  label_->setString(index < std::ssize(chatSampleTL) ? chatSampleTL[index] : "");
}

const std::string& ChatTextItem::getPhrase() const { return label_->getString(); }

}  // namespace cardhall
