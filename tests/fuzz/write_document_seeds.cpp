// Writes the seeds of the document fuzz target: each example project as the tests write Office
// documents (tests/fixtures), an Open XML workbook and a binary one, so that fuzzing starts from
// documents that read all the way down to their modules' lines.
//
//   trevlin_fuzz_document_seeds EXAMPLES OUT
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tests/fixtures/document_writer.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The module's source as a project stores it: from its first attribute, without the header that
// only an exported file has.
std::string StoredSource(const std::string& file) {
  const size_t at = file.find("Attribute ");
  return at == std::string::npos ? file : file.substr(at);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: trevlin_fuzz_document_seeds EXAMPLES OUT\n";
    return 2;
  }
  const fs::path out = argv[2];
  fs::create_directories(out);
  for (const fs::directory_entry& example : fs::directory_iterator(argv[1])) {
    if (!example.is_directory()) continue;
    trevlin::test::ProjectContents project;
    project.name = example.path().filename().string();
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(example.path())) {
      const std::string extension = file.path().extension().string();
      const int type = extension == ".bas"   ? 1
                       : extension == ".cls" ? 2
                       : extension == ".frm" ? 3
                                             : 0;
      if (type == 0) continue;
      project.modules.push_back(trevlin::test::Module(file.path().stem().string(), type,
                                                      StoredSource(ReadBytes(file.path()))));
    }
    if (project.modules.empty()) continue;
    WriteBytes(out / (project.name + ".xlsm"), trevlin::test::OpenXmlDocument(project));
    WriteBytes(out / (project.name + ".xls"), trevlin::test::BinaryDocument(project));
  }
  return 0;
}
