#pragma once

namespace dye {

// Something that may take the back key before any screen sees it (the publisher SDK,
// while an ad is open).
class IBackKeyConsumer {
public:
    virtual ~IBackKeyConsumer() = default;
    // True when it used the key.
    virtual bool OnBackPressed() = 0;
};

}  // namespace dye
