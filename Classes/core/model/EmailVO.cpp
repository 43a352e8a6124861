/*
 * Builds one list of mails from two sources: the login data, which brings ids and statuses, and
 * the list answer, which brings ids and titles. Both go through addIfNew(), so an id is listed
 * once; the other methods look mails up in that list by id.
 */
#include "core/model/EmailVO.h"

#include "core/model/Records.h"
#include "engine/storage/Json.h"

namespace cardhall {
namespace {

void addIfNew(st_emaildata mail) {
  // The first entry for an id wins. A mail that the login data marked as read therefore stays read
  // when the list answer names it again with the default status, unread.
  if (!EmailVO::isExistId(mail.id)) EmailVO::emailData.push_back(std::move(mail));
}

}  // namespace

void EmailVO::updateJSON(const Json& loginData) {
  for (const Json& mail : loginData["news"].elements()) {
    addIfNew({.id = mail["id"].asInt(), .status = mail["status"].asInt()});
  }
}

void EmailVO::updateTileList(const Json& titles) {
  for (const Json& mail : titles.elements()) addIfNew({.id = mail["id"].asInt(), .title = mail["title"].asString()});
  // The highest id counts as the newest. Sorting moves the records, so a pointer from find() may
  // afterwards point at another mail.
  sortHighestFirst(emailData.begin(), emailData.end(), &st_emaildata::id);
}

void EmailVO::updateEmailDataTitle(int id, const st_emaildata& source) {
  if (st_emaildata* mail = find(id)) mail->title = source.title;
}

void EmailVO::updateEmailDataDes(int id, const st_emaildata& source) {
  if (st_emaildata* mail = find(id)) mail->description = source.description;
}

st_emaildata* EmailVO::find(int id) { return findById(emailData, id); }

bool EmailVO::isReadEmailId(int id) {
  const st_emaildata* mail = find(id);
  return mail && mail->status == st_emaildata::kRead;
}

int EmailVO::getNumEmailUnread() {
  // Counts only the exact value kUnread; a mail with some other status is neither unread here nor,
  // unless it is kRead, read in isReadEmailId().
  return static_cast<int>(std::count_if(emailData.begin(), emailData.end(),
                                        [](const st_emaildata& mail) { return mail.status == st_emaildata::kUnread; }));
}

void EmailVO::logout() {
  emailData.clear();
  isRequestListEmail = false;
}

}  // namespace cardhall
