#include "command_line.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "quantity.h"

namespace vk::coil_cli {

namespace {

// What a misspelling is compared as: no leading dashes, lower case.
std::string Plain(std::string_view name) {
  name.remove_prefix(std::min(name.find_first_not_of('-'), name.size()));
  std::string out(name);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Edits from a to b, a swap of two neighbours counting as one ("lenght").
size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// Every name the command line knows, for the nearest to a misspelt one.
const std::vector<std::string>& KnownFlags() {
  static const std::vector<std::string> kKnown = [] {
    std::vector<std::string> known;
    for (const Option& o : Options()) known.emplace_back(o.flag);
    for (const char* flag : {"--from", "--json", "--help", "--version"}) known.emplace_back(flag);
    return known;
  }();
  return kKnown;
}

BadValue NoSuchOption(const std::string& name) {
  const std::string near = DidYouMean(name, KnownFlags());
  return BadValue(name + ": no such option" +
                  (near.empty() ? "; vornekal-coil --help lists them" : near));
}

}  // namespace

std::string DidYouMean(std::string_view name, std::span<const std::string> candidates) {
  const std::string key = Plain(name);
  if (key.empty()) return "";
  std::vector<std::string> nearest;
  size_t best = 1 + key.size() / 4;  // the most edits that still look like a slip
  for (const std::string& c : candidates) {
    const size_t d = Distance(key, Plain(c));
    if (d < best) nearest.clear();
    if (d <= best) {
      best = d;
      nearest.push_back(c);
    }
  }
  // A name cut short ("--tank") means the one name it begins, where no
  // name is as near by spelling.
  if (best > 0) {
    std::vector<std::string> begun;
    for (const std::string& c : candidates) {
      if (Plain(c).starts_with(key)) begun.push_back(c);
    }
    if (begun.size() == 1) nearest = begun;
  }
  if (nearest.empty()) return "";
  std::string out = "; did you mean ";
  for (size_t i = 0; i < nearest.size(); ++i) {
    if (i > 0) out += i + 1 == nearest.size() ? " or " : ", ";
    out += nearest[i];
  }
  return out + "?";
}

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // As anywhere on a command line, asking for help is never refused.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    line.help = line.help || arg == "--help" || arg == "-h";
    line.version = line.version || arg == "--version";
  }
  if (line.help || line.version) return line;

  std::map<std::string, std::string> given;  // each flag read, and its value
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.size() < 2 || arg[0] != '-') {
      throw BadValue("'" + arg + "': a value with no flag before it");
    }
    // --flag=value, or --flag value where the next word is no flag.
    std::string name = arg;
    std::optional<std::string> value;
    if (const size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    const Option* option = FindOption(name);
    const bool takes_value = option != nullptr || name == "--from";
    if (!takes_value && name != "--json") throw NoSuchOption(name);
    if (!takes_value) {
      if (value) throw BadValue(name + ": it takes no value");
    } else {
      if (!value && i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
        value = argv[++i];
      }
      if (!value || value->empty()) {
        throw BadValue(name + ": the value is missing: give " + name + " " +
                       (option ? option->value : "FILE"));
      }
    }
    const auto [earlier, first] = given.emplace(name, value.value_or(""));
    if (!first) {
      throw BadValue(name + ": given twice" +
                     (value ? " ('" + earlier->second + "' and '" + *value + "')" : "") +
                     ": give it once");
    }
    if (option != nullptr) {
      line.inputs.push_back({option, *value});
    } else if (name == "--from") {
      line.from = *value;
    } else {
      line.json = true;
    }
  }
  return line;
}

void Apply(std::span<const Input> inputs, Flags& f) {
  for (const Input& in : inputs) f.*(in.option->field) = in.text;
}

void CheckNeeded(const Flags& f, const std::optional<std::string>& from) {
  for (const Option& o : Options()) {
    if (!o.required || !(f.*o.field).empty()) continue;
    std::string group = o.group;
    group[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(group[0])));
    throw BadValue(std::string(o.flag) + " is needed for the " + group +
                   (from ? " (" + *from + " has no inputs." + InputKey(o) + ")" : ""));
  }
}

}  // namespace vk::coil_cli
