#include "datafile/data_file_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "support/case_name.h"

namespace vk {
namespace {

// One item as a record layout asks for it, with what it should read as.
struct Item {
  bool is_text;
  std::string text;
  Real number;
};

Item Text(std::string text) { return {true, std::move(text), 0}; }
Item Number(Real number) { return {false, "", number}; }

struct FileCase {
  const char* name;
  std::string contents;
  std::vector<Item> items;
  bool at_end_after;
};

class Reader : public ::testing::TestWithParam<FileCase> {};
using testing::CaseName;

// A file that comes one byte at a time: every item, quote and line end
// then spans pieces.
class TrickleSource : public ByteSource {
 public:
  explicit TrickleSource(std::string contents) : contents_(std::move(contents)) {}
  std::optional<std::size_t> Read(std::span<char> into) override {
    if (pos_ == contents_.size()) return 0;
    into[0] = contents_[pos_++];
    return 1;
  }

 private:
  std::string contents_;
  std::size_t pos_ = 0;
};

TEST_P(Reader, ReadsItemsInOrder) {
  const FileCase& c = GetParam();
  DataFileReader whole(c.contents);
  DataFileReader trickled(std::make_unique<TrickleSource>(c.contents));
  for (DataFileReader* reader : {&whole, &trickled}) {
    SCOPED_TRACE(reader == &whole ? "whole" : "one byte at a time");
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const Item& want = c.items[i];
      if (want.is_text) {
        EXPECT_EQ(reader->ReadText(), want.text) << "item " << i + 1;
      } else {
        EXPECT_EQ(reader->ReadReal(), want.number) << "item " << i + 1;
      }
    }
    EXPECT_EQ(reader->AtEnd(), c.at_end_after);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, Reader,
    ::testing::Values(
        FileCase{"WireRecord",
                 "12,80.81,6530,1.588,19.77\r\n",
                 {Text("12"), Number(80.81f), Number(6530), Number(1.588f), Number(19.77f)},
                 true},
        FileCase{
            "TwoRecords", "12,1\r\n14,2\r\n", {Text("12"), Number(1), Text("14"), Number(2)}, true},
        FileCase{"LoneCarriageReturnEndsLine",
                 "a,1\rb,2\r",
                 {Text("a"), Number(1), Text("b"), Number(2)},
                 true},
        FileCase{"NoFinalLineEnd", "a,1", {Text("a"), Number(1)}, true},
        FileCase{"RecordOverTwoLines",
                 "10, 101.9, 10380\r\n 0.9989, 31.43\r\n",
                 {Text("10"), Number(101.9f), Number(10380), Number(0.9989f), Number(31.43f)},
                 true},
        FileCase{"SettingsOnOneLine",
                 "9,15,0,1,2,4\r\n",
                 {Number(9), Number(15), Number(0), Number(1), Number(2), Number(4)},
                 true},
        FileCase{"SettingsOneToALine",
                 "9\r\n15\r\n0\r\n1\r\n2\r\n4\r\n",
                 {Number(9), Number(15), Number(0), Number(1), Number(2), Number(4)},
                 true},
        FileCase{"TrailingBlankLineLeavesCharacters", "a,1\r\n\r\n", {Text("a"), Number(1)}, false},
        FileCase{"CtrlZEndsTheText", "a,1\r\n\x1a\r\n", {Text("a"), Number(1)}, true}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Texts, Reader,
    ::testing::Values(
        FileCase{"QuotesAreNotPartOfTheText", "\"4/0\", 460\r\n", {Text("4/0"), Number(460)}, true},
        FileCase{
            "QuotedHoldsCommaAndLineEnd", "\"a,b\r\nc\",1", {Text("a,b\r\nc"), Number(1)}, true},
        FileCase{"BlanksAfterClosingQuote", "\"Fe\"   ,26", {Text("Fe"), Number(26)}, true},
        FileCase{"TextAfterClosingQuoteStartsNextItem",
                 "\"ab\"cd,1",
                 {Text("ab"), Text("cd"), Number(1)},
                 true},
        FileCase{"UnclosedQuoteRunsToTheEnd", "\"ab,\r\n", {Text("ab,\r\n")}, true},
        FileCase{
            "BlanksAroundUnquotedDropped", "   Fe   ,  26  \r\n", {Text("Fe"), Number(26)}, true},
        FileCase{
            "InnerBlanksKept", "Carbon  Dioxide ,1", {Text("Carbon  Dioxide"), Number(1)}, true},
        FileCase{"QuoteInsideUnquotedKept", "a\"b,1", {Text("a\"b"), Number(1)}, true},
        FileCase{"LoneLineFeedDroppedFromText", "ab\ncd,1", {Text("abcd"), Number(1)}, true},
        FileCase{"EmptyItems",
                 "a,,b\r\n\r\nc",
                 {Text("a"), Text(""), Text("b"), Text(""), Text("c")},
                 true}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Numbers, Reader,
    ::testing::Values(
        FileCase{"BlankEndsANumber", "1 2,3", {Number(1), Number(2), Number(3)}, true},
        FileCase{"BlanksAfterANumberUpToLineEnd", "1   \r\n2", {Number(1), Number(2)}, true},
        FileCase{"LoneLineFeedIgnoredInNumber", "1\n2,3", {Number(12), Number(3)}, true},
        FileCase{"NotANumberIsZero", "abc,1", {Number(0), Number(1)}, true},
        FileCase{"LeadingNumberKept", "12abc,&H10", {Number(12), Number(16)}, true},
        FileCase{"RoundedToAReal", "0.1,16777217", {Number(0.1f), Number(16777216)}, true},
        FileCase{"NumberReadAsText",
                 "300, 1000 ,0.02533\r\n",
                 {Text("300"), Text("1000"), Text("0.02533")},
                 true}),
    CaseName);

std::int16_t ErrorOf(void (*read)(DataFileReader&), const std::string& contents) {
  DataFileReader reader(contents);
  try {
    read(reader);
  } catch (const RuntimeError& e) {
    return e.code();
  }
  return 0;
}

constexpr auto kPastEnd = static_cast<std::int16_t>(ErrorCode::kInputPastEndOfFile);

void ReadWireRecord(DataFileReader& r) {
  r.ReadText();
  for (int i = 0; i < 4; ++i) r.ReadReal();
}

TEST(ReaderEnd, ShortRecordReadsPastTheEnd) {
  EXPECT_EQ(ErrorOf(ReadWireRecord, "12,1,2\r\n"), kPastEnd);
  EXPECT_EQ(ErrorOf(ReadWireRecord, ""), kPastEnd);
  EXPECT_EQ(ErrorOf(ReadWireRecord, "12,1,2,3,"), kPastEnd);
}

TEST(ReaderEnd, BlankLineAfterLastRecordReadsPastTheEnd) {
  DataFileReader reader("12,1,2,3,4\r\n\r\n");
  ReadWireRecord(reader);
  ASSERT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadText(), "");
  try {
    reader.ReadReal();
    ADD_FAILURE() << "read a number from the empty line's end";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), kPastEnd);
  }
}

TEST(ReaderEnd, OnlyBlanksLeftIsNoItem) {
  DataFileReader reader("a\r\n   ");
  EXPECT_EQ(reader.ReadText(), "a");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_THROW(reader.ReadText(), RuntimeError);
}

TEST(ReaderNumber, DoubleBeforeRounding) {
  DataFileReader reader("0.1,40000.6,1e39");
  EXPECT_EQ(reader.ReadNumber(), 0.1);
  EXPECT_EQ(reader.ReadNumber(), 40000.6);
  try {
    reader.ReadReal();
    ADD_FAILURE() << "1e39 fits no Real";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), static_cast<std::int16_t>(ErrorCode::kOverflow));
  }
}

