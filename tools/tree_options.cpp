// Reading trevlin tree's arguments: flags, options with values, and the checks of each value.
#include "tools/tree_options.h"

#include <array>
#include <charconv>
#include <string_view>

#include "runtime/error.h"
#include "runtime/text.h"
#include "tools/conventions.h"
#include "vba/files/code_page.h"

namespace trevlin::tools {

namespace {

constexpr std::array<std::string_view, 4> kHosts = {"Excel", "Word", "Access", "PowerPoint"};

struct ArgumentError {
  std::string message;
};

class ArgumentReader {
 public:
  explicit ArgumentReader(std::span<const std::string> args) : args_(args) {}

  TreeArguments Read() {
    TreeArguments result;
    TreeOptions options;
    try {
      for (; next_ < args_.size(); ++next_) {
        const std::string& arg = args_[next_];
        if (ended_ || arg == "-" || !arg.starts_with('-')) {
          options.paths.push_back(arg);
        } else if (arg == "--") {
          ended_ = true;
        } else if (arg == "-h" || arg == "--help") {
          result.help = true;
          return result;
        } else {
          Option(arg, options);
        }
      }
      if (options.paths.empty())
        throw ArgumentError{"name at least one folder, component file or Office document"};
    } catch (const ArgumentError& error) {
      result.usageError = error.message;
      return result;
    }
    result.options = std::move(options);
    return result;
  }

 private:
  void Option(const std::string& arg, TreeOptions& options) {
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (equals != std::string::npos) inline_ = arg.substr(equals + 1);
    if (name == "--json" || name == "--list") {
      NoValue(name);
      const TreeFormat format = name == "--json" ? TreeFormat::kJson : TreeFormat::kList;
      if (options.format != TreeFormat::kDrawn && options.format != format) {
        throw ArgumentError{"--json and --list cannot go together"};
      }
      options.format = format;
    } else if (name == "-n" || name == "--line-numbers") {
      NoValue(name);
      options.lineNumbers = true;
    } else if (name == "-v" || name == "--verbose") {
      NoValue(name);
      options.verbose = true;
    } else if (name == "-q" || name == "--quiet") {
      NoValue(name);
      options.quiet = true;
    } else if (name == "--host") {
      options.overrides.host = Host(Value(name));
    } else if (name == "--codepage") {
      const std::string value = Value(name);
      const std::optional<int32_t> number = vba::ParseCodePage(value);
      if (!number) {
        throw ArgumentError{
            "--codepage takes the number of a code page this system can convert "
            "(1252, 932, 950 ...), not " +
            Shown(value)};
      }
      options.overrides.codePage = *number;
    } else if (name == "--depth") {
      const std::string value = Value(name);
      int depth = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), depth);
      if (ec != std::errc() || end != value.data() + value.size() || depth < kDepthProjects ||
          depth > kDepthProcedures) {
        throw ArgumentError{
            "--depth takes a number of levels from 1 (projects) to 4 (procedures), "
            "not " +
            Shown(value)};
      }
      options.depth = depth;
    } else if (name == "--filter") {
      std::string pattern = Value(name);
      try {
        Like("", pattern);
      } catch (const RuntimeError&) {
        throw ArgumentError{"--filter takes a pattern of *, ?, # and [...], and " + Shown(pattern) +
                            " is not one (an unclosed [ or a range backwards)"};
      }
      options.filter = std::move(pattern);
    } else if (name == "--order") {
      const std::string value = Value(name);
      if (value == "tree") {
        options.order = TreeOrder::kTree;
      } else if (value == "source") {
        options.order = TreeOrder::kSource;
      } else {
        throw ArgumentError{"--order is tree or source, not " + Shown(value)};
      }
    } else {
      throw ArgumentError{UnknownOption(
          name, {"--json", "--list", "--line-numbers", "--depth", "--filter", "--order", "--host",
                 "--codepage", "--verbose", "--quiet", "--help"})};
    }
    inline_.reset();
  }

  void NoValue(const std::string& name) const {
    if (inline_) throw ArgumentError{name + " takes no value"};
  }

  std::string Value(const std::string& name) {
    if (inline_) return *inline_;
    if (next_ + 1 == args_.size()) throw ArgumentError{name + " needs a value"};
    return args_[++next_];
  }

  static std::string Host(const std::string& value) {
    for (std::string_view host : kHosts) {
      if (EqualsIgnoreCase(host, value)) return std::string(host);
    }
    throw ArgumentError{"--host is Excel, Word, Access or PowerPoint, not " + Shown(value)};
  }

  static std::string Shown(const std::string& value) {
    return value.empty() ? "an empty one" : value;
  }

  std::span<const std::string> args_;
  size_t next_ = 0;
  bool ended_ = false;
  std::optional<std::string> inline_;  // the value after "=" in the option read last
};

}  // namespace

TreeArguments ParseTreeArguments(std::span<const std::string> args) {
  return ArgumentReader(args).Read();
}

}  // namespace trevlin::tools
