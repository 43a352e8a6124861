// Takes in a ranking, which comes as a bare array instead of the portal's usual answer.
#pragma once

#include "core/CoreEvents.h"
#include "core/model/RankVO.h"
#include "engine/http/HttpClient.h"

namespace cardhall {

struct ApiRank {
  static void onHttpRequestCompleted(const HttpResponse& response) {
    if (!response.isSucceed) return;
    RankVO::updateByJSON(Json::parse(response.body));
    CoreEvents::getInstance().rankingChanged.emit();
  }
};

}  // namespace cardhall
