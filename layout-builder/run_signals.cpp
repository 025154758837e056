#include "run_signals.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

// A signal handler is given no objects, so the name of the file being written
// sits in a fixed buffer. A name that does not fit is longer than any path
// the system opens.
char name_buffer[PATH_MAX];
volatile sig_atomic_t name_held = 0;

// The stack the fault handler runs on.
char fault_stack[1 << 16];
struct sigaction fault_action_before;

const int stop_signals[] = {SIGINT, SIGTERM, SIGHUP};

// The pool allocator fills a block of 8 KiB that it got from malloc, so its
// writes through a null block land below this address.
const std::uintptr_t null_block_reach = 8192;
// When malloc fails, the C library could not map a new heap piece of at
// least 1 MiB either.
const size_t heap_piece = size_t{1} << 20;

void say(const char* text)
{
    const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    static_cast<void>(ignored);
}

const char* signal_name(int signal_number)
{
    switch (signal_number) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "SIGHUP";
    }
}

// Removes the file being written and tells so.
void remove_file_being_written()
{
    if (name_held == 0)
        return;
    unlink(name_buffer);
    say(" (file \"");
    say(name_buffer);
    say("\" removed)");
}

// Installed with SA_RESETHAND and SA_NODEFER: raising the signal again ends
// the program by it.
void on_stop_signal(int signal_number)
{
    say("stratoplot: stopped by ");
    say(signal_name(signal_number));
    remove_file_being_written();
    say("\n");
    raise(signal_number);
    _exit(128 + signal_number);
}

bool address_space_exhausted()
{
    void* piece = mmap(nullptr, heap_piece, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (piece == MAP_FAILED)
        return true;
    munmap(piece, heap_piece);
    return false;
}

void on_segmentation_fault(int, siginfo_t* info, void*)
{
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    if (address < null_block_reach && address_space_exhausted()) {
        say("stratoplot: the layout stopped: memory exhausted");
        remove_file_being_written();
        say("\n");
        _exit(EXIT_FAILURE);
    }
    // Returning repeats the faulting access, which now ends the program.
    signal(SIGSEGV, SIG_DFL);
}

}  // namespace

void install_run_signal_handlers()
{
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int signal_number : stop_signals) {
        struct sigaction action {};
        sigaction(signal_number, nullptr, &action);
        if (action.sa_handler == SIG_IGN)
            continue;
        action.sa_handler = on_stop_signal;
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        // The other stop signals wait until the file is removed.
        sigemptyset(&action.sa_mask);
        for (const int other : stop_signals) {
            if (other != signal_number)
                sigaddset(&action.sa_mask, other);
        }
        sigaction(signal_number, &action, nullptr);
    }
}

file_being_written::file_being_written(const std::string& name)
    : name_(name), exceptions_before_(std::uncaught_exceptions())
{
    if (name.size() >= sizeof name_buffer)
        return;
    std::memcpy(name_buffer, name.c_str(), name.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    name_held = 1;
}

file_being_written::~file_being_written()
{
    name_held = 0;
    if (std::uncaught_exceptions() > exceptions_before_)
        std::remove(name_.c_str());
}

library_memory_guard::library_memory_guard()
{
    std::fflush(stdout);  // nothing printed so far is lost when the handler ends the program
    stack_t stack{};
    stack.ss_sp = fault_stack;
    stack.ss_size = sizeof fault_stack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = on_segmentation_fault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &fault_action_before);
}

library_memory_guard::~library_memory_guard()
{
    sigaction(SIGSEGV, &fault_action_before, nullptr);
}
