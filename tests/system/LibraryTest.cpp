// libcardhall.so in a real virtual machine. The steps and their checks are in java/HostRun.java.
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/storage/FolderLock.h"
#include "tests/system/SystemFixture.h"

namespace cardhall::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class Library : public SystemFixture {
 protected:
  // The assets are the bundled theme, beside whatever deployment the test writes.
  Library() {
    // Links suffice, as the theme is only read, and the test's deployment file can lie beside
    // them.
    for (const auto& entry : fs::directory_iterator(themeFolder())) {
      fs::create_symlink(entry.path(), folder_.path() / entry.path().filename());
    }
  }

  std::string runHost() {
    // With -Xcheck:jni the virtual machine prints its complaints about JNI misuse, and they end up
    // in the output that the tests compare.
    Process java({CARDHALL_JAVA, "-Xcheck:jni",
                  "-Djava.library.path=" + fs::path(CARDHALL_LIBRARY).parent_path().string(), "-cp", CARDHALL_HOST_JAR,
                  "HostRun", folder_.path(), data_.path()});
    // The sandbox has to be served from here while the program runs, or its requests would go
    // unanswered.
    EXPECT_TRUE(serveUntil([&java] { return java.hasEnded(); }));
    return java.output();
  }
};

TEST_F(Library, LivesAnActivitysLifeWithoutAComplaintFromTheVirtualMachine) {
  Json::Members deployment = sandbox_.deployment().members();
  // The card lies outside the Basic Multilingual Plane, where JNI's modified UTF-8 differs from
  // standard UTF-8, so a careless conversion would show.
  deployment.emplace_back("storePublicKey", "Tiến lên 🃏");
  writeDeployment(Json::object(deployment).dump());

  // The match is exact, so a single extra line from the virtual machine fails the test.
  EXPECT_EQ(runHost(), "Done.\n");
  ASSERT_THAT(sandbox_.webRequests("login"), ::testing::Not(::testing::IsEmpty()));
  EXPECT_EQ(sandbox_.webRequests("login").front().parameters["osname"], "Điện thoại 📱");
  EXPECT_EQ(sandbox_.webRequests(sandbox::Sandbox::kConfig).at(0).parameters["dv"], "java-device");
}

TEST_F(Library, ThrowsWhenItHasNoDeployment) {
  EXPECT_THAT(runHost(), ::testing::AllOf(HasSubstr("IllegalStateException"), HasSubstr("deployment.json")));
}

TEST_F(Library, StaysShutOnADataFolderThatAnotherClientHolds) {
  writeDeployment(sandbox_.deployment().dump());
  // Held by the test's own process until the end of the scope, so the Java process finds the
  // folder taken.
  const FolderLock elsewhere(data_.path());
  EXPECT_THAT(runHost(), ::testing::AllOf(HasSubstr("IllegalStateException"), HasSubstr(data_.path())));
  EXPECT_EQ(sandbox_.webRequests().size(), 0U);
}

TEST_F(Library, ExportsOnlyItsEntryPoints) {
  Process nm({"nm", "--dynamic", "--defined-only", "--just-symbols", CARDHALL_LIBRARY});
  // Waiting first makes sure that the list of symbols is complete before it is read.
  ASSERT_EQ(nm.wait(), 0) << nm.output();
  std::istringstream symbols(nm.output());
  for (std::string symbol; symbols >> symbol;) {
    EXPECT_TRUE(symbol == "JNI_OnLoad" || symbol.starts_with("Java_")) << symbol;
  }
}

}  // namespace
}  // namespace cardhall::test
