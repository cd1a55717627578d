/*
 * Keeps the workshop's models in step with the inventory. Start draws what is already owned in one
 * go, without animation, and subscribes to unlocks; each later unlock of a level with a model
 * builds one tween sequence that flies the camera, swaps old for new and flies back. The sequence
 * is kept in reveal_, so a following unlock can finish it, OnDestroy can kill it and IsRevealing
 * can report it.
 */
#include "game/level/shop_scene_controller.h"

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tween_manager.h"
#include "game/inventory/inventory.h"
#include "game/services/haptic_play.h"
#include "game/level/shop_ui.h"
#include "game/services/sound_play.h"
#include "game/ui/zoomable.h"

namespace dye {

namespace {

// Both callbacks test the object again, so the tween does no harm if the object goes away while it
// runs. As the target is the object, tweens can be found and killed by it.
std::shared_ptr<eng::Tween> ScaleTo(eng::TweenManager& tweens, const eng::Ref<eng::Object>& object, glm::vec3 scale,
                                    float duration) {
    auto tween = tweens.To<glm::vec3>(
        [object] { return object ? object->GetTransform().LocalScale() : glm::vec3(0.0f); },
        [object](const glm::vec3& value) {
            if (object) object->GetTransform().SetLocalScale(value);
        },
        scale, duration);
    tween->SetTarget(object.Get());
    return tween;
}

// The camera's pose in the form Zoomable takes back as a goal; without a main camera it is a
// default ZoomData.
ZoomData RecordCamera(eng::Scene& scene) {
    ZoomData zoom;
    if (const eng::Camera* camera = eng::Camera::Main(scene)) {
        zoom.Position = camera->GetTransform().Position();
        zoom.Rotation = camera->GetTransform().EulerAngles();
        zoom.FieldOfView = camera->FieldOfView;
    }
    return zoom;
}

}  // namespace

void ShopSceneController::Start() {
    // The default items the inventory unlocks when it wakes come before this, so they reveal nothing.
    if (dye::Inventory* inventory = Inventory.Get()) {
        subscribed_ = inventory;
        listener_ = inventory->OnItemUnlocked.AddListener([this](const std::string& id) { OnItemUnlocked(id); });
    }
    DrawCurrentInventory();
}

void ShopSceneController::OnDestroy() {
    // Stops the sequence where it is instead of completing it, so no more of its steps play for a
    // scene going down.
    if (reveal_) reveal_->Kill();
    if (dye::Inventory* inventory = subscribed_.Get(); inventory && listener_) {
        inventory->OnItemUnlocked.RemoveListener(*listener_);
    }
}

void ShopSceneController::DrawCurrentInventory() {
    std::vector<const ShopItem*> levels;
    for (const auto& [level, settings] : ShopItemSettings) {
        // Every model goes off first, which makes the result depend on the inventory alone and
        // lets this be called again at any time.
        if (settings.ShopItemModel) settings.ShopItemModel->GetObject().SetActive(false);
        levels.push_back(level);
    }
    if (!Inventory) return;
    const std::vector<const ShopItem*> owned = Inventory->FilterUnlocked(levels, true);
    // Order matters, because the level handled later has the last word: if A is handled before B
    // and B lists A's model to hide, A ends hidden; the other way round A would be switched on
    // again.
    for (auto level = owned.rbegin(); level != owned.rend(); ++level) {
        const ShopItemSceneSettings* settings = GetSceneSettingsForItemId((*level)->UniqueId);
        if (settings->ShopItemModel) settings->ShopItemModel->GetObject().SetActive(true);
        for (const eng::Ref<eng::Object>& replaced : settings->ModelsToHide) {
            if (replaced) replaced->SetActive(false);
        }
    }
}

const ShopItemSceneSettings* ShopSceneController::GetSceneSettingsForItemId(const std::string& itemId) const {
    for (const auto& [level, settings] : ShopItemSettings) {
        if (level && level->UniqueId == itemId) return &settings;
    }
    return nullptr;
}

bool ShopSceneController::IsRevealing() const { return reveal_ && reveal_->IsActive(); }

void ShopSceneController::OnItemUnlocked(const std::string& itemId) {
    // Taken before the zoom below is started, as this is the view the reveal returns to.
    const ZoomData zoomBeforeBuy = RecordCamera(GetScene());
    const ShopItemSceneSettings* settings = GetSceneSettingsForItemId(itemId);
    // Unlocks of items with no entry or no model here stop at this point, and a reveal already
    // playing is left alone.
    if (!settings || !settings->ShopItemModel) return;
    eng::TweenManager& tweens = GetScene().Tweens();
    const eng::Ref<Zoomable> model = settings->ShopItemModel;
    const eng::Ref<eng::Object> modelObject(&model->GetObject());
    // The full size must be read before the model is set to zero below; the last two scalings are
    // worked out from it.
    const glm::vec3 scale = modelObject->GetTransform().LocalScale();
    const eng::Ref<ShopSceneController> self(this);

    // One reveal at a time: the earlier one is brought to its end first. Its completion handler
    // can show ShopUI again, so the hiding has to come after this.
    if (reveal_) reveal_->Complete();
    // As the sequence starts: the new model stands, too small to see yet, and the boards step aside.
    // Standing, its view wakes and can take the camera.
    modelObject->GetTransform().SetLocalScale(glm::vec3(0.0f));
    modelObject->SetActive(true);
    if (ShopUI) ShopUI->SetActive(false);
    auto sequence = tweens.CreateSequence();
    sequence->Append(model->Zoom(ItemZoomDuration));
    sequence->AppendCallback([self, modelObject] {
        if (!self) return;
        if (self->Confetti && modelObject) {
            // It bursts from the new model, wherever in the corner that stands.
            self->Confetti->GetTransform().SetPosition(modelObject->GetTransform().Position());
            self->Confetti->Play();
        }
        if (self->HapticPlay) self->HapticPlay->Play();
        if (self->SuccessSound) self->SuccessSound->Play();
    });
    bool first = true;
    for (const eng::Ref<eng::Object>& replaced : settings->ModelsToHide) {
        if (!replaced) continue;
        // The old model shrinks to half, is switched off and then gets its own scale back unseen:
        // from 2 to 1, hidden, then 2 again. Without that it would come back half as big when next
        // shown.
        const glm::vec3 before = replaced->GetTransform().LocalScale();
        auto shrink = ScaleTo(tweens, replaced, before * 0.5f, ItemDisappearDuration);
        shrink->OnComplete([replaced, before] {
            if (!replaced) return;
            replaced->SetActive(false);
            replaced->GetTransform().SetLocalScale(before);
        });
        // The first shrink goes after the confetti step and the others join it, so three replaced
        // models vanish together in one ItemDisappearDuration, not three. Null entries are skipped
        // before this, so the first valid one is appended.
        if (first) {
            sequence->Append(shrink);
        } else {
            sequence->Join(shrink);
        }
        first = false;
    }
    // A step of no length: the model stays at zero through the flight and the shrinking, jumps to
    // half its size and then grows to full, so from 0 to 0.5 to 1 for a scale of 1.
    sequence->Append(ScaleTo(tweens, modelObject, scale * 0.5f, 0.0f));
    sequence->Append(ScaleTo(tweens, modelObject, scale, ItemAppearDuration));
    // The wobble shakes the local scale, not the position, so the model stays on its spot.
    sequence->Append(tweens.ShakeVector3(
        [modelObject] { return modelObject ? modelObject->GetTransform().LocalScale() : glm::vec3(0.0f); },
        [modelObject](const glm::vec3& value) {
            if (modelObject) modelObject->GetTransform().SetLocalScale(value);
        },
        ItemWobbleDuration, glm::vec3(ItemWobbleStrength), ItemWobbleVibrato, ItemWobbleRandomness, true));
    sequence->AppendInterval(ItemZoomPauseDuration);
    sequence->Append(model->Zoom(zoomBeforeBuy, ItemAppearDuration));
    // A shop closed meanwhile keeps its boards hidden.
    sequence->OnComplete([self] {
        if (self && self->ShopUI && (!self->ShopScreen || self->ShopScreen->IsShown())) self->ShopUI->SetActive(true);
    });

    reveal_ = sequence;
}

}  // namespace dye
