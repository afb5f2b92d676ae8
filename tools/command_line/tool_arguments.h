#pragma once
// The command lines of our tools: options that take a value, --help and one
// SOURCE, read in order; each tool gives the values their meaning.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct QVToolOption {
  std::string name;
  std::string value;
};

struct QVToolArguments {
  std::vector<QVToolOption> options;  // in the order given
  std::string source;
  bool help = false;
  std::string error;  // the first fault: an option without its value, one not known, a second SOURCE, none
};

// `value_options` are the options that take a value, as "-o" or "--names".
QVToolArguments qv_read_tool_arguments(int argc, char** argv, std::initializer_list<std::string_view> value_options);

// Whether the arguments end the run before any work: 0 once `usage` is printed
// for --help, 1 once the error (after "TOOL: ") and `usage` are; nullopt when
// the tool goes on.
std::optional<int> qv_tool_early_exit(const QVToolArguments& arguments, const char* tool, const char* usage);
