// A module's code lines kept compactly: one buffer holding every line, each followed by "\n",
// and the lines' offsets, found the first time a line is asked for by its number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::vba {

// Lines hold no line break. A sequential walk (begin to end) never needs the offsets, so a module
// that is only indexed costs its text and nothing per line.
class CodeLines {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    const_iterator() = default;
    std::string_view operator*() const { return {at_, static_cast<std::size_t>(end_ - at_)}; }
    const_iterator& operator++();
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.at_ == b.at_;
    }

   private:
    friend class CodeLines;
    const_iterator(const char* at, const char* stop);

    const char* at_ = nullptr;    // the line's first byte
    const char* end_ = nullptr;   // its "\n"
    const char* stop_ = nullptr;  // one past the buffer
  };
  using value_type = std::string_view;
  using iterator = const_iterator;
  using size_type = std::size_t;

  CodeLines() = default;
  CodeLines(std::initializer_list<std::string_view> lines);
  explicit CodeLines(const std::vector<std::string>& lines);
  CodeLines(const CodeLines& other) : text_(other.text_), count_(other.count_) {}
  CodeLines& operator=(const CodeLines& other);
  CodeLines(CodeLines&&) noexcept = default;
  CodeLines& operator=(CodeLines&&) noexcept = default;

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Builds the offsets on first use; i from 0 to size() - 1.
  std::string_view operator[](std::size_t i) const;
  const_iterator begin() const;
  const_iterator end() const;

  // Raises 7 (out of memory) when the module would pass 4 GB.
  void push_back(std::string_view line);
  // Replaces count lines from the 0-based first with lines.
  void Splice(std::size_t first, std::size_t count, const CodeLines& lines);
  // count lines from first, each but the last followed by the separator.
  std::string Join(std::size_t first, std::size_t count, std::string_view separator) const;
  // The bytes of text kept, line breaks included.
  std::size_t bytes() const { return text_.size(); }
  void reserve(std::size_t bytes) { text_.reserve(bytes); }
  void shrink_to_fit() { text_.shrink_to_fit(); }
  std::vector<std::string> ToVector() const;

  friend bool operator==(const CodeLines& a, const CodeLines& b) {
    return a.count_ == b.count_ && a.text_ == b.text_;
  }

 private:
  const std::vector<uint32_t>& Starts() const;

  std::string text_;
  std::size_t count_ = 0;
  // The start of each line, built on first use; nothing until then, as most modules are only
  // walked.
  mutable std::unique_ptr<std::vector<uint32_t>> starts_;
};

}  // namespace trevlin::vba
