#include "platform/device/LocalDateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>

#include <spdlog/spdlog.h>

namespace {

using namespace std::chrono;

// The dates Parse reads back (years 1900 to 9999), so a moved time always survives being stored
// as text. Moving past either end stops there.
constexpr sys_seconds earliest = sys_days{year{1900} / January / 1};
constexpr sys_seconds latest =
    sys_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59};

// The fields read as a point on the calendar. Time zones play no part: the fields are taken as
// they stand, so a day is always 86400 seconds and a wall-clock time moves as the calendar does.
sys_seconds ToCalendarTime(const LocalDateTime& t) {
    const sys_days date = year{t.year} / t.month / t.day;
    return date + hours{t.hour} + minutes{t.minute} + seconds{t.second};
}

LocalDateTime FromCalendarTime(sys_seconds time) {
    const sys_days date = floor<days>(time);
    const year_month_day ymd{date};
    const hh_mm_ss clock{time - date};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

bool IsRealDateTime(const LocalDateTime& t) {
    const year_month_day ymd = year{t.year} / t.month / t.day;
    return ymd.ok() && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
           t.second >= 0 && t.second < 60;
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
    if (parsed.year < 1900 || !IsRealDateTime(parsed)) return std::nullopt;
    return parsed;
}

LocalDateTime LocalDateTime::Plus(int64_t seconds) const {
    // Both ends are well inside int64 seconds, so the room left either way is exact and a move
    // past it is caught before any sum can overflow.
    const int64_t from = ToCalendarTime(*this).time_since_epoch().count();
    const int64_t roomAfter = latest.time_since_epoch().count() - from;
    const int64_t roomBefore = from - earliest.time_since_epoch().count();
    if (seconds > roomAfter || seconds < -roomBefore) {
        const sys_seconds end = seconds > 0 ? latest : earliest;
        spdlog::warn("date-time: {} moved by {} s leaves the calendar; stopping at {}", ToText(),
                     seconds, FromCalendarTime(end).ToText());
        return FromCalendarTime(end);
    }
    return FromCalendarTime(sys_seconds{std::chrono::seconds{from + seconds}});
}

int64_t LocalDateTime::SecondsSince(const LocalDateTime& earlier) const {
    return (ToCalendarTime(*this) - ToCalendarTime(earlier)).count();
}

LocalDateTime LocalDateTime::SystemNow() {
    // The standard library of this toolchain has no time zone database (no current_zone), so the
    // local time comes from the C library, which reads the system's zone the same way.
    std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}
