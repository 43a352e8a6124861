/*
 * Works out every file of the theme, compares each with a record of the last run and writes those
 * that differ. Listing the products parses the tables and lays out the sheets, so errors there
 * surface before the output folder is touched; drawing and sound synthesis wait inside each
 * product's write function. Those functions may run on several threads at once. Sheets and loose
 * pictures refer to the loaded list of pictures, which must stay alive and unchanged until the
 * writing is done.
 */
#include "theme/tool/ThemeBuilder.h"

#include <filesystem>
#include <functional>

#include "theme/tool/Error.h"
#include "theme/tool/Parallel.h"
#include "theme/tool/Sheet.h"
#include "theme/tool/Sound.h"
#include "theme/tool/TextTable.h"

namespace cardhall::theme {
namespace {

namespace fs = std::filesystem;

// The bundled texts are no secret: the key lies beside them, for a deployment that names none.
constexpr char kTextKey = 'K';
// The name in the theme, then the file in the fonts folder.
constexpr std::pair<const char*, const char*> kFonts[]{
    {"fz.TTF", "Roboto-Bold.ttf"}, {"f3.ttf", "Roboto-Medium.ttf"}, {"d10.ttf", "Roboto-Regular.ttf"}};

// One file of the theme.
struct Product {
  std::string name;
  std::string recipe;  // Everything from the sources that decides the file's bytes.
  // Gets the full path, and is called only if the file is outdated.
  std::function<void(const std::string& file)> write;
};

Product plainFile(const std::string& name, const std::string& bytes) {
  return {name, bytes, [bytes](const std::string& file) { writeFile(file, bytes); }};
}

// Places are left out, so moving a row to another line does not count as a change.
std::string recipeOf(const std::vector<Row>& rows) {
  std::string recipe;
  for (const Row& row : rows) {
    for (const std::string& word : row.words) recipe += word + ' ';
    recipe += '\n';
  }
  return recipe;
}

std::string recipeOf(const Picture& picture) {
  return fmt::format("{}x{} {}", picture.width, picture.height, recipeOf(picture.layers));
}

void writeTexture(const Sheet& sheet, const std::string& file) {
  Image texture(sheet.width, sheet.height);
  // Several threads may clear this, hence atomic. An empty sheet starts as not opaque and skips
  // the filling of gaps below.
  std::atomic<bool> isOpaque = !sheet.frames.empty();
  inParallel(sheet.frames.size(), [&](std::size_t index) {
    const Frame& frame = sheet.frames[index];
    const Image image = render(*frame.picture);
    if (!image.isOpaque()) isOpaque = false;
    // Threads paste into one texture without a lock; the packing gives every frame, border
    // included, an area of its own.
    texture.paste(image, frame.x, frame.y, kFrameBorder);
  });
  // The gaps between backdrops must not be what gives their sheet an alpha channel.
  if (isOpaque) std::for_each(texture.row(0), texture.row(sheet.height), [](auto& pixel) { pixel |= 0xff000000; });
  texture.savePng(file);
}

// A sheet without pictures still yields both of its files. The layout needs no place in the
// recipe, as it follows from the sizes and their order.
void addSheet(const std::string& name, const std::vector<Picture>& pictures, std::vector<Product>& products) {
  std::vector<const Picture*> members;
  std::string recipe;
  for (const Picture& picture : pictures) {
    if (picture.sheet != name) continue;
    members.push_back(&picture);
    recipe += recipeOf(picture);
  }
  const Sheet sheet = blaming("sheet " + name, [&] { return packSheet(members); });
  // The sheet is copied into the function, but its frames still point into `pictures`.
  products.push_back({name + ".png", recipe, std::bind_front(writeTexture, sheet)});
  products.push_back(plainFile(name + ".plist", propertyList(sheet, name + ".png")));
}

std::vector<Product> listProducts(const ThemeFolders& folders, const std::vector<Picture>& pictures) {
  std::vector<Product> products;
  for (const std::string_view sheet : kSheets) addSheet(std::string(sheet), pictures, products);
  for (const Picture& picture : pictures) {
    if (picture.sheet != kLoose) continue;
    // Refers to the caller's list, not to a copy. Each alias of a loose picture becomes a full
    // file of its own.
    const auto write = [&picture](const std::string& file) { render(picture).savePng(file); };
    for (const std::string& name : picture.names) products.push_back({name, recipeOf(picture), write});
  }
  for (const Sound& sound : parseSounds({"sounds.txt", readFile(folders.sources + "/sounds.txt")})) {
    // Copies the sound, because the parsed list is gone once this loop ends.
    const auto write = [sound](const std::string& file) { writeFile(file, encodeMp3(synthesise(sound))); };
    products.push_back({"soundmp3/" + sound.name, recipeOf(sound.voices), write});
  }
  for (const auto& [name, source] : kFonts) {
    products.push_back(plainFile(std::string("ctzip/") + name, readFile(folders.fonts + '/' + source)));
  }
  products.push_back(
      plainFile("vi/vi", scramble(mergeTexts(readFolder(folders.sources + "/texts", ".json")), kTextKey)));
  products.push_back(plainFile("vi/text.key", {kTextKey}));
  return products;
}

// Without a record the map is empty and everything counts as outdated.
std::map<std::string, std::string> readFingerprints(const std::string& file) {
  std::map<std::string, std::string> fingerprints;
  if (!fs::exists(file)) return fingerprints;
  for (const std::string& line : split(readFile(file), '\n')) {
    // Split at the first space, since a name may contain more. The empty piece after the last line
    // break is skipped.
    if (const auto space = line.find(' '); space != line.npos)
      fingerprints[line.substr(space + 1)] = line.substr(0, space);
  }
  return fingerprints;
}

}  // namespace

void buildTheme(const ThemeFolders& folders) {
  const std::vector<Picture> pictures = loadPictures(folders.sources);
  const std::vector<Product> products = listProducts(folders, pictures);

  // The styles are compiled in, so the tool's own bytes belong to every recipe.
  const std::hash<std::string> hash;
  const std::size_t tool = hash(readFile("/proc/self/exe"));
  const std::string record = folders.output + "/.fingerprints";
  std::map<std::string, std::string> before = readFingerprints(record);
  std::vector<const Product*> outdated;
  std::string finished;
  std::string underway;
  for (const Product& product : products) {
    const std::string fingerprint = std::to_string(hash(product.recipe) ^ tool);
    // A name new to the record gets an empty entry here, which equals no fingerprint. The file
    // must exist too, so one deleted by hand is made again.
    const bool isCurrent = before[product.name] == fingerprint && fs::exists(folders.output + '/' + product.name);
    if (!isCurrent) outdated.push_back(&product);
    finished += fmt::format("{} {}\n", fingerprint, product.name);
    // "outdated" can never equal a number, so a run that stops early redoes these files next time.
    underway += fmt::format("{} {}\n", isCurrent ? fingerprint : "outdated", product.name);
    // What remains in the map after the loop are files that are no longer produced.
    before.erase(product.name);
  }
  // Done before the record is replaced: if a removal fails, the old record still lists the file
  // for the next run.
  for (const auto& [name, fingerprint] : before) fs::remove(folders.output + '/' + name);

  // A run that fails half way must not leave new files under old fingerprints.
  writeFile(record, underway);
  inParallel(outdated.size(), [&](std::size_t i) { outdated[i]->write(folders.output + '/' + outdated[i]->name); });
  // Reached only if every write succeeded, as inParallel throws otherwise.
  writeFile(record, finished);
}

}  // namespace cardhall::theme
