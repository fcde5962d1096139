/*
 * Both readers get a worksheet's text, from a folder or over HTTP, and pass it to ParseCsv. A
 * failed read becomes a Worksheet with only `error` set. The folder reader calls back before Read
 * returns, the other when its request is done.
 */
#include "platform/local/CsvSpreadsheet.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/System.h"
#include "platform/Http.h"
#include "platform/local/Csv.h"

namespace platform {
namespace {

/// The value is escaped, so that it cannot change the shape of the address.
void Fill(std::string& address, std::string_view mark, std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    // std::isalnum is undefined for negative values, which a plain char can have.
    const auto byte = static_cast<unsigned char>(c);
    const bool isPlain = byte < 0x80 && (std::isalnum(byte) || c == '-' || c == '_');
    // A space becomes %20. Braces are escaped too, so an id cannot bring in a "{sheet}" mark for
    // the second Fill.
    escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  for (auto at = address.find(mark); at != std::string::npos; at = address.find(mark, at + escaped.size())) {
    address.replace(at, mark.size(), escaped);
  }
}

}  // namespace

void CsvFolderReader::Read(const SheetSearch& search, std::function<void(const Worksheet&)> onRead) {
  const std::filesystem::path file = folder / (search.worksheet + ".csv");
  const auto text = engine::ReadFile(file);
  onRead(text ? ParseCsv(*text) : Worksheet{.error = "cannot read " + file.string()});
}

void CsvHttpReader::Read(const SheetSearch& search, std::function<void(const Worksheet&)> onRead) {
  std::string address = addressPattern;
  Fill(address, "{id}", search.spreadsheetId);
  Fill(address, "{sheet}", search.worksheet);
  // The callback holds `onRead` and not the reader.
  engine::Service<Http>().Get(address, [onRead = std::move(onRead)](const HttpResponse& response) {
    onRead(response.Succeeded() ? ParseCsv(response.body)
                                : Worksheet{.error = "cannot fetch it: " + response.error});
  });
}

}  // namespace platform
