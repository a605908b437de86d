/*
 * Loads a whole input file into memory and hands it out as lines of at most 256 characters,
 * counting each line for messages; FreeFormatRead then splits those lines into items separated by
 * blanks, tabs or commas and turns them into integers, reals or words with the strict parsers
 * below. A FreeFormatRead borrows the InputFile and advances its shared position, so reads on one
 * file run one after another, and each new read begins on a fresh line. Open and Open_Text reset
 * the position and line count through Rewind; Close also releases the text.
 */
#include "core/input_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace tavik {

// Closing first means a failed open leaves no text from an earlier file behind; an error partway
// through the stream, seen through bad(), also counts as failure.
bool InputFile::Open(const std::string& path) {
  Close();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  Open_Text(std::move(text));
  return true;
}

void InputFile::Open_Text(std::string text) {
  text_ = std::move(text);
  open_ = true;
  Rewind();
}

void InputFile::Close() {
  text_.clear();
  text_.shrink_to_fit();
  open_ = false;
  Rewind();
}

void InputFile::Rewind() {
  next_ = 0;
  line_number_ = 0;
}

bool InputFile::Read_Line(std::string& line) {
  line.clear();
  if (At_End()) return false;
  std::size_t end = text_.find('\n', next_);
  if (end == std::string::npos) end = text_.size();
  std::size_t stop = end;
  // Only a carriage return directly before the line end is dropped: for "ab\r\ncd" the first line
  // is "ab" and next_ moves to 4, the start of "cd".
  if (stop > next_ && text_[stop - 1] == '\r') --stop;
  const std::size_t length = std::min(stop - next_, kInputLineLength);
  line.assign(text_, next_, length);
  // After a last line with no line feed, next_ becomes size + 1, which At_End also treats as the
  // end; a final line feed does not produce an extra empty line.
  next_ = end + 1;
  ++line_number_;
  return true;
}

bool Matches_Word(std::string_view line, std::string_view word) {
  // The comparison sees at most 256 characters, as Read_Line keeps: "END   " matches "END", while
  // "ENDS" and " END" do not.
  if (line.size() > kInputLineLength) line = line.substr(0, kInputLineLength);
  if (line.substr(0, word.size()) != word) return false;
  return line.find_first_not_of(' ', word.size()) == std::string_view::npos;
}

std::string Padded_Line(std::string_view line) {
  std::string padded(line.substr(0, kInputLineLength));
  padded.resize(kInputLineLength, ' ');
  return padded;
}

namespace {
bool Is_Separator(char c) {
  return c == ' ' || c == ',' || c == '\t';
}
}  // namespace

// A line with no items (blank, or only separators) is skipped and the read goes on with the next
// line. The returned view points into line_ and stays valid only until the next line is read, so
// callers parse or copy it at once.
bool FreeFormatRead::Next_Item(std::string_view& item) {
  if (Failed()) return false;
  for (;;) {
    if (!started_) {
      if (!file_.Read_Line(line_)) {
        failure_ = ReadFailure::kEndOfFile;
        return false;
      }
      pos_ = 0;
      started_ = true;
    }
    while (pos_ < line_.size() && Is_Separator(line_[pos_])) ++pos_;
    if (pos_ < line_.size()) break;
    started_ = false;  // continue the read on the next line
  }
  const std::size_t begin = pos_;
  while (pos_ < line_.size() && !Is_Separator(line_[pos_])) ++pos_;
  item = std::string_view(line_).substr(begin, pos_ - begin);
  return true;
}

FreeFormatRead& FreeFormatRead::Int(int& value) {
  std::string_view item;
  // After any failure Next_Item returns false at once, so value keeps whatever it held before.
  if (!Next_Item(item)) return *this;
  int parsed = 0;
  if (!Parse_Integer(item, parsed)) {
    failure_ = ReadFailure::kNotAnInteger;
    bad_item_ = item;
    return *this;
  }
  value = parsed;
  return *this;
}

FreeFormatRead& FreeFormatRead::Real(double& value) {
  std::string_view item;
  if (!Next_Item(item)) return *this;
  double parsed = 0.0;
  if (!Parse_Real(item, parsed)) {
    failure_ = ReadFailure::kNotAReal;
    bad_item_ = item;
    return *this;
  }
  value = parsed;
  return *this;
}

FreeFormatRead& FreeFormatRead::Word(std::string& value, std::size_t max_length) {
  std::string_view item;
  if (!Next_Item(item)) return *this;
  value.assign(item.substr(0, max_length));
  return *this;
}

bool Parse_Integer(std::string_view item, int& value) {
  // from_chars takes no leading '+', so it is stripped here, and a lone "+" then fails as empty;
  // the whole item must be consumed and must fit an int, so "12a" fails.
  if (!item.empty() && item.front() == '+') item.remove_prefix(1);
  if (item.empty()) return false;
  const char* first = item.data();
  const char* last = first + item.size();
  const auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last;
}

bool Parse_Real(std::string_view item, double& value) {
  // Accept the forms a Fortran list-directed read takes for a real: optional sign, digits
  // with an optional point (".5", "5."), optional exponent with E or D ("1.5D3").
  if (item.empty() || item.size() > 64) return false;
  char buffer[80];
  std::size_t n = 0;
  std::size_t i = 0;
  // Sign, digits and exponent are copied into buffer with the exponent letter written as 'e', so
  // "1.5D3" becomes "1.5e3" for from_chars; the 64-character limit keeps the copy inside buffer.
  if (item[i] == '+' || item[i] == '-') buffer[n++] = item[i++];
  std::size_t digits = 0;
  while (i < item.size() && item[i] >= '0' && item[i] <= '9') buffer[n++] = item[i++], ++digits;
  if (i < item.size() && item[i] == '.') {
    buffer[n++] = item[i++];
    while (i < item.size() && item[i] >= '0' && item[i] <= '9') buffer[n++] = item[i++], ++digits;
  }
  // A point with no digits on either side, such as "." or "-.", is not a number.
  if (digits == 0) return false;
  if (i < item.size()) {
    const char e = item[i];
    if (e != 'e' && e != 'E' && e != 'd' && e != 'D') return false;
    buffer[n++] = 'e';
    ++i;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) buffer[n++] = item[i++];
    std::size_t exponent_digits = 0;
    while (i < item.size() && item[i] >= '0' && item[i] <= '9') {
      buffer[n++] = item[i++];
      ++exponent_digits;
    }
    if (exponent_digits == 0 || i != item.size()) return false;
  }
  // from_chars for a double does not accept a leading '+', so the copy is parsed from after it.
  const char* first = buffer[0] == '+' ? buffer + 1 : buffer;
  double parsed = 0.0;
  const auto [ptr, ec] = std::from_chars(first, buffer + n, parsed);
  if (ptr != buffer + n) return false;
  // A value beyond the range of a double (either way) is no number an analysis can use.
  if (ec != std::errc()) return false;
  if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace tavik
