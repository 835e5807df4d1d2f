#include "console/console.h"

#include <chrono>

#include "base/runtime_error.h"
#include "base/text_case.h"
#include "format/plain_format.h"
#include "format/to_number.h"

namespace vk {

void Console::ClearScreen() {
  display_.text.Clear(display_.surface.mode().text_rows);
  display_.surface.Clear();
}

void Console::SetScreenMode(std::int16_t mode) {
  const ScreenMode* before = &display_.surface.mode();
  display_.surface.SetScreenMode(mode);
  if (&display_.surface.mode() != before) display_.text.Clear(display_.surface.mode().text_rows);
}

void Console::Locate(int row, int column) { display_.text.MoveCursor(row, column); }

std::uint8_t Console::TextColour() const { return display_.surface.foreground(); }

void Console::PutChar(std::uint8_t ch) { display_.text.Put(ch, TextColour()); }

void Console::Put(std::string_view text) {
  for (char c : text) PutChar(static_cast<std::uint8_t>(c));
}

void Console::EndLine() { display_.text.NewLine(); }

void Console::PrintText(std::string_view text, Line end) {
  Put(text);
  if (end == Line::kEnd) EndLine();
}

void Console::PrintAt(int row, int column, std::string_view text, Line end) {
  Locate(row, column);
  PrintText(text, end);
}

void Console::PrintPlain(Real value, Line end) {
  Put(FormatPlain(value));
  PrintText(" ", end);
}

void Console::PrintInteger(std::int16_t value) { PrintPlain(static_cast<Real>(value), Line::kEnd); }

void Console::PrintUsing(std::string_view picture, Real value) {
  PrintText(FormatUsing(picture, static_cast<double>(value), NumberKind::kReal));
}

void Console::PrintUsingDouble(std::string_view picture, double value) {
  PrintText(FormatUsing(picture, value, NumberKind::kDouble));
}

Key Console::WaitKey() {
  host_.Show(display_);
  return host_.NextKey();
}

Key Console::ReadKey() {
  display_.text.SetCursorVisible(false);
  return WaitKey();
}

std::int16_t Console::ReadSelection() {
  const Key key = ReadKey();
  if (key.extended()) return 0;
  return ToSelection(std::string(1, static_cast<char>(key.code)));
}

void Console::PauseThreeSeconds() {
  display_.text.SetCursorVisible(false);
  const MonotonicTime start = host_.Now();
  host_.Show(display_);
  host_.SleepUntil(start + std::chrono::seconds(3));
}

void Console::ShowNotAnOption() {
  ClearScreen();
  PrintAt(15, 22, "That is not an option at this time");
  PauseThreeSeconds();
}

bool Console::AskRepeat() {
  PrintAt(23, 16, "Do you want to do another Calculation - y / N ?");
  const Key key = ReadKey();
  if (!key.extended() && ToLower(static_cast<char>(key.code)) == 'y') return true;
  CloseDataFiles();
  return false;
}

DataFileReader& Console::OpenDataFile(std::string_view name) {
  CloseDataFiles();
  OpenedFile file = host_.OpenFile(name);
  switch (file.status) {
    case FileResult::Status::kOk:
      break;
    case FileResult::Status::kNotFound:
      Raise(ErrorCode::kFileNotFound);
    case FileResult::Status::kPermissionDenied:
      Raise(ErrorCode::kPermissionDenied);
    case FileResult::Status::kIoError:
      Raise(ErrorCode::kDeviceIoError);
  }
  return data_file_.emplace(std::move(file.source));
}

Real ToReal(std::string_view entry) { return Store(ToNumber(entry)); }

std::int16_t ToSelection(std::string_view entry) { return ToInteger16(ToNumber(entry)); }

}  // namespace vk
