#pragma once
// The game's door to the preferences store. The application binds the store it opened; until
// then (and in tests that bind none) a store in memory answers.
#include <string>
#include <string_view>

#include "platform/store/PreferencesStore.h"

class PlayerPrefs {
public:
    // Uses `store` from now on; nullptr returns to the in-memory store.
    static void Bind(PreferencesStore* store);
    static PreferencesStore& Store();

    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Store().GetString(key, fallback);
    }
    static int GetInt(std::string_view key, int fallback = 0) {
        return Store().GetInt(key, fallback);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void SetString(std::string_view key, std::string_view value) {
        Store().SetString(key, value);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Writes the changes made since the last Save() to disk as one transaction.
    static void Save() { Store().Save(); }

private:
    static inline PreferencesStore* bound = nullptr;
};
