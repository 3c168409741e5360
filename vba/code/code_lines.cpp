// The line buffer of a code module: appending, splicing, joining and finding lines.
#include "vba/code/code_lines.h"

#include <cstring>
#include <limits>

#include "runtime/error.h"

namespace trevlin::vba {

namespace {

const char* LineEnd(const char* at, const char* stop) {
  const void* found = std::memchr(at, '\n', static_cast<std::size_t>(stop - at));
  return found != nullptr ? static_cast<const char*>(found) : stop;
}

}  // namespace

CodeLines::const_iterator::const_iterator(const char* at, const char* stop)
    : at_(at), end_(at == stop ? stop : LineEnd(at, stop)), stop_(stop) {}

CodeLines::const_iterator& CodeLines::const_iterator::operator++() {
  at_ = end_ + 1;
  end_ = at_ == stop_ ? stop_ : LineEnd(at_, stop_);
  return *this;
}

CodeLines::CodeLines(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) push_back(line);
}

CodeLines::CodeLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) push_back(line);
}

CodeLines& CodeLines::operator=(const CodeLines& other) {
  text_ = other.text_;
  count_ = other.count_;
  starts_.reset();
  return *this;
}

CodeLines::const_iterator CodeLines::begin() const {
  return const_iterator(text_.data(), text_.data() + text_.size());
}

CodeLines::const_iterator CodeLines::end() const {
  return const_iterator(text_.data() + text_.size(), text_.data() + text_.size());
}

const std::vector<uint32_t>& CodeLines::Starts() const {
  if (!starts_) {
    auto starts = std::make_unique<std::vector<uint32_t>>();
    starts->reserve(count_);
    for (std::size_t at = 0; at < text_.size(); at = text_.find('\n', at) + 1) {
      starts->push_back(static_cast<uint32_t>(at));
    }
    starts_ = std::move(starts);
  }
  return *starts_;
}

std::string_view CodeLines::operator[](std::size_t i) const {
  const uint32_t start = Starts()[i];
  const std::size_t end = i + 1 < count_ ? Starts()[i + 1] - 1 : text_.size() - 1;
  return std::string_view(text_).substr(start, end - start);
}

void CodeLines::push_back(std::string_view line) {
  if (text_.size() + line.size() + 1 > std::numeric_limits<uint32_t>::max()) {
    Raise(err::kOutOfMemory, kRuntimeSource, "A module cannot hold more than 4 GB of code");
  }
  if (starts_) starts_->push_back(static_cast<uint32_t>(text_.size()));
  text_.append(line);
  text_ += '\n';
  ++count_;
}

void CodeLines::Splice(std::size_t first, std::size_t count, const CodeLines& lines) {
  const std::size_t from = first < count_ ? Starts()[first] : text_.size();
  const std::size_t to = first + count < count_ ? Starts()[first + count] : text_.size();
  if (text_.size() - (to - from) + lines.text_.size() > std::numeric_limits<uint32_t>::max()) {
    Raise(err::kOutOfMemory, kRuntimeSource, "A module cannot hold more than 4 GB of code");
  }
  text_.replace(from, to - from, lines.text_);
  count_ = count_ - count + lines.count_;
  starts_.reset();
}

std::string CodeLines::Join(std::size_t first, std::size_t count,
                            std::string_view separator) const {
  std::string text;
  for (std::size_t i = first; i < first + count; ++i) {
    if (i > first) text += separator;
    text += (*this)[i];
  }
  return text;
}

std::vector<std::string> CodeLines::ToVector() const {
  return {begin(), end()};
}

}  // namespace trevlin::vba
