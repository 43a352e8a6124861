// The command that renders the bundled theme, or a contact sheet of some of its pictures.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "theme/tool/ContactSheet.h"
#include "theme/tool/ThemeBuilder.h"

// The try block spans the whole function, so a std::exception from loading, drawing or building
// ends as one line on stderr and exit code 1.
int main(int argc, char** argv) try {
  using namespace cardhall::theme;

  std::string sources = THEME_SOURCES;
  std::string output;
  std::string pattern;
  std::vector<std::string> grounds{"wine", "felt"};
  double zoom = 1;
  CLI::App app("Renders the pictures, sounds and texts of the theme.");
  app.add_option("--sources", sources, "The theme's source folder")->check(CLI::ExistingDirectory);
  app.add_option("-o,--output", output, "The folder to render into, or the contact sheet's PNG file")->required();
  auto* contact = app.add_option("--contact", pattern, "Show the pictures whose name or table matches this expression");
  // CLI11 refuses --on and --zoom without --contact, and the delimiter splits "wine,felt" into two
  // grounds.
  app.add_option("--on", grounds, "The colours to show them on")->delimiter(',')->capture_default_str()->needs(contact);
  app.add_option("--zoom", zoom, "Magnify the contact sheet")->check(CLI::Range(0.1, 8.0))->needs(contact);
  // Returns from main() on a parse error or --help, with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  // True once --contact was given, which also decides whether the output is a file or a folder.
  if (*contact) {
    drawContactSheet(loadPictures(sources), pattern, grounds, zoom).savePng(output);
  } else {
    buildTheme({.sources = sources, .fonts = ROBOTO_DIR, .output = output});
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "cardhall-theme: {}\n", error.what());
  return 1;
}
