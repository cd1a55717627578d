#pragma once

namespace dye {

// Where the global index of the last completed level is kept.
class ILevelProgressStore {
public:
    virtual ~ILevelProgressStore() = default;

    // -1 when no level has been completed yet.
    virtual int ReadLastCompletedLevelLevelIndex() const = 0;
    virtual void SaveLastCompletedLevelIndex(int index) = 0;
};

}  // namespace dye
