// A full-screen picture that blocks input while something loads. No screen uses it at present.
#pragma once

#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

class LoadingScene : public OnTopObjectUtil {
 public:
  static void startLoadingScene();
  static void stopLoadingScene();

  LoadingScene();
};

}  // namespace cardhall
