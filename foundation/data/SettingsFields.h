// Read-only view of one packaged settings asset (a JSON object per asset), read field by field:
// a settings class copies the fields it knows over its constructor defaults. It reads through the
// typed JSON reader's content rules (foundation/data/Json.h): a field that is missing keeps the
// default; a value that does not fit the field (another kind, a number out of its range) is a
// logged error naming the asset, the field and the value, and keeps the default too.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/JSONParser.h"

class SettingsFields {
 public:
  // The asset's JSON text; nothing when it is not valid JSON or not an object (logged).
  static std::optional<SettingsFields> Parse(std::string_view text, std::string assetName);

  const std::string& assetName() const { return assetName_; }
  bool Has(std::string_view name) const;
  // The "$type" entry, naming the settings class the asset was written for; empty when absent.
  std::string TypeTag() const;

  bool Read(std::string_view name, bool& out) const;
  bool Read(std::string_view name, int& out) const;
  bool Read(std::string_view name, float& out) const;
  bool Read(std::string_view name, double& out) const;
  bool Read(std::string_view name, std::string& out) const;
  bool Read(std::string_view name, std::vector<int>& out) const;
  bool Read(std::string_view name, std::vector<float>& out) const;
  bool Read(std::string_view name, std::vector<std::string>& out) const;
  // A nested record, or each record of a list of records.
  std::optional<SettingsFields> Object(std::string_view name) const;
  std::vector<SettingsFields> Objects(std::string_view name) const;

 private:
  SettingsFields(std::shared_ptr<const JsonNode> root, const JsonNode* node, std::string assetName,
                 std::string path);
  template <class T>
  bool ReadAs(std::string_view name, T& out) const;
  void Report(const JsonNode& value, std::string_view member, std::string_view problem) const;

  std::shared_ptr<const JsonNode> root_;  // keeps the parsed document alive
  const JsonNode* node_ = nullptr;        // the object this view reads
  std::string assetName_;
  std::string path_;  // where that object lies in the asset ("borders[2].pairValue"); empty at the top
};
