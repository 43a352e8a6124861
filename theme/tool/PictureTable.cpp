/*
 * Turns table rows into a flat list of pictures and draws them. One reader goes through the tables
 * in turn: pictures, aliases and taken names add up across them, while sheet, folder and the row
 * open for further layers start afresh with each table. Aliases wait until the last table has been
 * read, so one may point at a picture defined later. Drawing is separate and needs only a finished
 * picture.
 */
#include "theme/tool/PictureTable.h"

#include <cstdio>

#include "theme/paint/Style.h"
#include "theme/tool/Expansion.h"

namespace cardhall::theme {
namespace {

// With a border of 1 on both sides such a picture takes 4002, which still fits a sheet side of
// 4096.
constexpr int kLargestSide = 4000;

// Call read for each table, then finish once: finish moves the pictures out and leaves the reader
// unfit for further use.
class TableReader {
 public:
  void read(const SourceFile& table) {
    sheet_.clear();
    folder_.clear();
    variants_.clear();
    for (const Row& row : readRows(table)) blaming(row.place, [&] { readRow(row); });
  }

  std::vector<Picture> finish() {
    for (const Alias& alias : aliases_) {
      // The alias's own folder goes first: in folder "ui/", the target "ok" is looked up as
      // "ui/ok" and then as "ok". Only pictures are indexed, so an alias of an alias fails.
      auto target = indices_.find(alias.folder + alias.target);
      if (target == indices_.end()) target = indices_.find(alias.target);
      if (target == indices_.end()) fail("{}: no picture is drawn as '{}'", places_.at(alias.name), alias.target);
      pictures_[target->second].names.push_back(alias.name);
    }
    return std::move(pictures_);
  }

 private:
  struct Alias {
    std::string name;
    std::string folder;
    std::string target;
  };

  void readRow(const Row& row) {
    const std::vector<std::string>& words = row.words;
    // A '+' row extends the pictures of the row above. Rows of other kinds clear variants_ first,
    // so a '+' below a directive or an alias ends in the error further down.
    if (words[0] == "+" && words.size() > 1 && !variants_.empty()) return addLayer(row, 1);
    variants_.clear();
    if (words[0] == "@sheet" && words.size() == 2) return setSheet(words[1]);
    if (words[0] == "@folder" && words.size() <= 2) return setFolder(words.size() == 2 ? words[1] : "");
    if (words.size() == 3 && words[1] == "=") return addAliases(row);
    if (words.size() < 3 || words[0] == "+")
      fail("expected 'name WxH style', 'name = other' or, below a picture, '+ style'");
    addPictures(row);
  }

  void setSheet(const std::string& sheet) {
    if (sheet != kLoose && std::ranges::find(kSheets, sheet) == kSheets.end()) fail("unknown sheet '{}'", sheet);
    sheet_ = sheet;
  }

  void setFolder(const std::string& folder) {
    // The slash is added here because names are simply appended to the folder. A bare @folder
    // leads back to the top.
    folder_ = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
  }

  // Pictures and aliases share one set of names, across tables too. Loose pictures are written
  // below the output folder under this name, hence the check for paths that lead out of it.
  std::string claimName(const Variant& variant, const Row& row) {
    std::string name = folder_ + variant.name;
    if (name.starts_with('/') || name.find("../") != name.npos) fail("'{}' lies outside the theme", name);
    const auto [entry, isNew] = places_.emplace(name, row.place);
    if (!isNew) fail("'{}' is already defined at {}", name, entry->second);
    return name;
  }

  void addAliases(const Row& row) {
    for (const Variant& variant : expandName(row.words[0])) {
      aliases_.push_back({claimName(variant, row), folder_, variant.substitute(row.words[2])});
    }
  }

  void addPictures(const Row& row) {
    if (sheet_.empty()) fail("a picture needs an @sheet line above it");
    variants_ = expandName(row.words[0]);
    for (const Variant& variant : variants_) {
      Picture picture{.names = {claimName(variant, row)}, .sheet = sheet_};
      const std::string size = variant.substitute(row.words[1]);
      char rest = 0;
      // The %c catches trailing text: "120x60" converts two values, "120x60px" three and "120"
      // one. Five characters per number keep the value within an int.
      if (std::sscanf(size.c_str(), "%5dx%5d%c", &picture.width, &picture.height, &rest) != 2 ||
          std::min(picture.width, picture.height) < 1 || std::max(picture.width, picture.height) > kLargestSide) {
        fail("'{}' is not a size such as 120x60", size);
      }
      // Must come before the push_back, while the size is still the new picture's index.
      indices_[picture.names[0]] = pictures_.size();
      pictures_.push_back(std::move(picture));
    }
    // Skips the name and the size; the rest of the row is the bottom layer.
    addLayer(row, 2);
  }

  void addLayer(const Row& row, std::size_t firstWord) {
    for (const Variant& variant : variants_) {
      Row layer{row.place};
      for (const std::string& word : std::span(row.words).subspan(firstWord)) {
        layer.words.push_back(variant.substitute(word));
      }
      // The open row's pictures are the last ones in the list: with 10 pictures and 4 variants,
      // variant 1 belongs to picture 10 - 4 + 1 = 7. This relies on each variant's index being its
      // position in variants_.
      pictures_[pictures_.size() - variants_.size() + variant.index].layers.push_back(std::move(layer));
    }
  }

  std::string sheet_;
  std::string folder_;
  std::vector<Variant> variants_;  // Of the row that a further layer would belong to.
  std::vector<Picture> pictures_;
  std::vector<Alias> aliases_;
  // Where each name, picture or alias, was defined.
  std::map<std::string, std::string> places_;
  // Positions instead of pointers, because pictures_ moves its elements as it grows.
  std::map<std::string, std::size_t> indices_;
};

}  // namespace

std::vector<Picture> parsePictures(const std::vector<SourceFile>& tables) {
  TableReader reader;
  for (const SourceFile& table : tables) reader.read(table);
  return reader.finish();
}

std::vector<Picture> loadPictures(const std::string& sourceFolder) {
  return parsePictures(readFolder(sourceFolder + "/pictures", ".txt"));
}

// Every layer is drawn onto the same image in list order, so a later one lands on top of those
// before it.
Image render(const Picture& picture) {
  Image image(picture.width, picture.height);
  const Box whole{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
  for (const Row& layer : picture.layers) {
    blaming(layer.place, [&] {
      Canvas canvas(image);
      drawStyle(canvas, whole, layer.words[0], Options(std::span(layer.words).subspan(1)));
    });
  }
  return image;
}

}  // namespace cardhall::theme
