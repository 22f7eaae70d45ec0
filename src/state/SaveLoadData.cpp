/*
 * Keeps saved texts in the preferences store and detects values that were changed outside the
 * game. SaveData writes the text and an encoded shadow made with khoaBiMat, and LoadData returns
 * the text only if decoding the shadow gives it back. Both directions take their shifts from
 * ViTriPhanTuKhoa, so the key must be set before the first load and stay the same between saving
 * and loading.
 */
#include "state/SaveLoadData.h"

#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"

namespace {

std::string ShadowKey(std::string_view varName) {
    return std::string(varName) + "mh";
}

}  // namespace

// Fixed for good: see the header.
const std::vector<std::string> SaveLoadData::banKyTu = {
    "k", "3", "Q", "x", "a", "7", "M", "p", "-", "Z", "e", "0", "W", "r", "J", "t", "5",
    "B", "y", ";", "u", "H", "i", "9", "O", "o", "D", "s", "1", "F", "d", "L", "g", ",",
    "h", "V", "j", "4", "K", "l", "C", "z", "8", "X", "c", "N", "v", "2", "b", ".", "n",
    "R", "m", "6", "E", "q", "T", "w", "A", "G", "f", "S", "_", "Y", "I", "P", "U",
};

// The store is not owned: it must outlive the binding or be unbound with nullptr first.
void SaveLoadData::UsePrefs(PlayerPrefs* prefs) {
    boundPrefs = prefs;
}

PlayerPrefs& SaveLoadData::Prefs() {
    static PlayerPrefs unbound;  // tests of the rules alone, without a running game
    return boundPrefs ? *boundPrefs : unbound;
}

void SaveLoadData::UseConfiguredKey() {
    khoaBiMat = Settings::Get("saveKey", defaultKey);
}

int SaveLoadData::PositionOf(char character) {
    for (size_t i = 0; i < banKyTu.size(); ++i) {
        if (banKyTu[i].size() == 1 && banKyTu[i][0] == character) return static_cast<int>(i);
    }
    return -1;
}

// Gives one shift per character by repeating the key: 7 characters with a key of 5 use it once,
// then its first 2.
std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    size_t length = chuoi.size();
    std::vector<int> positions(length, 0);
    // An empty key has nothing to stretch: every shift stays 0.
    if (khoa.empty()) return positions;
    std::string stretched;
    if (length < khoa.size()) {
        stretched = khoa.substr(0, length);
    } else {
        for (size_t i = 0; i < length / khoa.size(); ++i) stretched += khoa;
        stretched += khoa.substr(0, length % khoa.size());
    }
    size_t fill = 0;
    for (char character : stretched) {
        int position = PositionOf(character);
        // Key characters outside the alphabet take no slot. Later shifts move up and the slots
        // left at the end stay 0.
        if (position >= 0) positions[fill++] = position;
    }
    return positions;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    const int count = static_cast<int>(banKyTu.size());
    std::vector<int> shifts = ViTriPhanTuKhoa(banro, khoa);
    std::string encoded;
    for (size_t i = 0; i < banro.size(); ++i) {
        int position = PositionOf(banro[i]);
        // With key "3Q" the shifts are 1 and 2, so "ak" at positions 4 and 0 becomes "7Q" at 5 and
        // 2.
        if (position >= 0) encoded += banKyTu[(shifts[i] + position) % count];
    }
    return encoded;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    const int count = static_cast<int>(banKyTu.size());
    std::vector<int> shifts = ViTriPhanTuKhoa(banma, khoa);
    std::string decoded;
    for (size_t i = 0; i < banma.size(); ++i) {
        int position = PositionOf(banma[i]);
        if (position < 0) continue;
        int shifted = position - shifts[i];
        // Undoes the wrap of the encoder: position 0 with shift 1 gives -1, then 66, the last
        // character.
        if (shifted < 0) shifted += count;
        decoded += banKyTu[shifted];
    }
    return decoded;
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
    Prefs().SetString(varName, data);
    if (MaHoa) Prefs().SetString(ShadowKey(varName), MaHoaVigenere(data, khoaBiMat));
    Prefs().Save();
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
    std::string plain = Prefs().GetString(varName, "");
    if (!MaHoa) return plain;
    std::string shadow = Prefs().GetString(ShadowKey(varName), "");
    if (plain.empty() || shadow.empty()) return {};
    return GiaiMaVigenere(shadow, khoaBiMat) == plain ? plain : std::string();
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    Prefs().DeleteKey(varName);
    Prefs().DeleteKey(ShadowKey(varName));
    Prefs().Save();
}

// Empties the whole store whatever name is passed, including values saved without a shadow.
void SaveLoadData::DeleteAllVar(std::string_view) {
    Prefs().DeleteAll();
    Prefs().Save();
}
