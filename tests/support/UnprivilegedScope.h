#pragma once
// Makes the process an ordinary user (nobody) while it lives, when it runs as root: root reads
// every file whatever its mode, so a test that makes a file or folder unreadable (mode 000) needs
// this to see what a player would. The folders on the way must stay readable to others, as
// TempDirectory's are.
#include <cstdlib>

#include <sys/types.h>
#include <unistd.h>

class UnprivilegedScope {
public:
    UnprivilegedScope() {
        // glibc changes the effective user of every thread; root's capabilities go with it.
        if (::geteuid() == 0) dropped = ::seteuid(nobody) == 0;
    }
    ~UnprivilegedScope() {
        if (dropped && ::seteuid(0) != 0) std::abort();  // the rest of the run needs root back
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

    // Whether file permissions now bind the process.
    static bool Bound() { return ::geteuid() != 0; }

private:
    static constexpr uid_t nobody = 65534;
    bool dropped = false;
};
