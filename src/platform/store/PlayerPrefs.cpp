/*
 * Chooses between the bound store and the in-memory one on every call, so a Bind takes effect at
 * once; no values are copied across.
 */
#include "platform/store/PlayerPrefs.h"

void PlayerPrefs::Bind(PreferencesStore* store) {
    bound = store;
}

PreferencesStore& PlayerPrefs::Store() {
    return bound ? *bound : inMemory;
}

const PreferencesStore& PlayerPrefs::Store() const {
    return bound ? *bound : inMemory;
}

bool PlayerPrefs::TakeSaveProblemNotice() {
    if (saveProblemNoticed) return false;
    const PreferencesStore& store = Store();
    // Stays false while saves work, so asking early does not use up the notice.
    saveProblemNoticed = !store.Problem().empty() || store.LastWriteFailed();
    return saveProblemNoticed;
}
