#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets the process's TZ (the computer's zone as the C library sees it) for the lifetime of the
// object and puts the one before back at its end.
class ProcessZone {
public:
    explicit ProcessZone(const std::string& zone) {
        if (const char* before = std::getenv("TZ"))
            previous_ = before;
        Use(zone);
    }
    ~ProcessZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ProcessZone(const ProcessZone&) = delete;
    ProcessZone& operator=(const ProcessZone&) = delete;

    static void Use(const std::string& zone) {
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }

private:
    std::optional<std::string> previous_;
};
