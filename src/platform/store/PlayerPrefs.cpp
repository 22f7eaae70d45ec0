#include "platform/store/PlayerPrefs.h"

void PlayerPrefs::Bind(PreferencesStore* store) {
    bound = store;
}

PreferencesStore& PlayerPrefs::Store() {
    static PreferencesStore inMemory;
    return bound ? *bound : inMemory;
}
