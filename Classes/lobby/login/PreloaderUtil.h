// The loading screen over the login scene: it loads the tables' sheets and waits for the remote configuration.
#pragma once

#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

class Label;

class PreloaderUtil : public OnTopObjectUtil {
 public:
  static const Ref<PreloaderUtil>& getInstance();
  PreloaderUtil();

  // Calls back and leaves its parent once the player may go on. It stays for good when there is no configuration,
  // during maintenance, and when the player chooses to update.
  void startPreLoad(Callback onComplete);

  // For content that loads piece by piece: shows the progress, and asks for the configuration after the last piece.
  void onLoadAnImageComplete();

 private:
  void addLogo();
  void loadRemoteConfig();
  void loademoteConfigComplete(bool isLoaded);
  void endPreLoad();

  Ref<Label> percentage_;
  int loadedCount_ = 0;
  Callback onComplete_;
};

}  // namespace cardhall
