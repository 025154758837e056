#include "call_in_child.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#ifdef STRATOPLOT_SANITIZED
const bool address_space_limit_works = false;
#else
const bool address_space_limit_works = true;
#endif

namespace {

std::string whole(FILE* file)
{
    std::rewind(file);
    std::string text;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    std::fclose(file);
    return text;
}

}  // namespace

run_result call_in_child(const std::function<void()>& call, std::size_t address_space_limit)
{
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    if (out == nullptr || err == nullptr)
        throw std::runtime_error("tmpfile failed");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        if (address_space_limit > 0) {
            const rlimit limit{address_space_limit, address_space_limit};
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(99);
        }
        call();
        std::fflush(nullptr);
        _exit(0);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    return run_result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, whole(out), whole(err)};
}

void expect_stops(const std::vector<stop_case>& cases)
{
    for (const stop_case& c : cases) {
        SCOPED_TRACE(c.name);
        const run_result result = call_in_child(c.call);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}
