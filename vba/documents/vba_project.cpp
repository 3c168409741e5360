// The VBA storage's dir stream, the PROJECT stream, and each module's source decompressed from
// its stream at the offset the dir stream gives.
#include "vba/documents/vba_project.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "host/vb_component.h"
#include "runtime/error.h"
#include "runtime/text.h"
#include "vba/documents/code_page.h"
#include "vba/documents/dir_stream.h"
#include "vba/documents/format_error.h"
#include "vba/documents/project_stream.h"
#include "vba/documents/vba_compression.h"
#include "vba/files/line_reader.h"
#include "vba/files/module_text.h"

namespace trevlin::vba {
namespace {

// The streams that hold a project's signature ([MS-OVBA] 2.3.2), beside its VBA storage.
constexpr std::array<std::string_view, 3> kSignatureStreams = {
    "\x05"
    "DigitalSignature",
    "\x05"
    "DigitalSignatureEx",
    "\x05"
    "DigitalSignatureAgile"};

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return EqualsIgnoreCase(n, name); });
}

int32_t ModuleType(const DirModule& module, const ProjectProperties& properties) {
  if (module.procedural) return host::vbext_ct_StdModule;
  if (Contains(properties.designers, module.name)) return host::vbext_ct_MSForm;
  if (Contains(properties.documents, module.name)) return host::vbext_ct_Document;
  return host::vbext_ct_ClassModule;
}

// The module's source as the editor shows it: attributes kept apart, VB_Name dropped (the dir
// stream names the module), code and procedure attributes.
ComponentFile ModuleComponent(const DirModule& module, const std::string& utf8, int32_t type) {
  std::vector<std::string> lines = ReadTextLines(utf8, module.name, TextEncoding::kUtf8);
  ComponentFile component;
  component.type = type;
  component.name = module.name;
  size_t i = 0;
  for (; i < lines.size() && StartsWithKeyword(lines[i], "Attribute"); ++i) {
    const std::optional<AttributeLine> attribute = ParseAttributeLine(lines[i]);
    if (attribute && EqualsIgnoreCase(attribute->name, "VB_Name")) continue;
    component.attributes.push_back(std::move(lines[i]));
  }
  // After them the code, in which an attribute line belongs to the procedure above it.
  for (; i < lines.size(); ++i) {
    if (StartsWithKeyword(lines[i], "Attribute")) {
      component.procedure_attributes.push_back({component.code.size(), std::move(lines[i])});
    } else {
      component.code.push_back(std::move(lines[i]));
    }
  }
  return component;
}

// What a module's lines hold in memory: their text, and a string for each line.
size_t LinesCost(std::string_view text) {
  size_t lines = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  return text.size() + lines * sizeof(std::string);
}

}  // namespace

VbaProject ReadVbaProject(const CompoundFile& file, uint32_t storage, size_t source_limit) {
  const std::optional<uint32_t> vba = file.Child(storage, "VBA");
  if (!vba || file.entry(*vba).type != CompoundFile::Type::kStorage) {
    FailFormat("the VBA project has no VBA storage");
  }
  const std::optional<uint32_t> dir_id = file.Child(*vba, "dir");
  if (!dir_id) FailFormat("the VBA storage has no dir stream");
  const DirStream dir =
      ParseDirStream(DecompressContainer(file.ReadStream(*dir_id), "the dir stream"));

  VbaProject project;
  project.name = dir.name;
  project.code_page = dir.code_page;
  ProjectProperties properties;
  if (const std::optional<uint32_t> stream = file.Child(storage, "PROJECT")) {
    properties = ParseProjectStream(DecodeCodePage(file.ReadStream(*stream), dir.code_page).utf8);
  }
  project.locked = properties.locked;
  project.is_signed =
      std::any_of(kSignatureStreams.begin(), kSignatureStreams.end(),
                  [&](std::string_view name) { return file.Child(storage, name).has_value(); });

  // Many modules of small streams could each decompress to the most a module may hold: the
  // whole project's source has a bound of its own.
  size_t source_total = 0;
  for (const DirModule& module : dir.modules) {
    const auto problem = [&](const std::string& what, bool left_out = true) {
      project.problems.push_back({module.name, what, left_out});
    };
    const std::optional<uint32_t> stream_id = file.Child(*vba, module.stream_name);
    if (!stream_id) {
      problem("its stream " + module.stream_name + " is not in the VBA storage");
      continue;
    }
    try {
      // Each form of the source is let go as soon as the next is made: the stream, the
      // decompressed bytes, their UTF-8, then the lines.
      std::string text;
      {
        const std::string stream = file.ReadStream(*stream_id);
        if (module.text_offset > stream.size()) {
          FailFormat("its source starts at byte " + std::to_string(module.text_offset) +
                     ", past the end of its stream (" + std::to_string(stream.size()) + " bytes)");
        }
        // Past what is left to the document, the module is refused as it decompresses.
        text =
            DecompressContainer(std::string_view(stream).substr(module.text_offset), "its source",
                                std::min(kMaxDecompressedSize, source_limit - source_total));
      }
      const DecodedText source = DecodeCodePage(text, dir.code_page);
      std::string().swap(text);
      // The bound is on what the lines will hold, checked before they are made: a source of
      // blank lines holds far more than its bytes.
      const size_t cost = LinesCost(source.utf8);
      if (cost > source_limit - source_total) {
        FailFormat("its source of " + std::to_string(source.utf8.size()) +
                   " bytes is more than the " + std::to_string(source_limit >> 20) +
                   " MiB that the modules of a document of this size may hold in all");
      }
      source_total += cost;
      project.components.push_back(
          ModuleComponent(module, source.utf8, ModuleType(module, properties)));
      if (source.lossy) {
        problem("its source holds bytes that are no characters of code page " +
                    std::to_string(dir.code_page) + ", shown as U+FFFD",
                false);
      }
    } catch (const FormatError& e) {
      problem(e.what());
    } catch (const RuntimeError& e) {
      // The line reader names the module; the problem names it already.
      std::string_view what = e.error().description;
      if (what.starts_with(module.name + " ")) what.remove_prefix(module.name.size() + 1);
      problem(std::string(what));
    }
  }
  return project;
}

}  // namespace trevlin::vba
