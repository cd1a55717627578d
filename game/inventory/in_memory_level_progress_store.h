#pragma once

#include "game/inventory/i_level_progress_store.h"

namespace dye {

// Progress kept in memory only: it starts from what it is given and is lost with the run.
class InMemoryLevelProgressStore : public ILevelProgressStore {
public:
    explicit InMemoryLevelProgressStore(int lastCompletedLevelIndex = -1) : lastCompleted_(lastCompletedLevelIndex) {}

    int ReadLastCompletedLevelLevelIndex() const override { return lastCompleted_; }
    void SaveLastCompletedLevelIndex(int index) override {
        lastCompleted_ = index;
        ++saveCount_;
    }

    void RejectLastCompletedLevelIndex(std::string_view) override { lastCompleted_ = -1; }

    int SaveCount() const { return saveCount_; }

private:
    int lastCompleted_;
    int saveCount_ = 0;
};

}  // namespace dye
