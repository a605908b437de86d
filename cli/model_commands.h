// "tavik convert", "tavik check" and "tavik new": the model as data, keyword file or JSON.
#ifndef TAVIK_CLI_MODEL_COMMANDS_H
#define TAVIK_CLI_MODEL_COMMANDS_H

#include <string>

#include "subcommand.h"
#include "tavik/model.h"

namespace tavik::cli {

// Kinds of model file, by extension: ".inp" and ".tv6" keyword input, ".json" JSON model.
enum class ModelFormat { kKeyword, kJson, kUnknown };
ModelFormat Format_Of(const std::string& path);

// One problem as the program prints it: "FILE:LINE: error 199 (INP00099): ..." for a
// keyword file, "FILE: soil_layers[2].k: must be a number" for a JSON model.
std::string Describe_Issue(const std::string& file, const ModelIssue& issue);

Subcommand Add_Convert_Command(CLI::App& app);  // convert_command.cpp
Subcommand Add_Check_Command(CLI::App& app);    // check_command.cpp
Subcommand Add_New_Command(CLI::App& app);      // new_command.cpp

}  // namespace tavik::cli

#endif  // TAVIK_CLI_MODEL_COMMANDS_H
