#include "unfinished_files.h"

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <initializer_list>

namespace unfinished_files {
namespace {

// The three ring files of one kind, with room to spare. A signal handler can only reach state at
// file level; it reads a name only while its flag is set, and the flag is set after the name.
constexpr int slots = 4;
char names[slots][PATH_MAX];
volatile std::sig_atomic_t in_use[slots];

void write_text(const char* text)
{
    ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

const char* signal_name(int sig)
{
    switch (sig) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "SIGHUP";
    }
}

// Async-signal-safe: unlink, write, signal and raise only.
extern "C" void remove_and_end(int sig)
{
    bool removed = false;
    for (int i = 0; i < slots; ++i) {
        if (in_use[i]) {
            unlink(names[i]);
            removed = true;
        }
    }
    write_text("cyclor: stopped by ");
    write_text(signal_name(sig));
    write_text(removed ? "; the ring files being written were removed\n" : "\n");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void handle(int sig)
{
    struct sigaction action = {};
    if (sigaction(sig, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
        return;  // as under nohup, or a background job's SIGINT
    action = {};
    action.sa_handler = remove_and_end;
    sigemptyset(&action.sa_mask);
    for (int blocked : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&action.sa_mask, blocked);
    sigaction(sig, &action, nullptr);
}

}  // namespace

void install_signal_handlers()
{
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        handle(sig);
    std::signal(SIGXFSZ, SIG_IGN);
}

int add(const char* name)
{
    const std::size_t size = std::strlen(name) + 1;
    if (size > PATH_MAX)
        return -1;
    for (int i = 0; i < slots; ++i) {
        if (!in_use[i]) {
            std::memcpy(names[i], name, size);
            in_use[i] = 1;
            return i;
        }
    }
    return -1;
}

void drop(int handle)
{
    if (handle >= 0)
        in_use[handle] = 0;
}

}  // namespace unfinished_files
