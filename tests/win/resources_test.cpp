// The resources embedded from the project's own sources: the type library as host/registration.h
// defines it, and the string table as commands/string_table.h holds it.
#include <gtest/gtest.h>

#include "commands/string_table.h"
#include "host/registration.h"
#include "trevlin_h.h"
#include "win/com/bstr.h"
#include "win/com/guid.h"
#include "win/com/module_count.h"
#include "win/server/class_ids.h"
#include "win/server/type_library.h"
#include "win/system/win_system.h"

namespace trevlin::win {
namespace {

std::string NameOf(ITypeInfo* info) {
  Bstr name;
  info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr);
  return name.Utf8();
}

TEST(TypeLibrary, IsTheRegistrationData) {
  ComPtr<ITypeLib> library = EmbeddedTypeLibrary();
  TLIBATTR* attributes = nullptr;
  ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
  EXPECT_EQ(GuidString(attributes->guid), Bstr(host::kTypeLibrary.guid).View());
  EXPECT_EQ(attributes->wMajorVerNum, host::kTypeLibrary.majorVersion);
  EXPECT_EQ(attributes->wMinorVerNum, host::kTypeLibrary.minorVersion);
  library->ReleaseTLibAttr(attributes);
  Bstr name, help;
  library->GetDocumentation(-1, name.Put(), help.Put(), nullptr, nullptr);
  EXPECT_EQ(name.Utf8(), host::kTypeLibrary.name);
  EXPECT_EQ(help.Utf8(), host::kTypeLibrary.helpString);

  for (const host::ClassInfo& info : host::kClasses) {
    ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(library->GetTypeInfoOfGuid(GuidFromString(info.classGuid), coclass.Put()), S_OK)
        << info.name;
    EXPECT_EQ(NameOf(coclass.get()), info.name);
    TYPEATTR* type = nullptr;
    coclass->GetTypeAttr(&type);
    EXPECT_EQ(type->typekind, TKIND_COCLASS);
    EXPECT_EQ((type->wTypeFlags & TYPEFLAG_FCANCREATE) != 0, info.creatable) << info.name;
    coclass->ReleaseTypeAttr(type);
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> defaultInterface;
    ASSERT_EQ(coclass->GetRefTypeOfImplType(0, &reference), S_OK);
    coclass->GetRefTypeInfo(reference, defaultInterface.Put());
    EXPECT_EQ(NameOf(defaultInterface.get()), info.interfaceName);
    defaultInterface->GetTypeAttr(&type);
    EXPECT_EQ(GuidString(type->guid), Bstr(info.interfaceGuid).View());
    defaultInterface->ReleaseTypeAttr(type);
  }
}

TEST(TypeLibrary, DescribesTheEditorsAddInInterface) {
  ComPtr<ITypeInfo> info = EmbeddedTypeInfo(__uuidof(IDTExtensibility2));
  TYPEATTR* type = nullptr;
  info->GetTypeAttr(&type);
  EXPECT_EQ(GuidString(type->guid), L"{B65AD801-ABAF-11D0-BB8B-00A0C90F2744}");
  EXPECT_NE(type->wTypeFlags & TYPEFLAG_FDUAL, 0);
  info->ReleaseTypeAttr(type);
  const wchar_t* names[] = {L"OnConnection", L"OnDisconnection", L"OnAddInsUpdate",
                            L"OnStartupComplete", L"OnBeginShutdown"};
  for (MEMBERID expected = 1; const wchar_t* name : names) {
    MEMBERID id = 0;
    auto* asked = const_cast<LPOLESTR>(name);
    EXPECT_EQ(info->GetIDsOfNames(&asked, 1, &id), S_OK);
    EXPECT_EQ(id, expected++);
  }
}

TEST(StringTable, HoldsEveryStringOfTheAddIn) {
  WinSystem system(ThisModule());
  for (const commands::StringResource& resource : commands::kStringTable) {
    EXPECT_EQ(system.LoadResString(resource.id), resource.text) << resource.id;
  }
  try {
    system.LoadResString(1);
    ADD_FAILURE() << "no string 1";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.error().number, err::kInvalidCall);
  }
}

}  // namespace
}  // namespace trevlin::win
