#pragma once
// The device's language, as the platform reports it.
#include <array>
#include <string_view>

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};

constexpr auto EnumNames(SystemLanguage) {
    return std::to_array<std::string_view>({
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
        "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German",
        "Greek", "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese",
        "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian",
        "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
        "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
        "Unknown",
    });
}

// The language of a POSIX locale name such as "de_DE.UTF-8", "pt_BR" or "zh_TW.UTF-8".
// "C", "POSIX", empty and unlisted languages give Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale);

// The language of the process's locale environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
SystemLanguage LanguageOfEnvironment();
