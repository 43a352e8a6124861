// The desktop client.
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "core/config/Deployment.h"
#include "desktop/DesktopApplication.h"
#include "desktop/DesktopHost.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "engine/assets/FileUtils.h"
#include "engine/storage/UserDefault.h"

int main(int argc, char** argv) try {
  using namespace cardhall;

  const auto options = readOptions(argc, argv);
  if (!options) return EXIT_SUCCESS;
  FileUtils::getInstance().setAssetRoot(options->assetFolder);
  UserDefault::getInstance().setDirectory(options->dataFolder);
  const std::string& deploymentFile = options->deploymentFile;
  Deployment::current() = deploymentFile.empty() ? Deployment::loadFromSearchPaths() : Deployment::load(deploymentFile);
  Host::install(make<DesktopHost>());

  auto application = makeDesktopApplication(*options);
  Window window(options->windowSize);
  runMainLoop(window, std::move(application));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "cardhall: {}\n", error.what());
  return EXIT_FAILURE;
}
