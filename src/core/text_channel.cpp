#include "core/text_channel.h"

#include <cerrno>

#include "core/file_error_reason.h"

namespace tavik {

namespace {
constexpr int kRuleLength = 80;
}

bool TextChannel::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) return false;
  path_ = path;
  line_.clear();
  failure_.clear();
  return true;
}

bool TextChannel::Restart() {
  if (file_ == nullptr) return false;
  line_.clear();
  if (Failed()) return false;
  errno = 0;
  file_ = std::freopen(path_.c_str(), "w", file_);
  if (file_ == nullptr) Record_Failure(errno);
  return file_ != nullptr;
}

void TextChannel::Record_Failure(int error_number) {
  if (Failed()) return;
  failure_ = path_ + ": " + File_Error_Reason(error_number);
  if (status_ != nullptr) Store_Output_Failure(*status_, failure_);
}

bool TextChannel::Flush() {
  if (file_ == nullptr || Failed()) return !Failed();
  errno = 0;
  if (std::fflush(file_) != 0) Record_Failure(errno);
  return !Failed();
}

void TextChannel::Close() {
  if (file_ == nullptr) return;
  if (!line_.empty()) End_Line();
  Flush();
  errno = 0;
  if (std::fclose(file_) != 0) Record_Failure(errno);
  file_ = nullptr;
}

void TextChannel::End_Line() {
  if (file_ != nullptr && !Failed()) {
    const std::string& text = line_.str();
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
        std::fputc('\n', file_) == EOF) {
      Record_Failure(errno);
    }
  }
  line_.clear();
}

void TextChannel::Write_Line(std::string_view text) {
  line_.A(text);
  End_Line();
}

void TextChannel::Empty_Lines(int n) {
  for (int i = 0; i < n; ++i) End_Line();
}

void TextChannel::Rule(char c) {
  for (int i = 0; i < kRuleLength; ++i) line_.A(std::string_view(&c, 1));
  End_Line();
}

}  // namespace tavik
