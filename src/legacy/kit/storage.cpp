/*
 * Turns objects into lines of separated text fields and back. Save lets WriteData fill a
 * BlockWriter's buffer, which WriteBlock sends to the stream with a line feed; Load has ReadBlock
 * split a line into strings, which ReadData then takes one after another. Fields carry no names,
 * so ReadData must ask for them in the order WriteData wrote them. A field taken counts as read
 * even if it does not parse.
 */
#include "legacy/kit/storage.h"

#include <cmath>
#include <sstream>

namespace Engine::Storage {

namespace {

// A line ended by LF, CR LF or CR. False at the end of the stream.
bool ReadLine(std::istream& reader, std::string& line) {
  line.clear();
  // Peeking first means that a final line end adds no empty line: "a" and a line feed give one
  // line, not two.
  if (reader.peek() == std::char_traits<char>::eof()) return false;
  for (int c; (c = reader.get()) != std::char_traits<char>::eof();) {
    if (c == '\n') break;
    if (c == '\r') {
      // CR LF is taken as a pair, or an empty line would appear between the two.
      if (reader.peek() == '\n') reader.get();
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

// DataBlock

void DataBlock::Save(std::ostream& writer) { Save(writer, Separator); }
void DataBlock::Load(std::istream& reader) { Load(reader, Separator); }

void DataBlock::Save(std::ostream& writer, char separator) {
  BlockWriter block(&writer, separator);
  WriteData(block);
  // Has to come before Dispose, which drops whatever is still in the buffer.
  block.WriteBlock();
  block.Dispose();
}

void DataBlock::Load(std::istream& reader, char separator) {
  BlockReader block(&reader, separator);
  // At the end of the stream ReadData is not called, and the object keeps its values.
  if (block.ReadBlock()) ReadData(block);
  block.Dispose();
}

std::string DataBlock::GetData() {
  std::ostringstream writer;
  Save(writer);
  return writer.str();
}

void DataBlock::SetData(const std::string& text) {
  std::istringstream reader(text);
  Load(reader);
}

// BlockWriter

bool BlockWriter::Write(std::string_view text) {
  // Counts fields instead of testing the buffer, so an empty first field still gets its separator:
  // "" and "a" give a separator followed by "a".
  if (mCount++ > 0) mBuffer += mSeparator;
  mBuffer += text;
  return true;
}

// Seven significant digits: 1234.5678 is written as 1234.568.
bool BlockWriter::Write(float value) { return Write(std::string_view(fmt::format("{:.7g}", value))); }
bool BlockWriter::Write(double value) { return Write(std::string_view(fmt::format("{:.15g}", value))); }

bool BlockWriter::Write(DateTime value) {
  // Rounding down keeps the time of day positive before 1970: one minute before the epoch becomes
  // 1969.12.31_23:59.
  const auto day = std::chrono::floor<std::chrono::days>(value);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(value - day);
  return Write(std::string_view(fmt::format("{:04}.{:02}.{:02}_{:02}:{:02}", int(date.year()), unsigned(date.month()),
                                            unsigned(date.day()), time.hours().count(), time.minutes().count())));
}

bool BlockWriter::Write(engine::Vec2 value) { return Write(value.x) && Write(value.y); }
bool BlockWriter::Write(engine::Vec3 value) { return Write(value.x) && Write(value.y) && Write(value.z); }

bool BlockWriter::WriteBitArray(const std::vector<bool>& bits) {
  std::string field;
  for (std::size_t i = 0; i < bits.size(); ++i) field += i ? (bits[i] ? ",1" : ",0") : (bits[i] ? "1" : "0");
  return Write(std::string_view(field));
}

bool BlockWriter::WriteBlock() {
  if (!mWriter) return false;
  *mWriter << mBuffer << '\n';
  mBuffer.clear();
  mCount = 0;
  return true;
}

void BlockWriter::Dispose() {
  mWriter = nullptr;
  mBuffer.clear();
  mCount = 0;
}

// BlockReader

bool BlockReader::ReadBlock() {
  std::string line;
  // On failure the block read before stays in place.
  if (!mReader || !ReadLine(*mReader, line)) return false;
  mBufferIndex = 0;
  mBuffer.emplace();  // an empty line is a block with no fields
  // Split would make one empty field out of an empty line.
  if (!line.empty()) {
    for (std::string_view field : Split(line, mSeparator)) mBuffer->emplace_back(field);
  }
  return true;
}

std::vector<std::string_view> BlockReader::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // Views into the text, which must outlive them. Empty parts are kept, so "a,,b" gives three.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool BlockReader::TryReadString(std::string& value) {
  value.clear();
  if (Eob()) return false;
  value = (*mBuffer)[mBufferIndex++];
  return true;
}

std::string BlockReader::ReadString() {
  std::string value;
  TryReadString(value);
  return value;
}

bool BlockReader::TryRead(bool& value) {
  value = false;
  std::string field;
  if (!TryReadString(field)) return false;
  const std::string_view word = Trimmed(field);
  const auto is = [&](std::string_view expected) {
    // Only the field's letters are lowered, so the expected word must be in lower case.
    return std::ranges::equal(word, expected, [](char a, char b) { return std::tolower(a) == b; });
  };
  // Sets the value and returns true. For "false" the value is already right, and another word
  // gives false as the result.
  if (is("true")) return value = true, true;
  return is("false");
}

bool BlockReader::ParseReal(std::string_view text, double& value) {
  value = 0;
  text = Trimmed(text);
  // from_chars takes no plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  double parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be used up, so "1.5x" is refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  value = parsed;
  return true;
}

bool BlockReader::TryRead(double& value) {
  std::string field;
  value = 0;
  return TryReadString(field) && ParseReal(field, value);
}

bool BlockReader::TryRead(float& value) {
  double wide = 0;
  const bool read = TryRead(wide);
  value = read ? static_cast<float>(wide) : 0.f;
  return read;
}

bool BlockReader::TryRead(engine::Vec2& value) {
  value = {};
  // Stops at the first failure: if x does not parse, the field of y stays unread.
  return TryRead(value.x) && TryRead(value.y);
}

bool BlockReader::TryRead(engine::Vec3& value) {
  value = {};
  return TryRead(value.x) && TryRead(value.y) && TryRead(value.z);
}

bool BlockReader::TryRead(DateTime& value) {
  value = kMinDate;
  std::string field;
  if (!TryReadString(field)) return false;
  // Exactly yyyy.MM.dd_HH:mm.
  const auto digits = [&](std::size_t at, std::size_t count, int& number) {
    // ParseInteger accepts a sign, which has no place in a fixed-width number: "-001" is no year.
    return ParseInteger(std::string_view(field).substr(at, count), number) && field[at] != '-' && field[at] != '+';
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  // The length is tested first because the positions after it rely on 16 characters.
  if (field.size() != 16 || field[4] != '.' || field[7] != '.' || field[10] != '_' || field[13] != ':' ||
      !digits(0, 4, year) || !digits(5, 2, month) || !digits(8, 2, day) || !digits(11, 2, hour) ||
      !digits(14, 2, minute) || hour > 23 || minute > 59)
    return false;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                         std::chrono::day(unsigned(day))};
  // Refuses days the calendar lacks, such as 2023.02.30.
  if (!date.ok() || year < 1) return false;
  value = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute);
  return true;
}

bool BlockReader::TryReadBits(std::vector<bool>& bits) {
  std::string field;
  if (!TryReadString(field)) return false;
  const auto items = Split(field, DataBlock::ArraySeparator);
  // Bits without a readable item keep their value: "1,x,0" on four bits sets the first, clears the
  // third and leaves the others.
  for (std::size_t i = 0; i < std::min(items.size(), bits.size()); ++i) {
    std::uint8_t bit = 0;
    if (ParseInteger(items[i], bit)) bits[i] = bit != 0;
  }
  return true;
}

engine::Vec2 BlockReader::ReadVector2() {
  // A bad x gives 0 and reading goes on with y, whereas TryRead stops there.
  const float x = ReadFloat();
  return {x, ReadFloat()};
}

engine::Vec3 BlockReader::ReadVector3() {
  const float x = ReadFloat(), y = ReadFloat();
  return {x, y, ReadFloat()};
}

void BlockReader::Dispose() {
  mReader = nullptr;
  mBuffer.reset();
  mBufferIndex = 0;
}

}  // namespace Engine::Storage
