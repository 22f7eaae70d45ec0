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
