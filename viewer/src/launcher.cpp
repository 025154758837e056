#include "launcher.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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

}  // namespace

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

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // The child reports a failed exec through this pipe; a successful exec closes it.
    int status_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC) != 0) {
        report(program, errno);
        return {};
    }
    const pid_t pid = fork();
    if (pid < 0) {
        const int error = errno;
        close(status_pipe[0]);
        close(status_pipe[1]);
        report(program, error);
        return {};
    }
    if (pid == 0) {
        close(status_pipe[0]);
        if (watch)
            dup2(relay.child_end(), STDOUT_FILENO);
        execv(path.c_str(), argv.data());
        const int error = errno;
        ssize_t written = write(status_pipe[1], &error, sizeof error);
        (void)written;
        _exit(127);
    }
    close(status_pipe[1]);
    relay.close_child_end();
    int exec_error = 0;
    ssize_t got;
    do
        got = read(status_pipe[0], &exec_error, sizeof exec_error);
    while (got < 0 && errno == EINTR);
    close(status_pipe[0]);
    if (watch)
        relay.copy(watch);

    program_end end;
    while (waitpid(pid, &end.wait_status, 0) < 0 && errno == EINTR) {
    }
    if (got == static_cast<ssize_t>(sizeof exec_error)) {
        report(program, exec_error);
        return {};
    }
    end.started = true;
    return end;
}

create_rings_run run_layout_and_rings(const char* society, const char* marriages)
{
    create_rings_run run;
    run.layout = run_program("stratoplot", {society});
    ring_finder_output output;
    run.rings = run_program("cyclor", {society, marriages},
                            [&output](const char* bytes, std::size_t n) { output.feed(bytes, n); });
    run.stop = output.stop();
    return run;
}
