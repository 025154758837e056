#include "ring_output.h"

#include "check.h"

#include <cerrno>
#include <cstring>

ring_stream arq_out_1;
ring_stream arq_out_2;
ring_stream arq_out_3;

namespace {

constexpr std::size_t ring_buffer_size = 1 << 20;

ring_stream* const ring_streams[] = {&arq_out_1, &arq_out_2, &arq_out_3};

}  // namespace

bool ring_stream::open(const std::string& file_name)
{
    file = std::fopen(file_name.c_str(), "w+");
    if (file == nullptr)
        return false;
    std::setvbuf(file, nullptr, _IONBF, 0);
    name = file_name;
    return true;
}

void ring_stream::flush_when_full()
{
    if (pending.size() >= ring_buffer_size)
        flush();
}

void ring_stream::flush()
{
    if (pending.empty())
        return;
    errno = 0;
    if (std::fwrite(pending.data(), 1, pending.size(), file) != pending.size())
        stop_on_write_failure(*this, errno);
    pending.clear();
}

void flush_ring_output()
{
    for (ring_stream* s : ring_streams)
        s->flush();
}

void close_ring_output()
{
    flush_ring_output();
    for (ring_stream* s : ring_streams) {
        errno = 0;
        bool failed = std::fflush(s->file) != 0 || std::ferror(s->file);
        failed = std::fclose(s->file) != 0 || failed;
        s->file = nullptr;
        if (failed)
            stop_on_write_failure(*s, errno);
    }
    for (ring_stream* s : ring_streams)
        s->name.clear();
}

void stop_on_write_failure(const ring_stream& failed, int err)
{
    std::fflush(stdout);
    std::fprintf(stderr, "cyclor: write failed (%s%s%s)\n", failed.name.c_str(), err ? ": " : "",
                 err ? std::strerror(err) : "");
    for (ring_stream* s : ring_streams) {
        if (s->file != nullptr)
            std::fclose(s->file);
        s->file = nullptr;
        s->pending.clear();
        if (!s->name.empty())
            std::remove(s->name.c_str());
        s->name.clear();
    }
    end_program(failure_status);
}
