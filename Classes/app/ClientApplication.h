// The client as an application of the engine: what it sets up at launch, and what it does on a pause.
#pragma once

#include "core/config/Deployment.h"
#include "engine/Application.h"

namespace cardhall {

// A process launches it once. The host has set the asset root and the data folder, and has installed itself.
class ClientApplication : public Application {
 public:
  // Reads the deployment that ships with the assets. Throws DeploymentError.
  static Deployment findDeployment();

  explicit ClientApplication(Deployment deployment) { Deployment::current() = std::move(deployment); }

  void applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

}  // namespace cardhall
