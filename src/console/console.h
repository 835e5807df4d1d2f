// The console operations every screen talks through: cursor, text, the
// number formats, the prompted entry, single keys, the pause, the
// not-an-option screen and the repeat prompt. All waiting goes through the
// host, which is shown the display before each wait.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/real.h"
#include "datafile/data_file_reader.h"
#include "format/picture_format.h"
#include "host/host.h"
#include "screen/display.h"

namespace vk {

// A text at its place on the text screen; rows and columns count from 1.
struct TextAt {
  int row;
  int column;
  std::string_view text;
};

// An entry text through the lenient conversion, stored as a Real.
Real ToReal(std::string_view entry);
// An entry text through the lenient conversion, rounded as a selection
// number.
std::int16_t ToSelection(std::string_view entry);

// Whether a printed item ends its line (cursor to column 1 of the next row)
// or keeps it (the next item follows right after).
enum class Line { kEnd, kKeep };

class Console {
 public:
  explicit Console(Host& host)
      : host_(host), display_(host.ShowsGraphics() ? Pixels::kKept : Pixels::kNone) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Host& host() { return host_; }
  Display& display() { return display_; }
  const Display& display() const { return display_; }
  GraphicsSurface& surface() { return display_.surface; }

  // Clears text and graphics; cursor to row 1, column 1.
  void ClearScreen();
  // A new display mode also brings its own text grid (25 or 30 rows).
  void SetScreenMode(std::int16_t mode);

  void Locate(int row, int column);
  void PrintText(std::string_view text, Line end = Line::kEnd);
  void PrintAt(int row, int column, std::string_view text, Line end = Line::kEnd);
  void PrintAt(const TextAt& at, Line end = Line::kEnd) {
    PrintAt(at.row, at.column, at.text, end);
  }
  // The plain number format and its trailing blank.
  void PrintPlain(Real value, Line end = Line::kKeep);
  void PrintInteger(std::int16_t value);
  // Through a picture; ends the line, no blanks around the field.
  void PrintUsing(std::string_view picture, Real value);
  void PrintUsingDouble(std::string_view picture, double value);

  // Prints the prompt, "?" and a blank at the position and reads one entry,
  // asking again after "Redo from start" while the line holds more than one
  // item.
  std::string AskEntry(int row, int column, std::string_view prompt);
  // The same, converted leniently and stored as a Real.
  Real AskReal(int row, int column, std::string_view prompt);
  // The direct numeric form: a line that is not a number is refused.
  Real AskNumber(int row, int column, std::string_view prompt);

  // One key, no echo; a digit key gives its digit, any other key 0.
  std::int16_t ReadSelection();
  Key ReadKey();
  void PauseThreeSeconds();
  void ShowNotAnOption();
  // True for y or Y. Any other key closes the data files.
  bool AskRepeat();
  void Bell() { host_.Bell(); }

  // Closes any open data file and opens this one from its start. A missing
  // file is "File not found".
  DataFileReader& OpenDataFile(std::string_view name);
  void CloseDataFiles() { data_file_.reset(); }
  bool has_open_data_file() const { return data_file_.has_value(); }

 private:
  void Put(std::string_view text);
  void PutChar(std::uint8_t ch);
  void EndLine();
  std::uint8_t TextColour() const;
  Key WaitKey();
  std::string ReadLine();
  std::string ReadAcceptedEntry(std::string_view prompt);

  Host& host_;
  Display display_;
  std::optional<DataFileReader> data_file_;
};

}  // namespace vk
