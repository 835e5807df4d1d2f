#include "datafile/data_file_reader.h"

#include <utility>

#include "format/to_number.h"

namespace vk {
namespace {

constexpr char kEndOfText = '\x1a';
constexpr std::size_t kPieceBytes = 64 * 1024;

}  // namespace

DataFileReader::DataFileReader(std::unique_ptr<ByteSource> source) : source_(std::move(source)) {}

DataFileReader::DataFileReader(std::string contents)
    : DataFileReader(std::make_unique<MemorySource>(std::move(contents))) {}

void DataFileReader::Refill() {
  piece_ = {};
  pos_ = 0;
  if (!source_) return;
  if (!buffer_) buffer_.reset(new char[kPieceBytes]);
  const std::optional<std::size_t> n = source_->Read({buffer_.get(), kPieceBytes});
  if (!n) Raise(ErrorCode::kDeviceIoError);
  piece_ = std::string_view(buffer_.get(), *n);
  bytes_read_ += *n;
  if (bytes_read_ > kMaxBytes) Raise(ErrorCode::kDeviceIoError);
  const std::size_t end = piece_.find(kEndOfText);
  if (*n == 0 || end != piece_.npos) source_.reset();
  if (end != piece_.npos) piece_ = piece_.substr(0, end);
}

bool DataFileReader::AtEnd() {
  // A piece cut to nothing by a Ctrl-Z ends the text as well.
  while (pos_ >= piece_.size()) {
    if (!source_) return true;
    Refill();
  }
  return false;
}

void DataFileReader::StartItem() {
  while (!AtEnd() && (Peek() == ' ' || Peek() == '\n')) ++pos_;
  if (AtEnd()) Raise(ErrorCode::kInputPastEndOfFile);
}

bool DataFileReader::TakeSeparator() {
  if (AtEnd()) return false;
  if (Peek() == ',') {
    ++pos_;
    return true;
  }
  if (Peek() == '\r') {
    // The line feed of CR LF belongs to the line end, so the last record's
    // line end leaves nothing behind.
    ++pos_;
    if (!AtEnd() && Peek() == '\n') ++pos_;
    return true;
  }
  return false;
}

void DataFileReader::SkipToSeparator() {
  while (!AtEnd() && Peek() == ' ') ++pos_;
  TakeSeparator();
}

std::string DataFileReader::ReadText() {
  StartItem();
  std::string text;
  if (Peek() == '"') {
    // Everything up to the closing quote, commas and line ends included.
    ++pos_;
    while (!AtEnd() && Peek() != '"') text += piece_[pos_++];
    if (!AtEnd()) ++pos_;
    SkipToSeparator();
    return text;
  }
  while (!AtEnd() && !TakeSeparator()) {
    // A line feed on its own is no line end; the text goes on without it.
    if (Peek() != '\n') text += Peek();
    ++pos_;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

double DataFileReader::ReadNumber() {
  StartItem();
  std::string text;
  while (!AtEnd() && !TakeSeparator()) {
    if (Peek() == ' ') {
      SkipToSeparator();
      break;
    }
    // A lone line feed stays in; the conversion passes over it.
    text += Peek();
    ++pos_;
  }
  return ToNumber(text);
}

Real DataFileReader::ReadReal() { return Store(ReadNumber()); }

}  // namespace vk
