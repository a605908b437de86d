/*
 * Writes a run's figures and their HTML page into a folder, and turns a run-message file into one
 * outcome line. Write_Run_Plots first clears figure files an earlier run left there. It then
 * renders each figure from Build_Figures to its own file and reads the bytes back through
 * Page_Picture, which uses a temporary svg drawing for pdf. Last, it passes the collected pictures
 * to Html_Page to write index.html. Outcome_From_Messages works on its own, scanning the message
 * file line by line.
 */
#include "results/run_plots.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace tavik::results {

namespace {

namespace fs = std::filesystem;

// Takes the whole file unchanged in binary mode; false when the file cannot be opened or the
// stream reports a read error.
bool Read_Bytes(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The picture of a figure for the page: its own file in svg and png format; for pdf, an svg
// drawing made beside it and removed once read.
bool Page_Picture(const Figure& figure, FigureFormat format, const fs::path& file,
                  const std::string& footer, PageFigure& picture, std::string& error) {
  picture.title = figure.title;
  picture.file_name = file.filename().string();
  picture.portrait = figure.portrait;
  // A pdf cannot be shown inline, so the same figure and footer are rendered as svg to a dot-named
  // file beside it, which is read and then removed whether or not that worked; removal errors are
  // ignored. False when rendering or reading failed, and a render error is kept in preference to
  // the read-back message.
  if (format == FigureFormat::kPdf) {
    const fs::path drawing = file.parent_path() / ("." + figure.name + ".page.svg");
    error = Render_Figure(figure, FigureFormat::kSvg, drawing.string(), footer);
    const bool read = error.empty() && Read_Bytes(drawing, picture.bytes);
    std::error_code ignored;
    fs::remove(drawing, ignored);
    picture.mime_type = "image/svg+xml";
    if (error.empty() && !read) error = "cannot read back " + drawing.string();
    return read;
  }
  picture.mime_type = format == FigureFormat::kPng ? "image/png" : "image/svg+xml";
  if (Read_Bytes(file, picture.bytes)) return true;
  error = "cannot read back " + file.string();
  return false;
}

// The figures an earlier run wrote into `dir` (svg, png or pdf files named as figures are),
// so that none of them is left beside the new page; every other file stays.
void Remove_Earlier_Figures(const fs::path& dir) {
  // Errors go to `failure` instead of throwing: a folder that cannot be listed yields no entries,
  // and a file that cannot be removed stays.
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, failure)) {
    const fs::path& path = entry.path();
    const std::string extension = path.extension().string();
    if ((extension == ".svg" || extension == ".png" || extension == ".pdf") &&
        Is_Figure_Name(path.stem().string()) && entry.is_regular_file(failure)) {
      fs::remove(path, failure);
    }
  }
}

}  // namespace

PlotsWritten Write_Run_Plots(const RunResults& results, const PageHead& head,
                             const std::string& dir, FigureFormat format) {
  PlotsWritten written;
  try {
    std::error_code failure;
    // Success is judged by is_directory afterwards, so a folder that already exists passes
    // whatever create_directories reported.
    fs::create_directories(dir, failure);
    if (!fs::is_directory(dir)) {
      written.error = "cannot create the folder " + dir;
      return written;
    }
    Remove_Earlier_Figures(dir);
    std::vector<PageFigure> pictures;
    const std::string footer = Run_Footer(results, head);
    for (const Figure& figure : Build_Figures(results, head.units)) {
      const fs::path file = fs::path(dir) / (figure.name + "." + Figure_Extension(format));
      // An empty string means the figure was written; on the first failure the result keeps the
      // files written so far and ok stays false.
      written.error = Render_Figure(figure, format, file.string(), footer, head.png_dpi);
      if (!written.error.empty()) return written;
      written.files.push_back(file.string());
      PageFigure picture;
      if (!Page_Picture(figure, format, file, footer, picture, written.error)) return written;
      pictures.push_back(std::move(picture));
    }
    const fs::path page = fs::path(dir) / "index.html";
    // Written only after every figure succeeded; testing the stream after close also catches a
    // failure while flushing.
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    out << Html_Page(results, head, pictures);
    out.close();
    if (!out) {
      written.error = "cannot write " + page.string();
      return written;
    }
    written.page = page.string();
    written.ok = true;
  } catch (const std::exception& e) {
    written.error = std::string("writing the figures failed: ") + e.what();
    written.ok = false;
  }
  return written;
}

std::string Outcome_From_Messages(const std::string& messages_path) {
  std::error_code failure;  // a FIFO without a writer would be waited on forever
  if (!fs::is_regular_file(messages_path, failure)) return "";
  std::ifstream in(messages_path);
  if (!in) return "";
  std::string line;
  std::string closing;
  std::string error_heading;
  std::string error_first_line;
  bool after_heading = false;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    // Runs before the heading test so a heading is never taken as its own first line; blank lines
    // keep the wait open, and a later error block replaces an earlier one.
    if (after_heading && !line.empty()) {
      error_first_line = line;
      after_heading = false;
    }
    if (line.rfind("**** ", 0) == 0 && line.find("Error") != std::string::npos &&
        line.find("Warning") == std::string::npos) {
      // "**** Input Data Error No. 25 ****" -> "Input Data Error No. 25"
      std::string heading = line.substr(5);
      while (!heading.empty() && (heading.back() == '*' || heading.back() == ' ')) {
        heading.pop_back();
      }
      error_heading = heading;
      after_heading = true;
    }
    if (line.rfind("The analysis ended", 0) == 0) {
      closing += (closing.empty() ? "" : " ") + line;
    }
  }
  // The heading is added only when the closing says the run ended "due to" something. Example:
  // heading "Input Data Error No. 25", first line "X" and closing "The analysis ended due to ..."
  // give "Input Data Error No. 25: X The analysis ended due to ...". With no closing line the
  // result is empty, even after an error.
  if (closing.find("due to") != std::string::npos && !error_heading.empty()) {
    std::string text = error_heading;
    if (!error_first_line.empty()) text += ": " + error_first_line;
    return text + " " + closing;
  }
  return closing;
}

}  // namespace tavik::results
