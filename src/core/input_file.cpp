#include "core/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/file_error_reason.h"

namespace tavik {

namespace {

constexpr std::size_t kReadChunkBytes = std::size_t{1} << 16;

// A file descriptor closed when it goes out of scope.
class OpenedFile {
 public:
  explicit OpenedFile(int fd) : fd_(fd) {}
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  ~OpenedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// What a path that is not a regular file names instead.
std::string Not_A_Regular_File(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory, not a regular file";
  if (S_ISFIFO(mode)) return "a FIFO (named pipe), not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
  if (S_ISSOCK(mode)) return "a socket, not a regular file";
  return "not a regular file";
}

std::string Too_Large() {
  return "larger than " + std::to_string(kMaxInputFileBytes >> 20) +
         " MiB, the most an input data file may hold";
}

// The number of the first line of `text` longer than kMaxInputLineLength characters (its
// line end not counted), 0 when none.
int First_Line_Longer_Than_Limit(std::string_view text) {
  int line = 1;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::size_t length = end - begin;
    if (length > 0 && text[end - 1] == '\r') --length;
    if (length > kMaxInputLineLength) return line;
    begin = end + 1;
    ++line;
  }
  return 0;
}

}  // namespace

bool InputFile::Open(const std::string& path) {
  Close();
  // Non-blocking, so that a FIFO without a writer is refused below instead of waited on
  // (for a regular file the flag changes nothing).
  OpenedFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) {
    open_failure_ = File_Error_Reason(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(file.fd(), &info) != 0) {
    open_failure_ = File_Error_Reason(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    open_failure_ = Not_A_Regular_File(info.st_mode);
    return false;
  }
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > kMaxInputFileBytes) {
    open_failure_ = Too_Large();
    return false;
  }
  // The size may change while the file is read: the limit is kept on what is read.
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[kReadChunkBytes];
  for (;;) {
    const ssize_t got = ::read(file.fd(), chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      open_failure_ = File_Error_Reason(errno);
      return false;
    }
    if (text.size() + static_cast<std::size_t>(got) > kMaxInputFileBytes) {
      open_failure_ = Too_Large();
      return false;
    }
    text.append(chunk, static_cast<std::size_t>(got));
  }
  Open_Text(std::move(text));
  return true;
}

void InputFile::Open_Text(std::string text) {
  text_ = std::move(text);
  first_overlong_line_ = First_Line_Longer_Than_Limit(text_);
  open_ = true;
  open_failure_.clear();
  Rewind();
}

void InputFile::Close() {
  text_.clear();
  text_.shrink_to_fit();
  first_overlong_line_ = 0;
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
  if (stop > next_ && text_[stop - 1] == '\r') --stop;
  const std::size_t length = std::min(stop - next_, kInputLineLength);
  line.assign(text_, next_, length);
  next_ = end + 1;
  ++line_number_;
  return true;
}

bool Matches_Word(std::string_view line, std::string_view word) {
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
  if (item[i] == '+' || item[i] == '-') buffer[n++] = item[i++];
  std::size_t digits = 0;
  while (i < item.size() && item[i] >= '0' && item[i] <= '9') buffer[n++] = item[i++], ++digits;
  if (i < item.size() && item[i] == '.') {
    buffer[n++] = item[i++];
    while (i < item.size() && item[i] >= '0' && item[i] <= '9') buffer[n++] = item[i++], ++digits;
  }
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
