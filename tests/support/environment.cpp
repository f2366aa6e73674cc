// The definitions of environment.h.
#include "tests/support/environment.h"

namespace zortest {

void Umgebung::set(const char* name, const std::string& value) {
    merken(name);
    ::setenv(name, value.c_str(), 1);
}

void Umgebung::unset(const char* name) {
    merken(name);
    ::unsetenv(name);
}

Umgebung::~Umgebung() {
    // Records a variable's value on the first change only, so the destructor restores what it held
    // before the test touched it; a variable that was unset is remembered as nullopt and unset
    // again.
    for (auto& [k, v] : alt_)
        v ? ::setenv(k.c_str(), v->c_str(), 1) : ::unsetenv(k.c_str());
}

void Umgebung::merken(const char* name) {
    if (alt_.count(name)) return;
    const char* v = std::getenv(name);
    alt_[name] = v ? std::optional<std::string>(v) : std::nullopt;
}

} // namespace zortest
