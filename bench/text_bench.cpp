// Benchmarks of the text primitives on texts like the tree's node keys.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runtime/text.h"

namespace trevlin {
namespace {

// A component node key (about 60 bytes) and the same key in other letter cases; the last one
// differs only in its final character, so a comparison must read it all.
const std::string kAsciiKey = "VBAProject(C:\\Work\\Reports\\Quarterly.xlsm)..Module1..Main";
const std::string kAsciiKeyOtherCase =
    "vbaproject(c:\\work\\reports\\QUARTERLY.XLSM)..module1..main";
const std::string kAsciiKeyLastDiffers =
    "VBAProject(C:\\Work\\Reports\\Quarterly.xlsm)..Module1..Maim";
const std::string kUnicodeKey = "Проект(C:\\Отчёты\\Ärger.xlsm)..Модуль1..Σύνοψη";
const std::string kUnicodeKeyOtherCase = "ПРОЕКТ(c:\\ОТЧЁТЫ\\äRGER.XLSM)..модуль1..ΣΎΝΟΨΗ";

void BM_EqualsIgnoreCase(benchmark::State& state, const std::string& a, const std::string& b) {
  for (auto _ : state) benchmark::DoNotOptimize(EqualsIgnoreCase(a, b));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * a.size()));
}
BENCHMARK_CAPTURE(BM_EqualsIgnoreCase, ascii_same_bytes, kAsciiKey, kAsciiKey);
BENCHMARK_CAPTURE(BM_EqualsIgnoreCase, ascii_other_case, kAsciiKey, kAsciiKeyOtherCase);
BENCHMARK_CAPTURE(BM_EqualsIgnoreCase, ascii_last_differs, kAsciiKey, kAsciiKeyLastDiffers);
BENCHMARK_CAPTURE(BM_EqualsIgnoreCase, unicode_other_case, kUnicodeKey, kUnicodeKeyOtherCase);

void BM_CompareIgnoreCase(benchmark::State& state, const std::string& a, const std::string& b) {
  for (auto _ : state) benchmark::DoNotOptimize(CompareIgnoreCase(a, b));
}
BENCHMARK_CAPTURE(BM_CompareIgnoreCase, ascii_last_differs, kAsciiKey, kAsciiKeyLastDiffers);
BENCHMARK_CAPTURE(BM_CompareIgnoreCase, unicode_other_case, kUnicodeKey, kUnicodeKeyOtherCase);

// A lookup pass of the tracking tick: one key against thousands of keys that share its prefix.
void BM_EqualsIgnoreCaseOverKeys(benchmark::State& state) {
  std::vector<std::string> keys;
  for (int i = 0; i < state.range(0); ++i) {
    keys.push_back("VBAProject(C:\\Work\\Reports\\Quarterly.xlsm)..Module" + std::to_string(i) +
                   "..Main");
  }
  const std::string wanted = "vbaproject(c:\\work\\reports\\quarterly.xlsm)..module999999..main";
  for (auto _ : state) {
    int found = 0;
    for (const auto& key : keys) found += EqualsIgnoreCase(key, wanted);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EqualsIgnoreCaseOverKeys)->Arg(5000);

void BM_FoldCase(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(FoldCase(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_FoldCase, ascii, kAsciiKey);
BENCHMARK_CAPTURE(BM_FoldCase, unicode, kUnicodeKey);

void BM_HashIgnoreCase(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(HashIgnoreCase(text));
}
BENCHMARK_CAPTURE(BM_HashIgnoreCase, ascii, kAsciiKey);

void BM_Like(benchmark::State& state, const std::string& text, const std::string& pattern) {
  for (auto _ : state) benchmark::DoNotOptimize(Like(text, pattern));
}
BENCHMARK_CAPTURE(BM_Like, exact_tag, std::string("CodeModule"), std::string("CodeModule"));
BENCHMARK_CAPTURE(BM_Like, prefix_star, std::string("Sheet12"), std::string("Sheet*"));
BENCHMARK_CAPTURE(BM_Like, key_wildcards, kAsciiKey, std::string("VBAProject(*.xls?)..Module#..*"));
BENCHMARK_CAPTURE(BM_Like, star_backtracking, std::string(200, 'a'),
                  std::string("*a*a*a*a*a*a*a*a*b"));
BENCHMARK_CAPTURE(BM_Like, list_unicode, kUnicodeKey, std::string("[А-Я]*[!a-z]"));

}  // namespace
}  // namespace trevlin
