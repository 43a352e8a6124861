#include "desktop/Options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace cardhall {
namespace {

namespace fs = std::filesystem;

constexpr int kMinSide = 160;
constexpr int kMaxSide = 8192;

std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), side).ptr;
  if (end != text.data() + text.size() || side < kMinSide || side > kMaxSide) return std::nullopt;
  return side;
}

Size parseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  const auto width = parseSide(text.substr(0, cross));
  const auto height = cross == text.npos ? std::nullopt : parseSide(text.substr(cross + 1));
  if (width && height) return {*width, *height};
  throw std::runtime_error(
      fmt::format("--size: expected WxH with sides from {} to {}, not \"{}\"", kMinSide, kMaxSide, text));
}

std::string bundledTheme() {
  return (fs::read_symlink("/proc/self/exe").parent_path() / CARDHALL_THEME_FROM_BINARY).lexically_normal();
}

std::string defaultDataFolder() {
  // The XDG rules say to ignore a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return fs::path(data) / "cardhall";
  if (const char* home = std::getenv("HOME"); home && home[0]) return fs::path(home) / ".local/share/cardhall";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

void prepareFolders(Options& options) {
  std::error_code error;
  if (options.assetFolder.empty()) options.assetFolder = bundledTheme();
  if (!fs::is_directory(options.assetFolder, error)) {
    throw std::runtime_error("there is no asset folder at " + options.assetFolder);
  }
  if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
  fs::create_directories(options.dataFolder, error);
  if (error) {
    throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", options.dataFolder, error.message()));
  }
}

}  // namespace

std::optional<Options> readOptions(int argc, const char* const* argv) {
  Options options;
  std::string size;
  CLI::App parser("A hall of Vietnamese card and betting games.", "cardhall");
  parser.set_version_flag("--version", "cardhall " CARDHALL_VERSION);
  parser.add_option("--deployment", options.deploymentFile, "The operator's hosts and keys, as JSON")
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  parser.add_option("--assets", options.assetFolder, "Pictures, sounds and texts (default: the bundled theme)")
      ->option_text("DIR");
  parser.add_option("--data-dir", options.dataFolder, "Where settings are kept (default: $XDG_DATA_HOME/cardhall)")
      ->option_text("DIR");
  const auto* sizeOption =
      parser.add_option("--size", size, "The window's size and shape (default: 1280x720)")->option_text("WxH");

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& answer) {
    parser.exit(answer);
    return std::nullopt;
  }
  if (*sizeOption) options.windowSize = parseSize(size);
  prepareFolders(options);
  return options;
}

}  // namespace cardhall
