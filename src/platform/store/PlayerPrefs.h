#pragma once
// The game's door to the preferences store, one per World: world.Services().Get<PlayerPrefs>().
// The application binds the store it opened; until then (and in tests that bind none) a store
// in memory of its own answers. Main thread only.
#include <string>
#include <string_view>

#include "platform/store/PreferencesStore.h"

class PlayerPrefs {
public:
    // Uses `store` from now on (it must outlive the binding); nullptr returns to the in-memory
    // store.
    void Bind(PreferencesStore* store);
    PreferencesStore& Store();
    const PreferencesStore& Store() const;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return Store().GetString(key, fallback);
    }
    int GetInt(std::string_view key, int fallback = 0) const {
        return Store().GetInt(key, fallback);
    }
    bool HasKey(std::string_view key) const { return Store().HasKey(key); }
    void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    void DeleteAll() { Store().DeleteAll(); }
    // Writes the changes made since the last Save() to disk as one transaction.
    void Save() { Store().Save(); }

    // True once a session: the first time it is asked after saves were found not to reach the
    // disk (the file could not be opened or a write failed), so the player is told only once.
    bool TakeSaveProblemNotice();

private:
    PreferencesStore* bound = nullptr;
    bool saveProblemNoticed = false;
    PreferencesStore inMemory;
};
