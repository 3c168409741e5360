// Percent-encoding of paths in URIs and back.
#include "lsp/uri.h"

#include "vba/files/utf8_path.h"

namespace trevlin::lsp {
namespace {

namespace fs = std::filesystem;

bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

std::string Encode(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The path of a URI with that scheme, decoded: "scheme:" then "//host" or nothing, then the
// absolute path. Nothing for another scheme or a host other than localhost.
std::optional<std::string> PathOf(std::string_view uri, std::string_view scheme) {
  if (uri.size() <= scheme.size() || uri.substr(0, scheme.size()) != scheme ||
      uri[scheme.size()] != ':') {
    return std::nullopt;
  }
  std::string_view rest = uri.substr(scheme.size() + 1);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    rest.remove_prefix(slash);
  }
  if (!rest.starts_with('/')) return std::nullopt;
  return Decode(rest.substr(0, rest.find_first_of("?#")));
}

}  // namespace

std::string FileUri(const fs::path& path) {
  return "file://" + Encode(vba::PathToUtf8(fs::absolute(path).lexically_normal()));
}

std::optional<fs::path> PathOfFileUri(std::string_view uri) {
  const std::optional<std::string> path = PathOf(uri, "file");
  if (!path) return std::nullopt;
  return vba::PathFromUtf8(*path);
}

std::string ModuleUri(const fs::path& document, std::string_view file_name) {
  return std::string(kModuleScheme) + ":" +
         Encode(vba::PathToUtf8(fs::absolute(document).lexically_normal()) + "/" +
                std::string(file_name));
}

std::optional<DocumentModule> ParseModuleUri(std::string_view uri) {
  const std::optional<std::string> path = PathOf(uri, kModuleScheme);
  if (!path) return std::nullopt;
  const std::size_t slash = path->rfind('/');
  if (slash == 0 || slash + 1 >= path->size()) return std::nullopt;
  return DocumentModule{vba::PathFromUtf8(path->substr(0, slash)), path->substr(slash + 1)};
}

}  // namespace trevlin::lsp
