/*
 * Joins several JSON files into one document, writing members out as they are read, and offers a
 * reversible byte mask for the result. Each file is parsed whole before its members are copied, so
 * a syntax error is reported with its file and line.
 */
#include "theme/tool/TextTable.h"

#include <algorithm>
#include <map>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "theme/tool/Error.h"

namespace cardhall::theme {
namespace {

rapidjson::Document parseObject(const SourceFile& file) {
  rapidjson::Document document;
  if (document.Parse<rapidjson::kParseValidateEncodingFlag>(file.text.c_str()).HasParseError()) {
    // Line breaks before the error, plus one, give its line.
    const auto line = std::count(file.text.data(), file.text.data() + document.GetErrorOffset(), '\n') + 1;
    fail("{}:{}: {}", file.name, line, rapidjson::GetParseError_En(document.GetParseError()));
  }
  if (!document.IsObject()) fail("{}: expected an object of keys and texts", file.name);
  return document;
}

}  // namespace

std::string mergeTexts(const std::vector<SourceFile>& files) {
  rapidjson::StringBuffer json;
  rapidjson::Writer<rapidjson::StringBuffer> writer(json);
  std::map<std::string, std::string> owners;
  writer.StartObject();
  writer.Key("ConfigClient");
  writer.StartObject();
  for (const SourceFile& file : files) {
    const rapidjson::Document document = parseObject(file);
    for (const auto& member : document.GetObject()) {
      // RapidJSON keeps repeated members, so a key that occurs twice within one file is caught
      // here too.
      const auto [owner, isNew] = owners.emplace(member.name.GetString(), file.name);
      if (!isNew) fail("{}: '{}' is already defined in {}", file.name, owner->first, owner->second);
      member.name.Accept(writer);
      member.value.Accept(writer);
    }
  }
  writer.EndObject();
  writer.EndObject();
  return json.GetString();
}

// Applying the same key again restores the bytes: 0x41 ^ 0x4B is 0x0A, and 0x0A ^ 0x4B is 0x41. A
// byte equal to the key becomes zero, so the result has to be handled by its length.
std::string scramble(std::string bytes, char key) {
  for (char& byte : bytes) byte ^= key;
  return bytes;
}

}  // namespace cardhall::theme
