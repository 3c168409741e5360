// The files, names and extensions of components by type.
#include "sim/editor/new_component.h"

#include "host/vb_component.h"
#include "runtime/error.h"
#include "sim/editor/model_object.h"

namespace trevlin::sim {

namespace {

std::vector<std::string> ClassAttributes(bool predeclared, bool exposed) {
  return {"Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = False",
          predeclared ? "Attribute VB_PredeclaredId = True" : "Attribute VB_PredeclaredId = False",
          exposed ? "Attribute VB_Exposed = True" : "Attribute VB_Exposed = False"};
}

// A VB6 designer block: VERSION 5.00, Begin <designer> <name>, a caption, End.
std::vector<std::string> DesignerHeader(std::string_view designer, std::string_view name,
                                        bool withCaption) {
  std::vector<std::string> header{"VERSION 5.00",
                                  "Begin " + std::string(designer) + " " + std::string(name)};
  if (withCaption) header.push_back("   Caption         =   \"" + std::string(name) + "\"");
  header.push_back("   ClientHeight    =   3195");
  header.push_back("   ClientWidth     =   4680");
  header.push_back("End");
  return header;
}

}  // namespace

bool IsComponentType(int32_t type) {
  return (type >= host::vbext_ct_StdModule && type <= host::vbext_ct_ActiveXDesigner) ||
         type == host::vbext_ct_Document;
}

ComponentFile NewComponentFile(int32_t type, std::string_view name) {
  if (!IsComponentType(type)) {
    Raise(err::kInvalidCall, kEditorSource, "There is no component type " + std::to_string(type));
  }
  ComponentFile file;
  file.type = type;
  file.name = std::string(name);
  switch (type) {
    case host::vbext_ct_ClassModule:
      file.header = {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END"};
      file.attributes = ClassAttributes(false, false);
      break;
    case host::vbext_ct_Document:
      file.header = {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END"};
      file.attributes = ClassAttributes(true, true);
      file.attributes.push_back("Attribute VB_TemplateDerived = False");
      file.attributes.push_back("Attribute VB_Customizable = True");
      break;
    case host::vbext_ct_MSForm:
      file.header = {"VERSION 5.00",
                     "Begin {C62A69F0-16DC-11CE-9E98-00AA00574A4F} " + file.name,
                     "   Caption         =   \"" + file.name + "\"",
                     "   ClientHeight    =   3015",
                     "   ClientLeft      =   120",
                     "   ClientTop       =   465",
                     "   ClientWidth     =   4560",
                     "   OleObjectBlob   =   \"" + file.name + ".frx\":0000",
                     "   StartUpPosition =   1  'CenterOwner",
                     "End"};
      file.attributes = ClassAttributes(true, false);
      file.frx = std::string();
      break;
    case host::vbext_ct_VBForm:
      file.header = DesignerHeader("VB.Form", name, true);
      file.attributes = ClassAttributes(true, false);
      break;
    case host::vbext_ct_VBMDIForm:
      file.header = DesignerHeader("VB.MDIForm", name, true);
      file.attributes = ClassAttributes(true, false);
      break;
    case host::vbext_ct_PropPage:
      file.header = DesignerHeader("VB.PropertyPage", name, true);
      file.attributes = ClassAttributes(true, true);
      break;
    case host::vbext_ct_UserControl:
      file.header = DesignerHeader("VB.UserControl", name, false);
      file.attributes = ClassAttributes(true, true);
      break;
    case host::vbext_ct_DocObject:
      file.header = DesignerHeader("VB.UserDocument", name, false);
      file.attributes = ClassAttributes(true, true);
      break;
    case host::vbext_ct_ActiveXDesigner:
      file.header = DesignerHeader("{AC0714F6-3D04-11D1-AE7D-00A0C90F26F4}", name, false);
      file.attributes = ClassAttributes(true, true);
      break;
    default:
      break;
  }
  return file;
}

void GiveExportHeader(ComponentFile& component) {
  if (!IsComponentType(component.type)) return;
  component.header = NewComponentFile(component.type, component.name).header;
  std::erase_if(component.header,
                [](const std::string& line) { return line.find("OleObjectBlob") != line.npos; });
  component.frx.reset();
}

std::string_view FileExtension(int32_t type) {
  switch (type) {
    case host::vbext_ct_StdModule:
      return "bas";
    case host::vbext_ct_MSForm:
    case host::vbext_ct_VBForm:
    case host::vbext_ct_VBMDIForm:
      return "frm";
    case host::vbext_ct_ResFile:
      return "res";
    case host::vbext_ct_PropPage:
      return "pag";
    case host::vbext_ct_UserControl:
      return "ctl";
    case host::vbext_ct_DocObject:
      return "dob";
    case host::vbext_ct_ActiveXDesigner:
      return "dsr";
    case host::vbext_ct_RelatedDocument:
      return "";
    default:
      return "cls";
  }
}

bool HasCodeModule(int32_t type) {
  return type != host::vbext_ct_ResFile && type != host::vbext_ct_RelatedDocument;
}

bool HasDesigner(int32_t type) {
  return type == host::vbext_ct_MSForm ||
         (type >= host::vbext_ct_VBForm && type <= host::vbext_ct_DocObject) ||
         type == host::vbext_ct_ActiveXDesigner;
}

}  // namespace trevlin::sim
