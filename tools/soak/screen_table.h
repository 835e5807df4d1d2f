// Every screen the calculator can show, as the fixed texts that must stand
// at their places whenever it is shown, and where its choices lead.
#pragma once

#include <string_view>
#include <vector>

namespace vk::soak {

// A fixed text of a screen: where it stands and what it says.
struct FixedText {
  int row;
  int column;
  std::string_view text;
  // Whether the cell after the text must be empty (the text ends its line);
  // false where the user's typing follows it.
  bool whole = true;
};

// How a screen waits for the user.
enum class Kind {
  kMainMenu,         // a typed entry number
  kKeyMenu,          // one key selects
  kLineMenu,         // a typed number selects
  kCalculation,      // typed numbers, then the repeat prompt
  kGaugeLookup,      // a typed wire gauge, then the repeat prompt
  kElementLookup,    // a typed element name
  kCompoundLookup,   // a typed compound formula
  kFrequencyLookup,  // a typed frequency in kilocycles, refused unless a number
  kExit,             // any key ends the program
  kPause,            // shown only during a three-second pause
};

// Whether the screen reads typed lines, and whether it ends in the repeat
// prompt (every screen that reads lines, except the two menus that do).
constexpr bool TakesLines(Kind kind) {
  return kind != Kind::kKeyMenu && kind != Kind::kExit && kind != Kind::kPause;
}
constexpr bool EndsInRepeatPrompt(Kind kind) {
  return TakesLines(kind) && kind != Kind::kMainMenu && kind != Kind::kLineMenu;
}

inline constexpr std::string_view kMainMenu = "main menu";
inline constexpr std::string_view kNotAnOption = "not-an-option screen";
inline constexpr std::string_view kErrorTrap = "error trap";
inline constexpr std::string_view kTitle = "title picture";
inline constexpr std::string_view kExitScreen = "exit screen";

struct KnownScreen {
  std::string_view name;
  Kind kind;
  // The heading comes first: it tells the screens apart. The title picture
  // has no text at all.
  std::vector<FixedText> texts = {};
  // For menus: where entries 1, 2, ... lead.
  std::vector<std::string_view> entries = {};
  // Where y at the repeat prompt leads, when not to the screen itself.
  std::string_view after_repeat = {};
  // A menu that answers a choice it does not serve by drawing itself again
  // at once, without the not-an-option screen.
  bool redraws_on_bad_choice = false;
  // The main-menu entry that leads to this screen or to its menu.
  int main_entry = 0;
  // What a calculation screen shows when it pauses on its own (a value out
  // of range), over its own texts.
  std::vector<FixedText> pause_texts = {};
};

const std::vector<KnownScreen>& Screens();
// The index of the screen named so in Screens(), or -1.
int ScreenIndex(std::string_view name);

// The repeat prompt stands at its place whatever the screen above it.
inline constexpr FixedText kRepeatPrompt{23, 16, "Do you want to do another Calculation - y / N ?"};
// A refused entry line prints this on a following line, wherever that is.
inline constexpr std::string_view kRedoFromStart = "Redo from start";

}  // namespace vk::soak
