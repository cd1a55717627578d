/*
 * Fills the customer's bubble from a level: Setup clears the swatches, shows the bubble and outfit
 * icon, then looks up each required dye id in the inventory to colour its swatch.
 */
#include "game/phases/client_request.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/inventory/paint_tool_data.h"
#include "game/level/level.h"

namespace dye {

void ClientRequest::Awake() { Hide(); }

void ClientRequest::Hide() { GetObject().SetActive(false); }

void ClientRequest::Setup(const Level* level, bool playSound) {
    // Swatches left from an earlier request would otherwise stay visible when this one needs
    // fewer.
    for (const eng::Ref<eng::UiImage>& swatch : ColorImages) {
        if (swatch) swatch->GetObject().SetActive(false);
    }
    GetObject().SetActive(true);
    if (!level) return;
    if (OutfitImage && OutfitIcon && level->Model) OutfitImage->Sprite = OutfitIcon(level->Model->OutfitInventoryItem);
    if (level->RequiredColors.size() > ColorImages.size()) {
        eng::Log::Error(std::string(kTooManyColorsError));
        // The bubble stays open with its outfit, but without swatches or sound.
        return;
    }
    for (std::size_t i = 0; i < level->RequiredColors.size(); ++i) {
        const eng::Ref<eng::UiImage>& swatch = ColorImages[i];
        if (!swatch) continue;
        const PaintToolData* paint = nullptr;
        if (Inventory && Inventory->Dyes) {
            for (const DyeInventoryItem* dye : Inventory->Dyes->Items) {
                // The search runs on after a match, so the last dye with this id decides.
                if (dye && dye->UniqueId == level->RequiredColors[i]) paint = Inventory->GetPaintToolDataForDyeItem(dye);
            }
        }
        if (!paint) {
            eng::Log::Error("ClientRequest: level '" + level->Name + "' asks for dye '" + level->RequiredColors[i] +
                            "', which has no colour record");
            // Only this swatch stays hidden; later colours keep their positions.
            continue;
        }
        swatch->Color = paint->ColorToPaint;
        swatch->GetObject().SetActive(true);
    }
    if (playSound && ShowSound) ShowSound->Play();
}

}  // namespace dye
