/*
 * Sorts a command line into options, source and help, then decides whether the tool should stop
 * early.
 */
#include "command_line/tool_arguments.h"

#include <algorithm>
#include <cstdio>

QVToolArguments qv_read_tool_arguments(int argc, char** argv, std::initializer_list<std::string_view> value_options) {
  QVToolArguments arguments;
  // Skips the program name and stops at the first fault.
  for (int i = 1; i < argc && arguments.error.empty(); ++i) {
    const std::string arg = argv[i];
    const bool takes_value = std::find(value_options.begin(), value_options.end(), arg) != value_options.end();
    if (takes_value && i + 1 == argc) {
      arguments.error = arg + " needs a value";
    } else if (takes_value) {
      // The next argument is taken whatever it looks like: after "-o", "--help" is a value.
      arguments.options.push_back({arg, argv[++i]});
    } else if (arg == "--help") {
      arguments.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      arguments.error = "unknown option " + arg;
    } else if (!arguments.source.empty()) {
      arguments.error = "more than one SOURCE";
    } else {
      // A lone "-" also lands here, since an option needs a second character.
      arguments.source = arg;
    }
  }
  if (arguments.error.empty() && arguments.source.empty() && !arguments.help) arguments.error = "no SOURCE given";
  return arguments;
}

std::optional<int> qv_tool_early_exit(const QVToolArguments& arguments, const char* tool, const char* usage) {
  // Help comes first, so --help followed by an unknown option still prints the usage and returns
  // 0.
  if (arguments.help) {
    std::fputs(usage, stdout);
    return 0;
  }
  if (!arguments.error.empty()) {
    std::fprintf(stderr, "%s: %s\n%s", tool, arguments.error.c_str(), usage);
    return 1;
  }
  return std::nullopt;
}
