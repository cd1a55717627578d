#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace dye::testing {

// A folder ctest names in the environment; running a test program by hand without it is a
// mistake worth stopping on rather than reading files from wherever the shell stands.
inline std::filesystem::path DirectoryFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr) throw std::runtime_error(std::string(variable) + " is not set: run the tests through ctest");
    return value;
}

inline std::filesystem::path SourceDir() { return DirectoryFromEnvironment("DYE_SOURCE_DIR"); }
inline std::filesystem::path BinaryDir() { return DirectoryFromEnvironment("DYE_BINARY_DIR"); }

}  // namespace dye::testing
