// A project of every kind of module for the document tests, and documents broken in one place.
#pragma once

#include <string>

#include "tests/fixtures/document_writer.h"

namespace trevlin::vba {

// Supplies the document tests with one project of four modules, whose types 100, 1, 2 and 3 are
// expected back as document, standard, class and form modules. It is returned by value, so a test
// can lock it, break a module or add one before passing it to a writer, without touching the
// project of another test.
inline test::ProjectContents BudgetProject() {
  test::ProjectContents project;
  project.name = "BudgetTool";
  // The order counts: tests reach these modules by index and compare names in this sequence, and
  // one expected message says that the dir stream holds 4.
  project.modules = {
      test::Module(
          "ThisWorkbook", 100,
          test::ModuleSource("ThisWorkbook",
                             "Attribute VB_Base = \"0{00020819-0000-0000-C000-000000000046}\"\r\n"
                             "Attribute VB_PredeclaredId = True\r\n",
                             "Private Sub Workbook_Open()\r\n    Planning.Refresh\r\nEnd Sub\r\n")),
      test::Module("Planning", 1,
                   test::ModuleSource(
                       "Planning", "",
                       "Option Explicit\r\n\r\nPublic Sub Refresh()\r\n    MsgBox \"Grüße\"\r\n"
                       "End Sub\r\n")),
      test::Module(
          "Money", 2,
          test::ModuleSource(
              "Money", "Attribute VB_GlobalNameSpace = False\r\nAttribute VB_Creatable = False\r\n",
              "Public Property Get Value() As Currency\r\n"
              "Attribute Value.VB_UserMemId = 0\r\n    Value = 1\r\nEnd Property\r\n")),
      test::Module(
          "frmEntry", 3,
          test::ModuleSource("frmEntry",
                             "Attribute VB_Base = \"0{6A1F2B3C-0000-0000-0000-000000000001}"
                             "{6A1F2B3C-0000-0000-0000-000000000002}\"\r\n",
                             "Private Sub UserForm_Click()\r\nEnd Sub\r\n")),
  };
  return project;
}

}  // namespace trevlin::vba
