/*
 * Turns an errno value into the system's message text with its first letter lowercased; zero gets
 * a fixed phrase instead.
 */
#include "core/file_error_reason.h"

#include <cctype>
#include <system_error>

namespace tavik {

std::string File_Error_Reason(int error_number) {
  if (error_number == 0) return "the operating system gave no reason";
  std::string reason = std::generic_category().message(error_number);
  if (!reason.empty()) {
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  }
  return reason;
}

}  // namespace tavik
