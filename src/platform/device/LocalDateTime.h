#pragma once
// A local date and time to the second, as the device's clock shows it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"

struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalDateTime&) const = default;

    // "YYYY-MM-DD HH:MM:SS".
    std::string ToText() const;
    // Reads "YYYY-MM-DD HH:MM:SS"; nullopt for anything else or an impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    // The same wall-clock time `seconds` later (or earlier), across days, months and years;
    // a move past 9999-12-31 23:59:59 or before 1900-01-01 00:00:00 stops there (logged).
    LocalDateTime Plus(int64_t seconds) const;
    // Seconds from `earlier` to this one, by the calendar.
    int64_t SecondsSince(const LocalDateTime& earlier) const;
    // The real local time now.
    static LocalDateTime SystemNow();
};

template <>
struct FieldCodec<LocalDateTime> {
    static constexpr const char* kind = "date-time";
    static void ToText(const LocalDateTime& v, std::string& out) { out += v.ToText(); }
    static bool FromText(LocalDateTime& v, std::string_view t, const TextContext*) {
        auto parsed = LocalDateTime::Parse(t);
        if (parsed) v = *parsed;
        return parsed.has_value();
    }
    static void ToJson(const LocalDateTime& v, nlohmann::json& j) { j = v.ToText(); }
    static bool FromJson(LocalDateTime& v, const nlohmann::json& j, const TextContext* c) {
        return j.is_string() && FromText(v, j.get<std::string>(), c);
    }
};
