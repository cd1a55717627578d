/*
 * Read and Write must agree on 1 as the value for on; both accept a null store.
 */
#include "game/services/preference_switch.h"

#include "engine/platform/preference_store.h"

namespace dye {

bool PreferenceSwitch::Read(const eng::PreferenceStore* store, std::string_view key) {
    return store == nullptr || store->GetInt(key, 1) == 1;
}

void PreferenceSwitch::Write(eng::PreferenceStore* store, std::string_view key, bool on) {
    if (store != nullptr) store->SetInt(key, on ? 1 : 0);
}

}  // namespace dye
