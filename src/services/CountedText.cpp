#include "services/CountedText.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "services/PluralRules.h"

namespace {

// A text with a choice the game cannot read is shown as it is, and said once.
void WarnOnce(std::string_view text, std::string_view why) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    spdlog::warn("text: {} in \"{}\", shown as written", std::string(why), std::string(text));
}

// The form of `choice` (the text between the braces) for `category`: its own, else "other".
std::optional<std::string_view> PickForm(std::string_view choice, PluralCategory category) {
    std::optional<std::string_view> other;
    bool any = false;
    size_t start = 0;
    while (start <= choice.size()) {
        size_t end = choice.find('|', start);
        if (end == std::string_view::npos) end = choice.size();
        const std::string_view option = choice.substr(start, end - start);
        const size_t equals = option.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const auto keyword = PluralRules::FromKeyword(option.substr(0, equals));
        if (!keyword) return std::nullopt;
        const std::string_view form = option.substr(equals + 1);
        if (*keyword == category) return form;
        if (*keyword == PluralCategory::other) other = form;
        any = true;
        start = end + 1;
    }
    if (!any || !other) return std::nullopt;
    return other;
}

struct Composed {
    std::string text;
    bool placesCount = false;  // the count's place is in the text (`?`, `#`)
};

// Resolves the choices of `text`; `?` outside them becomes the count when `fillMarks` is set.
Composed Compose(std::string_view text, std::string_view languageCode, long long count,
                 bool fillMarks) {
    const std::string digits = std::to_string(count);
    const PluralCategory category = PluralRules::Category(languageCode, count);
    Composed out;
    out.text.reserve(text.size() + digits.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '?' && fillMarks) {
            out.text += digits;
            out.placesCount = true;
            ++i;
            continue;
        }
        if (c != '{') {
            out.text += c;
            ++i;
            continue;
        }
        const size_t close = text.find('}', i);
        const std::optional<std::string_view> form =
            close == std::string_view::npos ? std::nullopt
                                            : PickForm(text.substr(i + 1, close - i - 1), category);
        if (!form) {
            WarnOnce(text, "a choice of forms that cannot be read");
            out.text += c;
            ++i;
            continue;
        }
        // A choice that writes the count in any form places it, also where a form leaves it out.
        if (text.substr(i, close - i).find('#') != std::string_view::npos) out.placesCount = true;
        for (char f : *form) {
            if (f == '#') {
                out.text += digits;
            } else {
                out.text += f;
            }
        }
        i = close + 1;
    }
    return out;
}

// Japanese and Chinese write a number against the words around it (スコア120点, 我得了120分);
// Korean spaces it from the word before and joins it to the counter after (나는 120점을).
struct Spacing {
    bool before = true;
    bool after = true;
};

Spacing SpacingOf(std::string_view languageCode) {
    if (languageCode == "JP" || languageCode == "CN") return {false, false};
    if (languageCode == "KR") return {true, false};
    return {};
}

bool EndsWithSpace(const std::string& text) {
    return !text.empty() && text.back() == ' ';
}

}  // namespace

std::string CountedText::Fill(std::string_view text, std::string_view languageCode,
                              long long count) {
    return Compose(text, languageCode, count, true).text;
}

std::string CountedText::Around(std::string_view start, long long count, std::string_view end,
                                std::string_view languageCode) {
    const Composed head = Compose(start, languageCode, count, false);
    const Composed tail = Compose(end, languageCode, count, false);
    const Spacing spacing = SpacingOf(languageCode);
    std::string out = head.text;
    if (!head.placesCount && !tail.placesCount) {
        if (spacing.before && !out.empty() && !EndsWithSpace(out)) out += ' ';
        out += std::to_string(count);
        if (spacing.after && !tail.text.empty() && tail.text.front() != ' ') out += ' ';
    } else if (!out.empty() && !tail.text.empty() && !EndsWithSpace(out) &&
               tail.text.front() != ' ' && spacing.before) {
        out += ' ';
    }
    out += tail.text;
    return out;
}
