// The shape every calculation screen shares: clear the screen, a heading,
// prompted quantities at fixed rows, a check, labelled results and the
// repeat prompt. A screen's own code then says only what differs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/session.h"

namespace vk {

class CalcPass {
 public:
  // Clears the screen and prints the heading.
  CalcPass(Session& s, TextAt heading);

  Console& con() { return s_.console; }
  double pi() const { return s_.pi; }

  // A prompted quantity, converted leniently and stored as a Real.
  Real Ask(int row, std::string_view prompt, int column = 4);
  // The entry text alone, for a screen that converts its entries only once
  // all of them are typed.
  std::string AskText(int row, std::string_view prompt, int column = 4);
  // A fixed line of text that ends its line.
  void Text(TextAt text);
  // Column headings of one row, each at its column.
  struct Heading {
    int column;
    std::string_view text;
  };
  void Headings(int row, std::initializer_list<Heading> headings);
  // `label`, then the value in the plain format, then `unit`, ending the
  // line; an empty label starts with the number itself.
  void Result(int row, int column, std::string_view label, Real value, std::string_view unit);
  // The repeat prompt: y runs the screen again, anything else goes to the
  // main menu.
  Route Repeat();
  // The same, but y leads to `on_yes` instead.
  Route Repeat(Screen on_yes);

 private:
  Session& s_;
};

// The common check: every entered quantity strictly greater than 0.
bool AllPositive(std::initializer_list<Real> values);

}  // namespace vk
