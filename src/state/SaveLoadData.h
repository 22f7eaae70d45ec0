#pragma once
// Saved values in the preferences store, as text. A protected value is stored twice: as it is
// under its key, and encoded with a Vigenère substitution under the key + "mh" (the shadow).
// It loads only when the shadow decodes to exactly the stored text, so hand-edited data or data
// copied from another device reads as absent and the caller falls back to its default.
//
// The alphabet below is part of the save format: files written with one order read back only
// with the same order. Never reorder it. It holds the ten digits, the lowercase and the
// uppercase letters, and five marks: ";" and "-" (lists, negative numbers), "," (ranges such as
// "min,max"), "." and "_". Space is not in it.
#include <string>
#include <string_view>
#include <vector>

class PlayerPrefs;

class SaveLoadData {
public:
    // The preferences every saved value of the game goes to: those of the world the game runs
    // in (GameSetup::Register binds them; nullptr unbinds). Unbound, a store in memory answers.
    static void UsePrefs(PlayerPrefs* prefs);
    static PlayerPrefs& Prefs();

    // The encoding key: the "saveKey" setting at first, replaced at start-up by the first five
    // characters of the device's identifier.
    static inline std::string khoaBiMat;
    static const std::vector<std::string> banKyTu;

    // The built-in key, kept as the default of the "saveKey" setting.
    static constexpr std::string_view defaultKey = "q7vmxa";
    // Reads the key from the settings (start-up, before any saved value is read).
    static void UseConfiguredKey();

    static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
    static std::string LoadData(std::string_view varName, bool MaHoa);
    static void DeleteVar(std::string_view varName);
    static void DeleteAllVar(std::string_view varName);

    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);

private:
    static inline PlayerPrefs* boundPrefs = nullptr;

    // Position of a character in the alphabet, -1 when it is not in it.
    static int PositionOf(char character);
};
