// Procedure texts, node keys and the host folder's text.
#include "tree/node_model.h"

#include "host/code_module.h"
#include "runtime/text.h"

namespace trevlin::tree {

std::string ProcedureText(std::string_view name, int32_t kind) {
  std::string text(name);
  switch (kind) {
    case host::vbext_pk_Let:
      text += kSuffixLet;
      break;
    case host::vbext_pk_Set:
      text += kSuffixSet;
      break;
    case host::vbext_pk_Get:
      text += kSuffixGet;
      break;
    default:
      break;
  }
  return text;
}

ProcedureName ParseProcedureText(std::string_view text) {
  struct Suffix {
    std::string_view text;
    int32_t kind;
  };
  static constexpr Suffix kSuffixes[] = {{kSuffixGet, host::vbext_pk_Get},
                                         {kSuffixLet, host::vbext_pk_Let},
                                         {kSuffixSet, host::vbext_pk_Set}};
  for (const Suffix& suffix : kSuffixes) {
    if (text.size() > suffix.text.size() && text.ends_with(suffix.text)) {
      return {std::string(text.substr(0, text.size() - suffix.text.size())), suffix.kind};
    }
  }
  return {std::string(text), host::vbext_pk_Proc};
}

std::string JoinKey(std::string_view first, std::string_view second) {
  std::string key;
  key.reserve(first.size() + kKeySeparator.size() + second.size());
  key += first;
  key += kKeySeparator;
  key += second;
  return key;
}

std::vector<std::string> SplitKey(std::string_view key) {
  return Split(key, kKeySeparator);
}

std::string HostFolderText(std::string_view hostName) {
  if (hostName == "Access") return "Microsoft Access Class Objects";
  return "Microsoft " + std::string(hostName) + " Objects";
}

}  // namespace trevlin::tree
