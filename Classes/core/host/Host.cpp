/*
 * Keeps the installed host, with the Java activity as the fallback, and passes the host's answers
 * through the scheduler to ModelLocator or PlatformInterface.
 */
#include "core/host/Host.h"

#include "core/host/InterfaceJNI.h"
#include "core/host/ModelLocator.h"
#include "core/host/PlatformInterface.h"
#include "engine/scene/Scheduler.h"

namespace cardhall {

Host& Host::current() {
  const auto& installed = immortal<Ref<Host>>();
  return installed ? *installed : InterfaceJNI::getInstance();
}

// Installing null brings the Java activity back, since current() tests the reference at each call.
void Host::install(Ref<Host> host) { immortal<Ref<Host>>() = std::move(host); }

void Host::answer(HostFunction function, std::string json) {
  // The closure owns the text, because it runs after this has returned.
  Scheduler::getInstance().post(
      [function, json = std::move(json)] { ModelLocator::getInstance().callOutCallback(function, json); });
}

void Host::answerSocial(int callbackId, std::string json) {
  Scheduler::getInstance().post(
      [callbackId, json = std::move(json)] { PlatformInterface::getIns().CallFunctionName(callbackId, json); });
}

}  // namespace cardhall
