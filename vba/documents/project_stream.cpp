// The PROJECT stream's lines, and the decryption of [MS-OVBA] 2.4.3.3.
#include "vba/documents/project_stream.h"

#include <optional>

#include "runtime/text.h"
#include "vba/documents/format_error.h"
#include "vba/files/module_text.h"

namespace trevlin::vba {
namespace {

// Reads the module lists and the lock state from the PROJECT stream's text. ParseProjectStream
// splits it into key=value lines and sorts the values by key. The GC value is hex text that
// DecryptProjectData turns into bytes with FromHex and then decrypts, each byte depending on those
// before it.
std::optional<uint8_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  return std::nullopt;
}

std::string FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) FailFormat("encrypted data of an odd number of hex digits");
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const std::optional<uint8_t> high = HexDigit(hex[i]);
    const std::optional<uint8_t> low = HexDigit(hex[i + 1]);
    if (!high || !low) FailFormat("encrypted data with a character that is not a hex digit");
    // The first digit is the high half: "A7" gives 10 * 16 + 7 = 167.
    bytes += static_cast<char>(*high << 4 | *low);
  }
  return bytes;
}

// A module's name in a Document= line ends at the "/" before its version.
std::string NameBefore(std::string_view value, char end) {
  // Without the end character find gives npos, and the whole value is kept.
  return std::string(TrimBlanks(value.substr(0, value.find(end))));
}

}  // namespace

std::string DecryptProjectData(std::string_view hex) {
  const std::string bytes = FromHex(hex);
  // Three leading bytes and four of length. The ignored bytes come on top, so next() still checks
  // for the end.
  if (bytes.size() < 7) FailFormat("encrypted data shorter than its 7-byte frame");
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t seed = byte(0);
  const uint8_t version_enc = byte(1);
  const uint8_t project_key_enc = byte(2);
  if ((seed ^ version_enc) != 2) FailFormat("encrypted data of a version other than 2");
  uint8_t unencrypted1 = seed ^ project_key_enc;
  uint8_t encrypted1 = project_key_enc;
  uint8_t encrypted2 = version_enc;
  size_t pos = 3;
  const auto next = [&] {
    if (pos >= bytes.size()) FailFormat("encrypted data cut off");
    const uint8_t enc = byte(pos++);
    // The cast drops the carry: 0xF0 + 0x20 gives 0x10. With encrypted2 0x12 and unencrypted1 0x05
    // the mask is 0x17, so 0x16 decrypts to 0x01.
    const uint8_t plain = enc ^ static_cast<uint8_t>(encrypted2 + unencrypted1);
    // The older encrypted byte must move along before encrypted1 is overwritten.
    encrypted2 = encrypted1;
    encrypted1 = enc;
    unencrypted1 = plain;
    return plain;
  };
  // Gives 0 to 3 bytes, 3 for a seed of 0x0E. Their values are dropped, but they must pass through
  // next() because the following bytes depend on them.
  for (int i = 0, ignored = (seed & 6) / 2; i < ignored; ++i) next();
  uint32_t length = 0;
  // Lowest byte first: 01 00 00 00 is 1.
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(next()) << (8 * i);
  // next() never moves pos past the end, so the subtraction cannot wrap. Bytes beyond the length
  // are ignored.
  if (length > bytes.size() - pos) FailFormat("encrypted data shorter than its length");
  std::string data;
  for (uint32_t i = 0; i < length; ++i) data += static_cast<char>(next());
  return data;
}

ProjectProperties ParseProjectStream(std::string_view text) {
  ProjectProperties properties;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    // A CR LF pair leaves an empty line between its two characters, which is skipped below for
    // having no "=".
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The first section header ends the properties; the lines from there on are not read.
    if (line.starts_with('[')) break;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    const std::string_view value = TrimBlanks(line.substr(equals + 1));
    if (EqualsIgnoreCase(key, "Document")) {
      properties.documents.push_back(NameBefore(value, '/'));
    } else if (EqualsIgnoreCase(key, "Module")) {
      properties.modules.push_back(std::string(value));
    } else if (EqualsIgnoreCase(key, "Class")) {
      properties.classes.push_back(std::string(value));
    } else if (EqualsIgnoreCase(key, "BaseClass")) {
      properties.designers.push_back(std::string(value));
    } else if (EqualsIgnoreCase(key, "GC")) {
      try {
        const std::string visibility = DecryptProjectData(Unquoted(value));
        // Locked means exactly one byte, and that byte zero.
        properties.locked = visibility.size() == 1 && visibility[0] == '\0';
      } catch (const FormatError&) {
        // A GC value that cannot be decrypted counts as not locked, and the remaining lines are
        // still read.
        properties.locked = false;
      }
    }
  }
  return properties;
}

}  // namespace trevlin::vba
