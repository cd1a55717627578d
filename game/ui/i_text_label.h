#pragma once

#include <string>

namespace dye {

// A piece of on-screen text that game code can rewrite.
class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual void SetText(std::string text) = 0;
};

}  // namespace dye
