// Tests that the comparisons without regard to case never allocate. This file replaces the
// global operator new of the runtime test program to count allocations.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "runtime/text.h"

namespace {

std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) noexcept {
  ++g_allocations;
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}

}  // namespace

// Every form that is not over-aligned, so that no block crosses between this allocator and the
// library's (which a sanitizer would report).
void* operator new(std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace trevlin {
namespace {

TEST(TextAllocationTest, ComparisonsWithoutRegardToCaseDoNotAllocate) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"VBAProject(C:\\Work\\Reports\\Quarterly.xlsm)..Module1..Main",
       "vbaproject(c:\\work\\reports\\quarterly.xlsm)..module1..main"},
      {"VBAProject(C:\\Work\\Reports\\Quarterly.xlsm)..Module1..Main",
       "VBAProject(C:\\Work\\Reports\\Quarterly.xlsm)..Module2..Main"},
      {"Проект(C:\\Отчёты\\Ärger.xlsm)..Модуль1", "ПРОЕКТ(c:\\ОТЧЁТЫ\\äRGER.XLSM)..модуль1"},
      {"ΣΟΦΙΑ\xFF", "σοφιας\xFF"},
  };
  for (const auto& [a, b] : pairs) {
    const long before = g_allocations.load();
    const bool equal = EqualsIgnoreCase(a, b);
    const int order = CompareIgnoreCase(a, b);
    const std::size_t hash = HashIgnoreCase(a);
    EXPECT_EQ(g_allocations.load(), before) << a;
    EXPECT_EQ(equal, order == 0);
    EXPECT_EQ(hash, HashIgnoreCase(FoldCase(a)));
  }
}

TEST(TextAllocationTest, TheCountSeesAnAllocation) {
  const long before = g_allocations.load();
  const std::string folded = FoldCase("A text longer than any small-string buffer");
  EXPECT_GT(g_allocations.load(), before);
  EXPECT_EQ(folded, "a text longer than any small-string buffer");
}

}  // namespace
}  // namespace trevlin
