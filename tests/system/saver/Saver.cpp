// A client's saving alone, for a test that kills it: `saver save FOLDER FIRST` stores step after step, from FIRST on,
// until it is killed, and tells each finished step on standard output; `saver show FOLDER` prints what a fresh start
// reads.
#include <charconv>
#include <string>
#include <string_view>

#include <unistd.h>

#include "core/model/UserVO.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"
#include "tests/system/saver/SaverSteps.h"

namespace {

using namespace cardhall;

void tell(const std::string& line) {
  const std::string text = line + "\n";
  // Unbuffered, so that what was told is in the file when the process is killed.
  if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(2);
}

int save(int first) {
  tell("ready");
  for (int step = first; step < first + saver::kMostSteps; ++step) {
    UserVO::setToken(saver::tokenOf(step));
    UserVO::storeUserName(saver::nameOf(step));
    UserDefault::getInstance().setIntegerForKey(saver::slotOf(step), step);
    tell(std::to_string(step));
  }
  return 0;
}

int show() {
  Json::Members slots;
  for (int slot = 0; slot < saver::kSlots; ++slot) {
    const std::string key = saver::slotOf(slot);
    slots.emplace_back(key, UserDefault::getInstance().getIntegerForKey(key, -1));
  }
  tell(Json::object({{"token", UserVO::getToken()}, {"name", UserVO::getUserName2()}, {"slots", Json::object(slots)}})
           .dump());
  return 0;
}

}  // namespace

int main(int count, char** arguments) {
  const std::string_view mode = count >= 3 ? arguments[1] : "";
  if (mode.empty()) return 1;
  UserDefault::getInstance().setDirectory(arguments[2]);
  if (mode == "show") return show();
  int first = 0;
  const std::string_view text = count == 4 ? arguments[3] : "";
  if (mode != "save" || std::from_chars(text.data(), text.data() + text.size(), first).ec != std::errc()) return 1;
  return save(first);
}
