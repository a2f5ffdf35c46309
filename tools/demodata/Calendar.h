// Civil dates for the demonstration draws: draw days on fixed weekdays counted back from the
// last draw day, and the two date forms the shipped files use.
#pragma once

#include <string>
#include <vector>

namespace demodata {

struct Date {
    int year;
    int month;  // 1..12
    int day;    // 1..31
};

// Days since 1970-01-01 (negative before) and back.
long daysFromCivil(Date d);
Date civilFromDays(long days);
// 0 Sunday .. 6 Saturday.
int weekday(Date d);

// The `count` latest days on or before `last` whose weekday is in `weekdays`, oldest first.
std::vector<Date> drawDays(Date last, const std::vector<int>& weekdays, int count);

// "5 Jan 1999": day without a leading zero, the Portuguese month abbreviation, four-digit year.
std::string detailDate(Date d);
// "05/01/99".
std::string shortDate(Date d);

}  // namespace demodata
