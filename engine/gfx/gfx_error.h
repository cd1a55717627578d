#pragma once

#include <stdexcept>

namespace eng {

// A graphics failure the caller cannot draw around: a shader that does not build, an
// image that cannot be read or written, a render target this GPU cannot render to.
// The message names the file (and line) and the fault.
class GfxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
