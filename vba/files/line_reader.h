// The lines of a text file as the editor reads component files: split, checked, decoded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vba/files/code_page.h"

namespace trevlin::vba {

// The editor's limit on a physical line, in characters ("Line too long").
inline constexpr size_t kMaxLineLength = 1023;

// Splits at CR LF, LF, CR CR LF (one break however many CRs come before the LF) and a lone CR;
// a break at the very end starts no further line. Raises 321 "<file> line N: ..." for a control
// character other than tab (the file is not text) and for a line longer than kMaxLineLength
// characters (code points when the text is UTF-8, bytes otherwise), stopping at the first fault,
// so a huge line fails without being read to its end.
class LineSplitter {
 public:
  LineSplitter(std::string_view bytes, std::string_view file_name, bool utf8)
      : bytes_(bytes), file_name_(file_name), utf8_(utf8) {}

  // The next line's bytes, without its break; false after the last.
  bool Next(std::string_view& line);
  // The number of the line Next gave last, from 1.
  size_t line() const { return line_; }
  // Whether that line is all ASCII, so that it reads the same in every code page.
  bool ascii() const { return ascii_; }

 private:
  std::string_view bytes_;
  std::string_view file_name_;
  bool utf8_;
  size_t pos_ = 0;
  size_t line_ = 0;
  bool ascii_ = true;
  size_t lone_crs_end_ = 0;  // the end of the last run of CRs found with no LF after it
};

// A file's text and how to read it: after a UTF-8 byte-order mark, valid UTF-8 is UTF-8; anything
// else is in the code page given (the mark dropped).
struct TextBody {
  std::string_view bytes;  // without the byte-order mark
  bool utf8 = false;
};
TextBody FindTextBody(std::string_view bytes);

// A line in UTF-8: as it is when ASCII or UTF-8, decoded from the code page otherwise. Raises 321
// "<file> line N: ... not text in code page N" when it is not.
void DecodeLine(std::string_view line, bool utf8, const CodePage& code_page,
                std::string_view file_name, size_t number, std::string& out);

enum class TextEncoding {
  // In the code page, unless the file opens with a UTF-8 byte-order mark and the rest is valid
  // UTF-8: how the editor's component files are read.
  kCodePage,
  // UTF-8 with or without a byte-order mark, unless it is not valid UTF-8: the code page then.
  kUtf8,
};

// Every line of a small file at once, decoded.
std::vector<std::string> ReadTextLines(std::string_view bytes, std::string_view file_name,
                                       TextEncoding encoding = TextEncoding::kCodePage,
                                       const CodePage& code_page = CodePage());

}  // namespace trevlin::vba
