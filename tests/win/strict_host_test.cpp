// The test host is as strict as the typelib-driven editor: a member called with the wrong flag,
// a put to a read-only property, PUT where the library has PUTREF, the wrong number of arguments
// and arguments that do not convert all fail as the library's Invoke fails them; the events'
// source answers no IDispatch; the main window has a real window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win/com_backend.h"
#include "win/com/bstr.h"
#include "win/com/owned_variant.h"

namespace trevlin::testing {
namespace {

using win::ComPtr;
using win::OwnedVariant;

// Invoke by name with the arguments in the member's order; a put's value goes last.
HRESULT Call(IDispatch* object, const wchar_t* name, WORD flags,
             const std::vector<OwnedVariant*>& arguments, VARIANT* result = nullptr) {
  DISPID dispid = DISPID_UNKNOWN;
  auto* names = const_cast<LPOLESTR>(name);
  if (FAILED(object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &dispid))) {
    return DISP_E_UNKNOWNNAME;
  }
  std::vector<VARIANT> reversed;
  for (auto it = std::rbegin(arguments); it != std::rend(arguments); ++it) {
    reversed.push_back(*(*it)->get());
  }
  DISPID named = DISPID_PROPERTYPUT;
  const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), put ? &named : nullptr,
                    static_cast<UINT>(reversed.size()), put ? 1u : 0u};
  EXCEPINFO exception{};
  UINT argError = 0;
  const HRESULT hr = object->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result,
                                    &exception, &argError);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return hr;
}

constexpr WORD kGet = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

ComPtr<IDispatch> Object(IDispatch* from, const wchar_t* name,
                         const std::vector<OwnedVariant*>& arguments = {}) {
  OwnedVariant result;
  EXPECT_EQ(Call(from, name, kGet, arguments, result.get()), S_OK) << "getting the object";
  return result.type() == VT_DISPATCH ? ComPtr<IDispatch>(V_DISPATCH(result.get())) : nullptr;
}

class StrictHostTest : public ::testing::Test {
 protected:
  StrictHostTest() {
    OwnedVariant first(int32_t{1});
    OwnedVariant name(std::string_view("Module1"));
    project = Object(Object(backend.exposed.get(), L"VBProjects").get(), L"Item", {&first});
    module = Object(Object(Object(project.get(), L"VBComponents").get(), L"Item", {&name}).get(),
                    L"CodeModule");
  }

  ComEditorBackend backend;
  ComPtr<IDispatch> project;
  ComPtr<IDispatch> module;
};

TEST_F(StrictHostTest, FlagsAndArgumentsAreTheLibrarys) {
  ComPtr<IDispatch> window = Object(backend.exposed.get(), L"MainWindow");
  ComPtr<IDispatch> vbe = backend.exposed;
  OwnedVariant one(int32_t{1}), two(int32_t{2}), text(std::string_view("1")),
      word(std::string_view("one")), caption(std::string_view("Mine")), yes(true),
      projectValue(project.get());
  struct Case {
    const char* name;
    IDispatch* object;
    const wchar_t* member;
    WORD flags;
    std::vector<OwnedVariant*> arguments;
    HRESULT expected;
  };
  const Case cases[] = {
      {"a property with arguments, got", module.get(), L"Lines", kGet, {&one, &two}, S_OK},
      {"a property called as a method only",
       module.get(),
       L"Lines",
       DISPATCH_METHOD,
       {&one, &two},
       DISP_E_MEMBERNOTFOUND},
      {"a method called as a property",
       module.get(),
       L"InsertLines",
       DISPATCH_PROPERTYGET,
       {&one, &text},
       DISP_E_MEMBERNOTFOUND},
      {"too few arguments", module.get(), L"Lines", kGet, {&one}, DISP_E_BADPARAMCOUNT},
      // The value got has no default member to take the argument.
      {"an argument to a property of none",
       module.get(),
       L"CountOfLines",
       kGet,
       {&one},
       DISP_E_NOTACOLLECTION},
      {"a text that converts", module.get(), L"Lines", kGet, {&text, &two}, S_OK},
      {"a text that does not convert",
       module.get(),
       L"Lines",
       kGet,
       {&word, &two},
       DISP_E_TYPEMISMATCH},
      {"a put to a read-only property",
       window.get(),
       L"Caption",
       DISPATCH_PROPERTYPUT,
       {&caption},
       DISP_E_MEMBERNOTFOUND},
      {"a put to a property with a setter",
       window.get(),
       L"Visible",
       DISPATCH_PROPERTYPUT,
       {&yes},
       S_OK},
      {"PUT where the library has PUTREF",
       vbe.get(),
       L"ActiveVBProject",
       DISPATCH_PROPERTYPUT,
       {&projectValue},
       DISP_E_MEMBERNOTFOUND},
      {"PUTREF", vbe.get(), L"ActiveVBProject", DISPATCH_PROPERTYPUTREF, {&projectValue}, S_OK},
  };
  for (const Case& c : cases) {
    OwnedVariant result;
    EXPECT_EQ(Call(c.object, c.member, c.flags, c.arguments, result.get()), c.expected) << c.name;
  }
}

TEST_F(StrictHostTest, AnOptionalArgumentLeftOutTakesItsDefault) {
  OwnedVariant before;
  ASSERT_EQ(Call(module.get(), L"CountOfLines", kGet, {}, before.get()), S_OK);
  OwnedVariant first(int32_t{1});
  ASSERT_EQ(Call(module.get(), L"DeleteLines", DISPATCH_METHOD, {&first}), S_OK)
      << "DeleteLines' Count defaults to 1";
  OwnedVariant after;
  ASSERT_EQ(Call(module.get(), L"CountOfLines", kGet, {}, after.get()), S_OK);
  EXPECT_EQ(V_I4(after.get()), V_I4(before.get()) - 1);
}

TEST_F(StrictHostTest, TheEventSourceAnswersNoIDispatchAndTheMainWindowIsAWindow) {
  OwnedVariant name(std::string_view("Add-Ins"));
  ComPtr<IDispatch> bars = Object(backend.exposed.get(), L"CommandBars");
  OwnedVariant addIns(Object(bars.get(), L"Item", {&name}).get());
  ComPtr<IDispatch> events = Object(backend.exposed.get(), L"Events");
  OwnedVariant source;
  ComPtr<IDispatch> controls = Object(V_DISPATCH(addIns.get()), L"Controls");
  OwnedVariant button(int32_t{1});
  OwnedVariant control(Object(controls.get(), L"Add", {&button}).get());
  ASSERT_EQ(Call(events.get(), L"CommandBarEvents", kGet, {&control}, source.get()), S_OK);
  ASSERT_EQ(source.type(), VT_UNKNOWN);
  IUnknown* unknown = V_UNKNOWN(source.get());
  ComPtr<IDispatch> dispatch;
  EXPECT_EQ(unknown->QueryInterface(IID_IDispatch, dispatch.PutVoid()), E_NOINTERFACE);
  ComPtr<IConnectionPointContainer> container;
  EXPECT_EQ(unknown->QueryInterface(IID_IConnectionPointContainer, container.PutVoid()), S_OK);

  ComPtr<IDispatch> window = Object(backend.exposed.get(), L"MainWindow");
  OwnedVariant handle;
  ASSERT_EQ(Call(window.get(), L"HWnd", kGet, {}, handle.get()), S_OK);
  EXPECT_TRUE(IsWindow(reinterpret_cast<HWND>(static_cast<intptr_t>(V_I4(handle.get())))));
}

}  // namespace
}  // namespace trevlin::testing
