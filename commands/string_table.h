// The add-in's string table: the context menu's captions by resource id.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trevlin::commands {

struct StringResource {
  int32_t id;
  std::string_view text;
};

inline constexpr int32_t kCaptionViewObject = 3001;
inline constexpr int32_t kCaptionViewCode = 3002;
inline constexpr int32_t kCaptionRemove = 3003;
inline constexpr int32_t kCaptionImport = 3004;
inline constexpr int32_t kCaptionExport = 3005;
inline constexpr int32_t kCaptionProperties = 3006;
inline constexpr int32_t kCaptionPrint = 3007;
inline constexpr int32_t kCaptionHide = 3008;
inline constexpr int32_t kCaptionAdd = 3009;
inline constexpr int32_t kCaptionModule = 3012;
inline constexpr int32_t kCaptionClassModule = 3013;
inline constexpr int32_t kCaptionUserForm = 3017;

inline constexpr std::array<StringResource, 12> kStringTable{{
    {kCaptionViewObject, "View O&bject"},
    {kCaptionViewCode, "View &Code"},
    {kCaptionRemove, "&Remove"},
    {kCaptionImport, "&Import File"},
    {kCaptionExport, "E&xport File"},
    {kCaptionProperties, "Prop&erties..."},
    {kCaptionPrint, "&Print..."},
    {kCaptionHide, "&Hide"},
    {kCaptionAdd, "&Add"},
    {kCaptionModule, "&Module"},
    {kCaptionClassModule, "&Class Module"},
    {kCaptionUserForm, "&UserForm"},
}};

}  // namespace trevlin::commands
