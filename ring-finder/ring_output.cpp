#include "ring_output.h"

#include "program_stops.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

ring_stream arq_out_1;
ring_stream arq_out_2;
ring_stream arq_out_3;

namespace {

// Pieces of 256 KiB: large enough for few writes, small enough to stay in cache until written.
constexpr std::size_t ring_buffer_size = 1 << 18;
constexpr std::size_t first_buffer_size = 1 << 12;

ring_stream* const ring_streams[] = {&arq_out_1, &arq_out_2, &arq_out_3};

void write_all(const ring_stream& out, std::string_view text)
{
    if (text.empty())
        return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out.file) != text.size())
        stop_on_write_failure(out, errno);
}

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

void ring_stream::make_room(std::size_t size)
{
    flush();
    // The buffer starts small, so that a file of few rings takes little memory, and doubles up to
    // its full size as the file grows.
    const std::size_t held = static_cast<std::size_t>(room_end_ - end_);
    const std::size_t capacity = std::max(size, std::clamp(2 * held, first_buffer_size, ring_buffer_size));
    if (held < capacity) {
        buffer_.reset();  // the text was handed to the file
        buffer_ = std::make_unique<char[]>(capacity);
        end_ = buffer_.get();
        room_end_ = end_ + capacity;
    }
}

void ring_stream::flush()
{
    write_all(*this, std::string_view(buffer_.get(), static_cast<std::size_t>(end_ - buffer_.get())));
    discard();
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
        s->discard();
        if (!s->name.empty())
            std::remove(s->name.c_str());
        s->name.clear();
    }
    end_program(failure_status);
}
