#pragma once
// Sets environment variables for one test and restores them when it ends.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace zortest {

class Umgebung {
public:
    Umgebung() = default;
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

    void set(const char* name, const std::string& value);
    void unset(const char* name);
    ~Umgebung();

private:
    void merken(const char* name);
    std::map<std::string, std::optional<std::string>> alt_;
};

} // namespace zortest
