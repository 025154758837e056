/*
 * Starts stratoplot in a forked child: the child enters the scratch folder, reads from /dev/null,
 * writes its standard output and error to .out and .err there, runs the caller's preparation and
 * execs the program; wait reaps it and takes both files. Setup failures in the child end it with
 * statuses 96 to 99, and 95 when root's permission override cannot be dropped, so they stand apart
 * from the program's own.
 */
#include "stratoplot_child.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {

const char* const out_file = ".out";
const char* const err_file = ".err";

void redirect(int descriptor, const std::string& path)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0 || dup2(file, descriptor) < 0)
        _exit(97);
    close(file);
}

}  // namespace

stratoplot_child::stratoplot_child(const scratch_folder& folder, const std::string& society,
                                   const std::function<void()>& prepare)
    : folder_(folder)
{
    // Flushes the test's streams first, so data still buffered is not copied into the child.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ != 0)
        return;
    if (chdir(folder.path("").c_str()) != 0)
        _exit(98);
    const int no_input = open("/dev/null", O_RDONLY);
    dup2(no_input, STDIN_FILENO);
    redirect(STDOUT_FILENO, out_file);
    redirect(STDERR_FILENO, err_file);
    prepare();
    execl(STRATOPLOT_PROGRAM, STRATOPLOT_PROGRAM, society.c_str(), static_cast<char*>(nullptr));
    _exit(99);
}

void stratoplot_child::send(int signal_number) const
{
    kill(pid_, signal_number);
}

child_end stratoplot_child::wait()
{
    int raw = 0;
    waitpid(pid_, &raw, 0);
    return child_end{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, WIFSIGNALED(raw) ? WTERMSIG(raw) : 0,
                     folder_.take(out_file), folder_.take(err_file)};
}

child_end run_with_limit(const scratch_folder& folder, const std::string& society, rlimit_resource resource,
                         rlim_t limit)
{
    stratoplot_child child(folder, society, [resource, limit] {
        const rlimit bound{limit, limit};
        if (setrlimit(resource, &bound) != 0)
            _exit(96);
    });
    return child.wait();
}

void give_up_permission_override()
{
    if (geteuid() != 0)
        return;
    // Dropped from the bounding set, neither capability can be held by the program once execed,
    // even as root.
    if (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) != 0 || prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH) != 0)
        _exit(permission_override_kept);
}
