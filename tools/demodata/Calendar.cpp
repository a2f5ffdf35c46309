/*
 * Turns dates into day numbers counted from 1970-01-01 and back, so that weekdays and steps from
 * day to day become plain integer arithmetic. The list of draw days walks these numbers backwards,
 * and the two text forms use the date fields directly.
 */
#include "tools/demodata/Calendar.h"

#include <algorithm>
#include <cstdio>

namespace demodata {

long daysFromCivil(Date d) {
    // Years are counted from March, which puts the leap day at the very end: January 2026 belongs
    // to year 2025 as month 10.
    const long y = d.year - (d.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (d.month + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + d.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date civilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int weekday(Date d) {
    const long z = daysFromCivil(d);
    // The remainder is negative for days before 1970, hence the added 7: day -1 gives (-1 + 7 + 4)
    // % 7 = 3, a Wednesday.
    return static_cast<int>(((z % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

std::vector<Date> drawDays(Date last, const std::vector<int>& weekdays, int count) {
    std::vector<Date> days;
    // Ends only when enough days are found, so a positive count needs at least one weekday from 0
    // to 6.
    for (long z = daysFromCivil(last); static_cast<int>(days.size()) < count; --z) {
        const Date d = civilFromDays(z);
        if (std::find(weekdays.begin(), weekdays.end(), weekday(d)) != weekdays.end())
            days.push_back(d);
    }
    std::reverse(days.begin(), days.end());
    return days;
}

namespace {
const char* const monthNames[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                    "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
}

std::string detailDate(Date d) {
    char text[32];
    std::snprintf(text, sizeof text, "%d %s %04d", d.day, monthNames[d.month - 1], d.year);
    return text;
}

std::string shortDate(Date d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", d.day, d.month, d.year % 100);
    return text;
}

}  // namespace demodata
