// The command that renders the bundled theme, or a contact sheet of some of its pictures.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "theme/tool/ContactSheet.h"
#include "theme/tool/ThemeBuilder.h"

int main(int argc, char** argv) try {
  using namespace cardhall::theme;

  std::string sources = THEME_SOURCES;
  std::string output;
  std::string pattern;
  double zoom = 1;
  CLI::App app("Renders the pictures, sounds and texts of the theme.");
  app.add_option("--sources", sources, "The theme's source folder")->check(CLI::ExistingDirectory);
  app.add_option("-o,--output", output, "The folder to render into, or the contact sheet's PNG file")->required();
  auto* contact = app.add_option("--contact", pattern, "Show the pictures whose name or table matches this expression");
  app.add_option("--zoom", zoom, "Magnify the contact sheet")->check(CLI::Range(0.1, 8.0))->needs(contact);
  CLI11_PARSE(app, argc, argv);

  if (*contact) {
    drawContactSheet(loadPictures(sources), pattern, zoom).savePng(output);
  } else {
    buildTheme({.sources = sources, .fonts = ROBOTO_DIR, .output = output});
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "cardhall-theme: {}\n", error.what());
  return 1;
}
