// stratoplot started as a child process in a scratch folder, under limits
// set before it starts, and sent signals while it runs.
#ifndef STRATOPLOT_STRATOPLOT_CHILD_H
#define STRATOPLOT_STRATOPLOT_CHILD_H

#include "stratoplot_run.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <string>

// How the child ended: its exit status, or the signal that ended it.
struct child_end {
    int status;  // -1 when a signal ended it
    int signal;  // 0 when it exited
    std::string out;
    std::string err;
};

class stratoplot_child {
public:
    // Starts stratoplot on the society inside the folder; prepare runs in the
    // child just before the program starts (to set limits, for instance).
    stratoplot_child(
        const scratch_folder& folder, const std::string& society, const std::function<void()>& prepare = [] {});
    stratoplot_child(const stratoplot_child&) = delete;
    stratoplot_child& operator=(const stratoplot_child&) = delete;

    void send(int signal_number) const;
    child_end wait();

private:
    const scratch_folder& folder_;
    pid_t pid_;
};

// The type of RLIMIT_AS and the other resources setrlimit takes.
using rlimit_resource = decltype(RLIMIT_AS);

// The program run to its end with one resource limited to limit.
child_end run_with_limit(const scratch_folder& folder, const std::string& society, rlimit_resource resource,
                         rlim_t limit);

// Run in the child before the program starts: gives up root's power to read
// and write any file, so that permissions refuse root as they refuse any user.
// Ends the child with status 95 when that cannot be done; for anyone else it
// does nothing.
void give_up_permission_override();
constexpr int permission_override_kept = 95;

#endif
