#include "ui/leftover/PropertyList.h"

#include <pugixml.hpp>

#include "engine/assets/FileUtils.h"

namespace cardhall {
namespace {

constexpr int kMaxDepth = 16;

Json toJson(pugi::xml_node value, int depth) {
  if (std::string_view(value.name()) != "dict" || depth > kMaxDepth) return value.text().as_double();
  Json::Members members;
  for (const pugi::xml_node key : value.children("key")) {
    members.emplace_back(key.child_value(), toJson(key.next_sibling(), depth + 1));
  }
  return Json::object(std::move(members));
}

}  // namespace

Json readPropertyList(std::string_view file) {
  const auto xml = FileUtils::getInstance().read(file);
  pugi::xml_document document;
  if (!xml || !document.load_buffer(xml->data(), xml->size())) return {};
  return toJson(document.child("plist").child("dict"), 0);
}

}  // namespace cardhall
