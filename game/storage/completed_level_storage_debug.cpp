/*
 * Start makes one row for each level known at that moment, so shirts saved later get none. Each
 * row runs its own routine, which loads the level, fills in the texts and then starts one more
 * routine per image. Both kinds of routine check after their wait that the storage and their
 * target still exist before touching either.
 */
#include "game/storage/completed_level_storage_debug.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/storage/completed_level_storage.h"
#include "game/storage/stored_level.h"
#include "game/storage/stored_texture.h"

namespace dye {

void CompletedLevelStorageDebug::Start() {
    storage_ = CompletedLevelStorage::Instance(GetScene());
    if (!storage_) {
        eng::Log::Error("CompletedLevelStorageDebug on '" + Name() + "' finds no gallery storage in the scene");
        return;
    }
    if (!Template) {
        eng::Log::Error("CompletedLevelStorageDebug on '" + Name() + "' has no row template");
        return;
    }
    for (const auto& storedLevel : storage_->Levels()) {
        eng::Ref<CompletedLevelTemplateDebug> row = GetScene().Instantiate(Template, &GetObject());
        StartRoutine(AsyncLoad(row, storedLevel.get()));
    }
}

eng::Routine CompletedLevelStorageDebug::AsyncLoad(eng::Ref<CompletedLevelTemplateDebug> row,
                                                   StoredLevel* storedLevel) {
    co_await storedLevel->LoadAsync();
    // storage_ owns the level, so this test has to come before storedLevel is used again.
    if (!storage_ || !row) co_return;
    if (!storedLevel->Loaded()) {
        if (row->Outfit) row->Outfit->SetText(kUnreadable);
        // With no ids to show, the file name tells which shirt failed.
        if (row->Tie) row->Tie->SetText(storedLevel->Path().filename().string());
        co_return;
    }
    if (row->Outfit) row->Outfit->SetText(storedLevel->OutfitUID());
    if (row->Tie) row->Tie->SetText(storedLevel->TieUID());
    // Started rather than awaited, so the three images load side by side.
    StartRoutine(AsyncLoad(row->Painted, storedLevel->PaintedTexture()));
    StartRoutine(AsyncLoad(row->Thumbsnail, storedLevel->ThumbnailTexture()));
    StartRoutine(AsyncLoad(row->Selfie, storedLevel->SelfieTexture()));
}

eng::Routine CompletedLevelStorageDebug::AsyncLoad(eng::Ref<eng::UiImage> image, StoredTexture* storedTexture) {
    if (image) image->Color = kLoadingTint;
    co_await storedTexture->LoadAsync();
    if (!storage_ || !image) co_return;
    image->Color = storedTexture->Loaded() ? kLoadedTint : kFailedTint;
    image->Sprite = storedTexture->Sprite();
}

}  // namespace dye
