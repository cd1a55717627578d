#pragma once

#include <string_view>

namespace dye {

// Where the global index of the last completed level is kept.
class ILevelProgressStore {
public:
    virtual ~ILevelProgressStore() = default;

    // -1 when no level has been completed yet.
    virtual int ReadLastCompletedLevelLevelIndex() const = 0;
    virtual void SaveLastCompletedLevelIndex(int index) = 0;
    // The stored index cannot be used (fault says why): it is kept where the player's data can be
    // recovered, not overwritten, and -1 is read from then on.
    virtual void RejectLastCompletedLevelIndex(std::string_view fault) = 0;
};

}  // namespace dye
