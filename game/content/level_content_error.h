#pragma once

#include <stdexcept>
#include <string>

namespace dye {

// A fault in the level content; the message names the file, the entry and the fault.
class LevelContentError : public std::runtime_error {
public:
    explicit LevelContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace dye
