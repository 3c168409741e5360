// Walking the registry for the traces of Trevlin.
#include "tests/installer/registry_scan.h"

#include <algorithm>

#include "win/com/utf16.h"
#include "win/windows_api.h"

namespace trevlin::testing {

namespace {

// Deeper than any key of Trevlin's; it also bounds a walk that meets a key linking upwards.
constexpr int kMaxDepth = 24;

// The needles are ASCII (names and GUIDs), so ASCII letters are all that need folding; the C
// library's towlower costs a call into Wine's msvcrt per character, seconds over a registry.
std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return text;
}

class Walk {
 public:
  Walk(const std::vector<std::string>& needles, RegistryTraces& found) : found_(found) {
    for (const std::string& needle : needles) needles_.push_back(Lower(win::Utf16FromUtf8(needle)));
  }

  void Key(HKEY parent, const std::wstring& name, const std::wstring& path, REGSAM view,
           int depth) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS) return;
    std::wstring values;
    bool mentions = Mentions(path);
    for (DWORD i = 0;; ++i) {
      DWORD nameSize = static_cast<DWORD>(valueName_.size());
      DWORD dataSize = static_cast<DWORD>(data_.size());
      DWORD type = 0;
      if (RegEnumValueW(key, i, valueName_.data(), &nameSize, nullptr, &type, data_.data(),
                        &dataSize) != ERROR_SUCCESS) {
        break;
      }
      const std::wstring valueText = Text(type, data_.data(), dataSize);
      const std::wstring label(valueName_.data(), nameSize);
      mentions = mentions || Mentions(label) || Mentions(valueText);
      values += (label.empty() ? L"@" : label) + L" = " + valueText + L"\n";
    }
    if (mentions) found_[win::Utf8FromUtf16(path)] = win::Utf8FromUtf16(values);
    if (depth < kMaxDepth) {
      std::vector<wchar_t> child(256);
      for (DWORD i = 0;; ++i) {
        DWORD childSize = static_cast<DWORD>(child.size());
        if (RegEnumKeyExW(key, i, child.data(), &childSize, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
          break;
        }
        const std::wstring childName(child.data(), childSize);
        Key(key, childName, path + L"\\" + childName, view, depth + 1);
      }
    }
    RegCloseKey(key);
  }

 private:
  bool Mentions(const std::wstring& text) const {
    const std::wstring lower = Lower(text);
    return std::any_of(needles_.begin(), needles_.end(), [&](const std::wstring& needle) {
      return lower.find(needle) != std::wstring::npos;
    });
  }

  static std::wstring Text(DWORD type, const BYTE* data, DWORD size) {
    if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) {
      std::wstring text(reinterpret_cast<const wchar_t*>(data), size / sizeof(wchar_t));
      while (!text.empty() && text.back() == L'\0') text.pop_back();
      std::replace(text.begin(), text.end(), L'\0', L'|');
      return text;
    }
    if (type == REG_DWORD && size == sizeof(DWORD)) {
      DWORD number = 0;
      memcpy(&number, data, sizeof number);
      return std::to_wstring(number);
    }
    return L"(" + std::to_wstring(size) + L" bytes of type " + std::to_wstring(type) + L")";
  }

  std::vector<std::wstring> needles_;
  RegistryTraces& found_;
  // The registry's limits: 16383 characters for a value's name; larger data is skipped.
  std::vector<wchar_t> valueName_ = std::vector<wchar_t>(16384);
  std::vector<BYTE> data_ = std::vector<BYTE>(65536);
};

}  // namespace

// The 64-bit view holds the 32-bit one too, below the Wow6432Node keys.
RegistryTraces FindInRegistry(const std::vector<std::string>& needles,
                              const std::vector<std::wstring>& machineKeys) {
  RegistryTraces found;
  Walk walk(needles, found);
  walk.Key(HKEY_CURRENT_USER, L"", L"HKCU", KEY_WOW64_64KEY, 0);
  for (const std::wstring& key : machineKeys) {
    walk.Key(HKEY_LOCAL_MACHINE, key, L"HKLM\\" + key, KEY_WOW64_64KEY, 1);
  }
  return found;
}

RegistryTraces FindInWholeRegistry(const std::vector<std::string>& needles) {
  RegistryTraces found;
  Walk walk(needles, found);
  walk.Key(HKEY_CURRENT_USER, L"", L"HKCU", KEY_WOW64_64KEY, 0);
  walk.Key(HKEY_LOCAL_MACHINE, L"", L"HKLM", KEY_WOW64_64KEY, 0);
  return found;
}

std::string Describe(const RegistryTraces& traces) {
  if (traces.empty()) return "(nothing)\n";
  std::string text;
  for (const auto& [path, values] : traces) {
    text += path + "\n";
    size_t start = 0;
    while (start < values.size()) {
      const size_t end = values.find('\n', start);
      text += "    " + values.substr(start, end - start) + "\n";
      start = end == std::string::npos ? values.size() : end + 1;
    }
  }
  return text;
}

}  // namespace trevlin::testing
