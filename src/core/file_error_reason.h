// The reason a file operation failed, in the words of the run's messages.
#ifndef TAVIK_CORE_FILE_ERROR_REASON_H
#define TAVIK_CORE_FILE_ERROR_REASON_H

#include <string>

namespace tavik {

// The operating system's text for an errno value, starting in lower case as it follows a
// path and a colon: "no space left on device", "file too large", "permission denied".
std::string File_Error_Reason(int error_number);

}  // namespace tavik

#endif  // TAVIK_CORE_FILE_ERROR_REASON_H
