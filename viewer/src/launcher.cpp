#include "launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The exit status of a process that could not run its program.
constexpr int could_not_run = 127;

bool is_executable_file(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Path to execute for `program`, or "" when it is found nowhere.
std::string find_program(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return program;
    if (is_executable_file(program))
        return "./" + program;
    const char* search = std::getenv("PATH");
    std::string dirs = search != nullptr ? search : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (is_executable_file(candidate))
            return candidate;
        start = end + 1;
    }
    return "";
}

void report(const std::string& program, int error)
{
    std::printf("Error: cannot start %s: %s\n", program.c_str(), std::strerror(error));
    std::fflush(stdout);
}

// Makes `fd` the child's descriptor `target`, kept open across exec.
void install(int fd, int target)
{
    if (fd == target)
        fcntl(fd, F_SETFD, 0);
    else
        dup2(fd, target);
}

// A child set going, or -1 with the reason why it could not be.
struct started_child {
    pid_t pid = -1;
    int error = 0;
};

int wait_for(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Starts `path` with `argv` reading `input` and, unless `output` is -1, writing to `output`.
// Returns once the exec has succeeded or failed; a child whose exec failed is already waited for.
started_child start_program(const std::string& path, const std::vector<char*>& argv, int input, int output)
{
    // The child reports a failed exec through this pipe; a successful exec closes it.
    int status_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC) != 0)
        return {-1, errno};
    const pid_t pid = fork();
    if (pid < 0) {
        const int error = errno;
        close(status_pipe[0]);
        close(status_pipe[1]);
        return {-1, error};
    }
    if (pid == 0) {
        close(status_pipe[0]);
        install(input, STDIN_FILENO);
        if (output >= 0)
            install(output, STDOUT_FILENO);
        execv(path.c_str(), argv.data());
        const int error = errno;
        ssize_t written = write(status_pipe[1], &error, sizeof error);
        (void)written;
        _exit(could_not_run);
    }
    close(status_pipe[1]);
    int exec_error = 0;
    ssize_t got;
    do
        got = read(status_pipe[0], &exec_error, sizeof exec_error);
    while (got < 0 && errno == EINTR);
    close(status_pipe[0]);
    if (got != static_cast<ssize_t>(sizeof exec_error))
        return {pid, 0};
    wait_for(pid);
    return {-1, exec_error};
}

std::vector<char*> argument_list(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// What memory does not let the viewer prepare before a program starts (its path, its argument
// list, the relay) counts as a program that cannot be started. Once a program runs, nothing is
// allocated until it has been waited for.
template <typename Run>
program_end unless_out_of_memory(const char* program, Run run)
{
    try {
        return run();
    } catch (const std::bad_alloc&) {
        report(program, ENOMEM);
        return {};
    }
}

}  // namespace

bool ended_well(const program_end& end)
{
    return end.started && WIFEXITED(end.wait_status) && WEXITSTATUS(end.wait_status) == 0;
}

bool could_not_start(const program_end& end)
{
    return !end.started || (WIFEXITED(end.wait_status) && WEXITSTATUS(end.wait_status) == could_not_run);
}

program_end run_program(const std::string& program, const std::vector<std::string>& args, const output_watch& watch)
{
    std::fflush(stdout);
    const std::string path = find_program(program);
    if (path.empty()) {
        report(program, ENOENT);
        return {};
    }
    output_relay relay;
    if (watch && !relay.open()) {
        report(program, errno);
        return {};
    }
    // Nobody answers a child of the window: it reads an empty input, never the viewer's terminal.
    const int no_input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (no_input < 0) {
        report(program, errno);
        return {};
    }
    const started_child child =
        start_program(path, argument_list(program, args), no_input, watch ? relay.child_end() : -1);
    close(no_input);
    relay.close_child_end();
    if (child.pid < 0) {
        report(program, child.error);
        return {};
    }
    if (watch)
        relay.copy(watch);
    return {true, wait_for(child.pid)};
}

create_rings_run run_layout_and_rings(const char* society, const char* marriages)
{
    create_rings_run run;
    run.layout = unless_out_of_memory("stratoplot", [&] { return run_program("stratoplot", {society}); });
    ring_finder_output output;
    run.rings = unless_out_of_memory("cyclor", [&] {
        return run_program("cyclor", {society, marriages},
                           [&output](const char* bytes, std::size_t n) { output.feed(bytes, n); });
    });
    run.ring_run = output.run();
    return run;
}
