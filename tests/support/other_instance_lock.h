#pragma once
// Another instance of the program holding the lock of a project file: a child process takes the lock and
// keeps it until Freigeben() (or the end of the object). Gehalten() says whether the child got it.
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "frame/project_file.h"

namespace zortest {

class FremdeSperre {
public:
    explicit FremdeSperre(const std::string& dateiName);
    ~FremdeSperre();
    FremdeSperre(const FremdeSperre&) = delete;
    FremdeSperre& operator=(const FremdeSperre&) = delete;

    bool Gehalten() const { return gehalten_; }
    // The other instance ends; the lock is free when this returns.
    void Freigeben();

private:
    int bereit_[2] = {-1, -1}, ende_[2] = {-1, -1};
    pid_t kind_ = -1;
    bool gehalten_ = false;
};

} // namespace zortest