// A file with no end: the same record for ever, counting what is asked of
// it.
class EndlessRecords : public ByteSource {
 public:
  std::optional<std::size_t> Read(std::span<char> into) override {
    static constexpr std::string_view kRecord = "12,80.8,6530,1.588,19.76\r\n";
    for (char& c : into) c = kRecord[served_++ % kRecord.size()];
    return into.size();
  }
  std::size_t served() const { return served_; }

 private:
  std::size_t served_ = 0;
};

TEST(ReaderStream, ReadsOnlyAsFarAsAsked) {
  auto source = std::make_unique<EndlessRecords>();
  const EndlessRecords& endless = *source;
  DataFileReader reader(std::move(source));
  EXPECT_EQ(reader.ReadText(), "12");
  EXPECT_EQ(reader.ReadReal(), 80.8f);
  EXPECT_LE(endless.served(), std::size_t{64 * 1024});
}

TEST(ReaderStream, StopsAtTheSizeLimit) {
  auto source = std::make_unique<EndlessRecords>();
  const EndlessRecords& endless = *source;
  DataFileReader reader(std::move(source));
  try {
    while (!reader.AtEnd()) reader.ReadText();
    ADD_FAILURE() << "a file with no end came to an end";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), static_cast<std::int16_t>(ErrorCode::kDeviceIoError));
  }
  EXPECT_GT(endless.served(), DataFileReader::kMaxBytes);
  EXPECT_LE(endless.served(), DataFileReader::kMaxBytes + 64 * 1024);
}

// A device that fails in the middle of the file.
TEST(ReaderStream, AFailedReadIsADeviceError) {
  class Failing : public ByteSource {
   public:
    std::optional<std::size_t> Read(std::span<char> into) override {
      if (done_) return std::nullopt;
      done_ = true;
      into[0] = 'a';
      into[1] = ',';
      return 2;
    }

   private:
    bool done_ = false;
  };
  DataFileReader reader(std::make_unique<Failing>());
  EXPECT_EQ(reader.ReadText(), "a");
  try {
    reader.ReadText();
    ADD_FAILURE() << "read past a failed read";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), static_cast<std::int16_t>(ErrorCode::kDeviceIoError));
  }
}

}  // namespace
}  // namespace vk
