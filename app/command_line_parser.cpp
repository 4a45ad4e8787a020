// SPDX-License-Identifier: GPL-3.0-or-later
// CLI11 told what the option table holds. Its help and its messages are not
// used: the command line words its own in Spanish.
#include "app/command_line_parser.hpp"

#include <CLI/CLI.hpp>
#include <string_view>
#include <utility>

namespace zorvelan {
namespace {

// What the parser is told to give for an optional value left out: a NUL,
// which no argument can hold.
constexpr std::string_view kLeftOut{"\0", 1};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
  ParsedArguments parsed;
  CLI::App app("Zorvelan", args.empty() ? std::string() : args.front());
  app.set_help_flag();  // -h is one of ours, with Spanish text
  app.allow_extras();   // unknown options are reported in Spanish
  std::array<int, kOptionCount> flag_counts{};
  std::array<std::vector<std::string>, kOptionCount> values;
  std::array<CLI::Option*, kOptionCount> valued{};
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    const OptionEntry& option = kOptions[i];
    const std::string names(option.parser_names);
    if (option.value == OptionValue::kNone) {
      // "--tabla=0" would otherwise switch the option off again.
      app.add_flag(names, flag_counts[i])->disable_flag_override();
      continue;
    }
    // Every value is kept, so that two of them are an error of ours.
    CLI::Option* added =
        app.add_option(names, values[i])
            ->type_name(std::string(option.value_name))
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->allow_extra_args(false);
    if (option.value == OptionValue::kOptional) {
      // Given without one, the parser hands over its default.
      added->expected(0, 1)->default_str(std::string(kLeftOut));
    } else {
      added->expected(1);
    }
    valued[i] = added;
  }
  app.add_option("operands", parsed.operands);

  std::vector<const char*> argv;
  argv.reserve(args.size());
  for (const std::string& arg : args) {
    argv.push_back(arg.c_str());
  }
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ArgumentMismatch&) {
    parsed.failure = ParseFailure::kMissingValue;
  } catch (const CLI::ParseError& e) {
    parsed.failure = ParseFailure::kOther;
    parsed.parser_message = e.what();
  }
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    for (std::string& value : values[i]) {
      parsed.values[i].push_back(
          value == kLeftOut ? std::nullopt
                            : std::optional<std::string>(std::move(value)));
    }
    parsed.counts[i] = valued[i] != nullptr
                           ? valued[i]->count()
                           : static_cast<std::size_t>(flag_counts[i]);
  }
  // The parser keeps the "--" that ends the options among what it did not
  // take; a later "--" is an operand.
  bool marker_seen = false;
  for (std::string& extra : app.remaining()) {
    if (extra == "--" && !marker_seen) {
      marker_seen = true;
      continue;
    }
    parsed.unknown.push_back(std::move(extra));
  }
  return parsed;
}

}  // namespace zorvelan
