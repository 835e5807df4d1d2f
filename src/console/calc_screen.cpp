#include "console/calc_screen.h"

#include <algorithm>

namespace vk {

CalcPass::CalcPass(Session& s, TextAt heading) : s_(s) {
  s_.console.ClearScreen();
  Text(heading);
}

Real CalcPass::Ask(int row, std::string_view prompt, int column) {
  return s_.console.AskReal(row, column, prompt);
}

std::string CalcPass::AskText(int row, std::string_view prompt, int column) {
  return s_.console.AskEntry(row, column, prompt);
}

void CalcPass::Text(TextAt text) { s_.console.PrintAt(text); }

void CalcPass::Headings(int row, std::initializer_list<Heading> headings) {
  for (const Heading& h : headings) s_.console.PrintAt(row, h.column, h.text);
}

void CalcPass::Result(int row, int column, std::string_view label, Real value,
                      std::string_view unit) {
  Console& con = s_.console;
  con.PrintAt(row, column, label, Line::kKeep);
  con.PrintPlain(value);
  con.PrintText(unit);
}

Route CalcPass::Repeat() { return s_.console.AskRepeat() ? Route::Again() : Route::MainMenu(); }

Route CalcPass::Repeat(Screen on_yes) {
  return s_.console.AskRepeat() ? Route::Go(on_yes) : Route::MainMenu();
}

bool AllPositive(std::initializer_list<Real> values) {
  return std::all_of(values.begin(), values.end(), [](Real v) { return v > 0; });
}

}  // namespace vk
