// Writing scenario results as JUnit XML.
#include "tools/junit_report.h"

#include <cstdio>

#include "runtime/text_utf8.h"

namespace trevlin::tools {

namespace {

// Text as XML character data or an attribute value in double quotes.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Char c = utf8::Decode(text, pos);
    const std::string_view bytes = text.substr(pos, c.length);
    pos += c.length;
    switch (c.value) {
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '&':
        out += "&amp;";
        continue;
      case '"':
        out += "&quot;";
        continue;
      case '\t':
      case '\n':
        out += bytes;
        continue;
      case '\r':
        out += "&#13;";
        continue;
      default:
        break;
    }
    if (c.value < 0x20 || c.value >= utf8::kInvalidByteBase) {
      out += "\xEF\xBF\xBD";
    } else {
      out += bytes;
    }
  }
  return out;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

}  // namespace

void WriteJunitReport(std::ostream& out, std::span<const TimedResult> results) {
  std::size_t failures = 0, errors = 0;
  double total = 0;
  for (const TimedResult& timed : results) {
    total += timed.seconds;
    if (timed.result.outcome == scenario::ScenarioOutcome::kFailed) ++failures;
    if (timed.result.outcome == scenario::ScenarioOutcome::kUnreadable) ++errors;
  }
  const std::string counts = "tests=\"" + std::to_string(results.size()) + "\" failures=\"" +
                             std::to_string(failures) + "\" errors=\"" + std::to_string(errors) +
                             "\" time=\"" + Seconds(total) + "\"";
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<testsuites " << counts << ">\n"
      << "  <testsuite name=\"trevlin run\" " << counts << ">\n";
  for (const TimedResult& timed : results) {
    const scenario::ScenarioResult& result = timed.result;
    out << "    <testcase classname=\"scenario\" name=\"" << Escaped(result.name) << "\" time=\""
        << Seconds(timed.seconds) << "\">\n";
    if (result.failure) {
      const scenario::ScenarioFailure& failure = *result.failure;
      const bool error = result.outcome == scenario::ScenarioOutcome::kUnreadable;
      const std::string where =
          failure.line > 0 ? "line " + std::to_string(failure.line) + ": " : std::string();
      out << "      <" << (error ? "error" : "failure") << " message=\""
          << Escaped(where + failure.message) << "\">"
          << Escaped(scenario::FormatFailure(result.name, failure)) << "</"
          << (error ? "error" : "failure") << ">\n";
    }
    if (!result.output.empty()) {
      out << "      <system-out>" << Escaped(result.output) << "</system-out>\n";
    }
    out << "    </testcase>\n";
  }
  out << "  </testsuite>\n</testsuites>\n";
}

}  // namespace trevlin::tools
