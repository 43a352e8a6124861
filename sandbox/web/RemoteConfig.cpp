/*
 * Assembles one JSON object from constant texts and the state of the hall. A single walk over the
 * hall's game ids fills two lists, the server addresses and the Tai Xiu entries, and both are then
 * nested with the ticker under "info". Nothing is kept between calls, so each document carries the
 * ports that the hall reports at that moment.
 */
#include "sandbox/web/RemoteConfig.h"

#include <fmt/core.h>

#include "sandbox/hall/Hall.h"

namespace cardhall::sandbox {
namespace {

constexpr const char* kTicker[] = {
    "Chào mừng bạn đến với sảnh bài! Chúc bạn chơi vui và gặp nhiều may mắn.",
    "Vào sảnh mỗi ngày để nhận quà, đủ năm ngày liên tiếp nhận quà lớn.",
    "Hòm thư của bạn có một thẻ nạp chào mừng, hãy mở ra xem nhé!",
    "Xu trong trò chơi chỉ để giải trí và không đổi được ra tiền thật.",
};

// Ids count from 1, and each is used twice, as the member's key and as its "id" field: the second
// text sits under "2" with id 2.
Json ticker() {
  Json::Members messages;
  for (int id = 1; const char* text : kTicker) {
    messages.emplace_back(std::to_string(id),
                          Json::object({{"id", id}, {"name", text}, {"path", ""}, {"des", text}, {"url", ""}}));
    ++id;
  }
  return Json::object(messages);
}

}  // namespace

Json remoteConfig(const std::string& webHost, const Hall& hall) {
  Json::Members servers;
  Json::Members taiXiu = {{"GameList", 1}, {"Time", Json::array({MiniGame::kBetSeconds, MiniGame::kResultSeconds})}};
  for (const std::string& gameId : hall.gameIds()) {
    // The hall's port is the third part, after a 0: a game on port 5000 gets an entry ending in
    // ":0:5000".
    servers.emplace_back(gameId, fmt::format("127.0.0.1:0:{}", hall.port(gameId)));
    taiXiu.emplace_back(gameId, 1);
  }
  // Phom has no server, but the client says "coming soon" only of a game that is listed.
  servers.emplace_back("Tala", "127.0.0.1:0:0");
  const Json info = Json::object({{"news", ticker()},
                                  {"server", Json::object(servers)},
                                  {"MiniGame", Json::object({{"TaiXiu", Json::object(taiXiu)}})}});
  return Json::object({{"info", info},
                       {"v", Json::object({{"v", 0}, {"s", ""}})},
                       {"m", Json::object({{"m", 0}, {"msg", ""}, {"l", ""}})},
                       {"pd", webHost},
                       {"ad", webHost},
                       {"md", webHost},
                       {"p", 1},
                       {"er", 1},
                       {"dis_iap", 0},
                       {"g1", Lobby::kSupportGift / 1000},
                       {"g0", 200},
                       {"app_id", ""},
                       {"fb_app_id", ""},
                       {"fb_url", ""},
                       {"phone", ""},
                       {"cskh_id", 0}});
}

}  // namespace cardhall::sandbox
