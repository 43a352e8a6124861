// The desktop client.
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/ClientApplication.h"
#include "desktop/DesktopHost.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "engine/assets/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace cardhall {
namespace {

Deployment loadDeployment(const std::string& file) {
  if (!file.empty()) return Deployment::load(file);
  try {
    return ClientApplication::findDeployment();
  } catch (const DeploymentError& error) {
    throw DeploymentError(fmt::format("{} (name one with --deployment, or run ./play for the sandbox)", error.what()));
  }
}

void takeDataFolder(const std::string& folder) try {
  UserDefault::getInstance().setDirectory(folder);
} catch (const FolderInUse& error) {
  throw FolderInUse(fmt::format("{}; --data-dir gives a second player a folder of their own", error.what()));
}

}  // namespace
}  // namespace cardhall

int main(int argc, char** argv) try {
  using namespace cardhall;

  const auto options = readOptions(argc, argv);
  if (!options) return EXIT_SUCCESS;
  FileUtils::getInstance().setAssetRoot(options->assetFolder);
  takeDataFolder(options->dataFolder);
  Host::install(make<DesktopHost>());

  auto application = std::make_unique<ClientApplication>(loadDeployment(options->deploymentFile));
  Window window(options->windowSize);
  runMainLoop(window, std::move(application));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "cardhall: {}\n", error.what());
  return EXIT_FAILURE;
}
