#include "platform/device/LocalDateTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Calendar arithmetic without time zones: the fields are taken as they stand.
int64_t ToCalendarSeconds(const LocalDateTime& t) {
    std::tm fields{};
    fields.tm_year = t.year - 1900;
    fields.tm_mon = t.month - 1;
    fields.tm_mday = t.day;
    fields.tm_hour = t.hour;
    fields.tm_min = t.minute;
    fields.tm_sec = t.second;
    return static_cast<int64_t>(timegm(&fields));
}

LocalDateTime FromTm(const std::tm& fields) {
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace

std::string LocalDateTime::ToText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    LocalDateTime parsed;
    int* parts[] = {&parsed.year, &parsed.month,  &parsed.day,
                    &parsed.hour, &parsed.minute, &parsed.second};
    const size_t starts[] = {0, 5, 8, 11, 14, 17};
    const size_t lengths[] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        std::string_view digits = text.substr(starts[i], lengths[i]);
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
        }
        if (!FieldText::ParseInt(digits, *parts[i])) return std::nullopt;
    }
    // An impossible date (February 30th, hour 25) does not survive a trip through the calendar.
    if (parsed.year < 1900 || parsed.Plus(0) != parsed) return std::nullopt;
    return parsed;
}

LocalDateTime LocalDateTime::Plus(int64_t seconds) const {
    // The calendar ends where the text form does, at years 1900 and 9999: a move past either
    // end stops there (a clock advanced by the largest number stands at the last second).
    static const int64_t first = ToCalendarSeconds({1900, 1, 1, 0, 0, 0});
    static const int64_t last = ToCalendarSeconds({9999, 12, 31, 23, 59, 59});
    int64_t start = std::clamp(ToCalendarSeconds(*this), first, last);
    int64_t target = 0;
    if (__builtin_add_overflow(start, seconds, &target)) target = seconds < 0 ? first : last;
    auto moved = static_cast<std::time_t>(std::clamp(target, first, last));
    std::tm fields{};
    gmtime_r(&moved, &fields);
    return FromTm(fields);
}

int64_t LocalDateTime::SecondsSince(const LocalDateTime& earlier) const {
    return ToCalendarSeconds(*this) - ToCalendarSeconds(earlier);
}

LocalDateTime LocalDateTime::SystemNow() {
    std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return FromTm(fields);
}
