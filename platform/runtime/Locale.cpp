#include "Locale.h"

#include "Cp1252.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <string>

namespace {

// The user's LC_TIME as a locale object, leaving the process's global locale alone.
class TimeLocale {
public:
    TimeLocale() {
        handle_ = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
        if (handle_ == static_cast<locale_t>(0))
            handle_ = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    }
    ~TimeLocale() {
        if (handle_ != static_cast<locale_t>(0))
            freelocale(handle_);
    }
    TimeLocale(const TimeLocale&) = delete;
    TimeLocale& operator=(const TimeLocale&) = delete;

    // A text of the locale converted to Windows-1252 when the locale speaks UTF-8.
    std::string Text(nl_item item) const { return ToAnsi(nl_langinfo_l(item, handle_)); }
    std::string ToAnsi(const char* text) const {
        const char* codeset = nl_langinfo_l(CODESET, handle_);
        if (codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0))
            return Utf8ToCp1252(text);
        return text;
    }
    locale_t Handle() const { return handle_; }

private:
    locale_t handle_;
};

// The locale of the environment's settings, made anew only when they change: making one reads
// the locale's files, which would cost more than the texts asked of it.
const TimeLocale& UsersTimeLocale() {
    static std::string settings;
    static std::unique_ptr<TimeLocale> locale;
    std::string current;
    for (const char* name : {"LC_ALL", "LC_TIME", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        current += value ? value : "";
        current += '\n';
    }
    if (!locale || current != settings) {
        locale = std::make_unique<TimeLocale>();
        settings = current;
    }
    return *locale;
}

} // namespace

std::array<std::string, 7> ShortDayNames() {
    const TimeLocale& locale = UsersTimeLocale();
    const nl_item items[7] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7};
    std::array<std::string, 7> names;
    for (int i = 0; i < 7; ++i)
        names[i] = locale.Text(items[i]);
    return names;
}

std::string LongTimeFormat() {
    return UsersTimeLocale().Text(T_FMT);
}

std::string TimeToStr(TDateTime value) {
    Word hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(value, hour, minute, second, msec);
    std::tm time{};
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    time.tm_mday = 1;
    time.tm_year = 100;
    const TimeLocale& locale = UsersTimeLocale();
    char buffer[128];
    const std::size_t length = strftime_l(buffer, sizeof buffer, "%X", &time, locale.Handle());
    return locale.ToAnsi(std::string(buffer, length).c_str());
}
